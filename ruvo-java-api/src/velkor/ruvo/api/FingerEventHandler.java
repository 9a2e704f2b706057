package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnFingerEvent. */
public class FingerEventHandler {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected FingerEventHandler(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(FingerEventHandler obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_FingerEventHandler(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** Called by the native side when the native handler goes away. */
  protected void swigDirectorDisconnect() {
    swigCMemOwn = false;
    delete();
  }

  public void OnFingerEvent(FingerEventStatus status) {
  }
}
