package velkor.ruvo.api;

/**
 * Proxy of the profile of a DESFire card. It holds its own holder, and its base part holds a second holder of the same object made by
 * the upcast, so the CardProfile natives reach it too.
 */
public class DesfireProfile extends CardProfile {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public DesfireProfile(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.DesfireProfile_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public DesfireProfile() {
    this(ruvo_java_nativeJNI.new_DesfireProfile(), true);
  }

  public static long getCPtr(DesfireProfile obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_DesfireProfile(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }
}
