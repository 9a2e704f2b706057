package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnBiometryEvent. */
public class BiometryEventHandler {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected BiometryEventHandler(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(BiometryEventHandler obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_BiometryEventHandler(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** Called by the native side when the native handler goes away. */
  protected void swigDirectorDisconnect() {
    swigCMemOwn = false;
    delete();
  }

  public void OnBiometryEvent(BiometryMessage message) {
  }
}
