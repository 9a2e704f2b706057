package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnSystemEvent. */
public class SystemEventHandler extends EventHandlerProxy {
  protected SystemEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public SystemEventHandler() {
    this(ruvo_java_nativeJNI.new_SystemEventHandler(), true);
    ruvo_java_nativeJNI.SystemEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(SystemEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_SystemEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.SystemEventHandler_change_ownership(this, cPtr, take);
  }

  public void OnSystemEvent(UsbSystemEvent event) {
    if (getClass() == SystemEventHandler.class) {
      ruvo_java_nativeJNI.SystemEventHandler_OnSystemEvent(cPtr(), this, event.swigValue());
    } else {
      ruvo_java_nativeJNI.SystemEventHandler_OnSystemEventSwigExplicitSystemEventHandler(cPtr(), this, event.swigValue());
    }
  }
}
