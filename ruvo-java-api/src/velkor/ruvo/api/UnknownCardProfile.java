package velkor.ruvo.api;

/**
 * Proxy of the profile of a card of no known technology. It holds its own holder, and its base part holds a second holder of the same object made by
 * the upcast, so the CardProfile natives reach it too.
 */
public class UnknownCardProfile extends CardProfile {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public UnknownCardProfile(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.UnknownCardProfile_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public UnknownCardProfile() {
    this(ruvo_java_nativeJNI.new_UnknownCardProfile(), true);
  }

  public static long getCPtr(UnknownCardProfile obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_UnknownCardProfile(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }
}
