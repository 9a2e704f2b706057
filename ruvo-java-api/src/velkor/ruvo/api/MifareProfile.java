package velkor.ruvo.api;

/**
 * Proxy of the profile of a MIFARE card. It holds its own holder, and its base part holds a second holder of the same object made by
 * the upcast, so the CardProfile natives reach it too.
 */
public class MifareProfile extends CardProfile {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public MifareProfile(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.MifareProfile_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public MifareProfile() {
    this(ruvo_java_nativeJNI.new_MifareProfile__SWIG_0(), true);
  }

  public static long getCPtr(MifareProfile obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_MifareProfile(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }
}
