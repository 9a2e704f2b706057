package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnUsbEvent. */
public class UsbEventHandler {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected UsbEventHandler(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(UsbEventHandler obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_UsbEventHandler(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** Called by the native side when the native handler goes away. */
  protected void swigDirectorDisconnect() {
    swigCMemOwn = false;
    delete();
  }

  public UsbEventHandler() {
    this(ruvo_java_nativeJNI.new_UsbEventHandler(), true);
    ruvo_java_nativeJNI.UsbEventHandler_director_connect(this, swigCPtr, true, true);
  }

  public void swigReleaseOwnership() {
    swigCMemOwn = false;
    ruvo_java_nativeJNI.UsbEventHandler_change_ownership(this, swigCPtr, false);
  }

  public void swigTakeOwnership() {
    swigCMemOwn = true;
    ruvo_java_nativeJNI.UsbEventHandler_change_ownership(this, swigCPtr, true);
  }

  public void OnUsbEvent(UsbDeviceEvent event) {
    if (getClass() == UsbEventHandler.class) {
      ruvo_java_nativeJNI.UsbEventHandler_OnUsbEvent(swigCPtr, this, event.swigValue());
    } else {
      ruvo_java_nativeJNI.UsbEventHandler_OnUsbEventSwigExplicitUsbEventHandler(swigCPtr, this, event.swigValue());
    }
  }
}
