package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnProgressEvent. */
public class ProgressEventHandler {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected ProgressEventHandler(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(ProgressEventHandler obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_ProgressEventHandler(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** Called by the native side when the native handler goes away. */
  protected void swigDirectorDisconnect() {
    swigCMemOwn = false;
    delete();
  }

  public ProgressEventHandler() {
    this(ruvo_java_nativeJNI.new_ProgressEventHandler(), true);
    ruvo_java_nativeJNI.ProgressEventHandler_director_connect(this, swigCPtr, true, true);
  }

  public void swigReleaseOwnership() {
    swigCMemOwn = false;
    ruvo_java_nativeJNI.ProgressEventHandler_change_ownership(this, swigCPtr, false);
  }

  public void swigTakeOwnership() {
    swigCMemOwn = true;
    ruvo_java_nativeJNI.ProgressEventHandler_change_ownership(this, swigCPtr, true);
  }

  /** The message is lent for the duration of the call: read it here, do not keep it. */
  public void OnProgressEvent(ProgressMessage message) {
    if (getClass() == ProgressEventHandler.class) {
      ruvo_java_nativeJNI.ProgressEventHandler_OnProgressEvent(swigCPtr, this, ProgressMessage.getCPtr(message), message);
    } else {
      ruvo_java_nativeJNI.ProgressEventHandler_OnProgressEventSwigExplicitProgressEventHandler(swigCPtr, this, ProgressMessage.getCPtr(message), message);
    }
  }
}
