package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnProgressEvent. */
public class ProgressEventHandler extends EventHandlerProxy {
  protected ProgressEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public ProgressEventHandler() {
    this(ruvo_java_nativeJNI.new_ProgressEventHandler(), true);
    ruvo_java_nativeJNI.ProgressEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(ProgressEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_ProgressEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.ProgressEventHandler_change_ownership(this, cPtr, take);
  }

  /** The message is lent for the duration of the call: read it here, do not keep it. */
  public void OnProgressEvent(ProgressMessage message) {
    if (getClass() == ProgressEventHandler.class) {
      ruvo_java_nativeJNI.ProgressEventHandler_OnProgressEvent(cPtr(), this, ProgressMessage.getCPtr(message), message);
    } else {
      ruvo_java_nativeJNI.ProgressEventHandler_OnProgressEventSwigExplicitProgressEventHandler(cPtr(), this, ProgressMessage.getCPtr(message), message);
    }
  }
}
