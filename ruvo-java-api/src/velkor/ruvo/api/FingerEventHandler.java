package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnFingerEvent. */
public class FingerEventHandler extends EventHandlerProxy {
  protected FingerEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public FingerEventHandler() {
    this(ruvo_java_nativeJNI.new_FingerEventHandler(), true);
    ruvo_java_nativeJNI.FingerEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(FingerEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_FingerEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.FingerEventHandler_change_ownership(this, cPtr, take);
  }

  public void OnFingerEvent(FingerEventStatus status) {
    if (getClass() == FingerEventHandler.class) {
      ruvo_java_nativeJNI.FingerEventHandler_OnFingerEvent(cPtr(), this, status.swigValue());
    } else {
      ruvo_java_nativeJNI.FingerEventHandler_OnFingerEventSwigExplicitFingerEventHandler(cPtr(), this, status.swigValue());
    }
  }
}
