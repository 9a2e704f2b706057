package velkor.ruvo.api;

/** Proxy of a card profile of any kind; its handle is a shared-pointer holder. */
public class CardProfile {
  private transient long swigCPtr;
  private transient boolean swigCMemOwn;

  public CardProfile(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(CardProfile obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_CardProfile(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** The kind of profile, as its value. */
  public int getProfileType() {
    return ruvo_java_nativeJNI.CardProfile_getProfileType(swigCPtr, this);
  }

  /** The rows read, each a byte[]. */
  public Object[] getReadData() {
    return ruvo_java_nativeJNI.CardProfile_getReadData(swigCPtr, this);
  }

  public boolean isEqual(CardProfile other) {
    return ruvo_java_nativeJNI.CardProfile_isEqual(swigCPtr, this, getCPtr(other), other);
  }
}
