package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnCommitEvent. */
public class CommitEventHandler {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected CommitEventHandler(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(CommitEventHandler obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_CommitEventHandler(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** Called by the native side when the native handler goes away. */
  protected void swigDirectorDisconnect() {
    swigCMemOwn = false;
    delete();
  }

  public CommitEventHandler() {
    this(ruvo_java_nativeJNI.new_CommitEventHandler(), true);
    ruvo_java_nativeJNI.CommitEventHandler_director_connect(this, swigCPtr, true, true);
  }

  public void swigReleaseOwnership() {
    swigCMemOwn = false;
    ruvo_java_nativeJNI.CommitEventHandler_change_ownership(this, swigCPtr, false);
  }

  public void swigTakeOwnership() {
    swigCMemOwn = true;
    ruvo_java_nativeJNI.CommitEventHandler_change_ownership(this, swigCPtr, true);
  }

  /** The message is lent for the duration of the call: read it here, do not keep it. */
  public void OnCommitEvent(CommitMessage message) {
    if (getClass() == CommitEventHandler.class) {
      ruvo_java_nativeJNI.CommitEventHandler_OnCommitEvent(swigCPtr, this, CommitMessage.getCPtr(message), message);
    } else {
      ruvo_java_nativeJNI.CommitEventHandler_OnCommitEventSwigExplicitCommitEventHandler(swigCPtr, this, CommitMessage.getCPtr(message), message);
    }
  }
}
