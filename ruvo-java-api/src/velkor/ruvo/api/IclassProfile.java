package velkor.ruvo.api;

/**
 * Proxy of the profile of an iCLASS card. It holds its own holder, and its base part holds a second holder of the same object made by
 * the upcast, so the CardProfile natives reach it too.
 */
public class IclassProfile extends CardProfile {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public IclassProfile(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.IclassProfile_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public IclassProfile() {
    this(ruvo_java_nativeJNI.new_IclassProfile(), true);
  }

  public static long getCPtr(IclassProfile obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_IclassProfile(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }
}
