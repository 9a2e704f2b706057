package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnUsbEvent. */
public class UsbEventHandler extends EventHandlerProxy {
  protected UsbEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public UsbEventHandler() {
    this(ruvo_java_nativeJNI.new_UsbEventHandler(), true);
    ruvo_java_nativeJNI.UsbEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(UsbEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_UsbEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.UsbEventHandler_change_ownership(this, cPtr, take);
  }

  public void OnUsbEvent(UsbDeviceEvent event) {
    if (getClass() == UsbEventHandler.class) {
      ruvo_java_nativeJNI.UsbEventHandler_OnUsbEvent(cPtr(), this, event.swigValue());
    } else {
      ruvo_java_nativeJNI.UsbEventHandler_OnUsbEventSwigExplicitUsbEventHandler(cPtr(), this, event.swigValue());
    }
  }
}
