package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnCommitEvent. */
public class CommitEventHandler extends EventHandlerProxy {
  protected CommitEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public CommitEventHandler() {
    this(ruvo_java_nativeJNI.new_CommitEventHandler(), true);
    ruvo_java_nativeJNI.CommitEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(CommitEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_CommitEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.CommitEventHandler_change_ownership(this, cPtr, take);
  }

  /** The message is lent for the duration of the call: read it here, do not keep it. */
  public void OnCommitEvent(CommitMessage message) {
    if (getClass() == CommitEventHandler.class) {
      ruvo_java_nativeJNI.CommitEventHandler_OnCommitEvent(cPtr(), this, CommitMessage.getCPtr(message), message);
    } else {
      ruvo_java_nativeJNI.CommitEventHandler_OnCommitEventSwigExplicitCommitEventHandler(cPtr(), this, CommitMessage.getCPtr(message), message);
    }
  }
}
