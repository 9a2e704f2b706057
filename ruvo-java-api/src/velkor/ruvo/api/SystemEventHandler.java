package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnSystemEvent. */
public class SystemEventHandler {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected SystemEventHandler(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(SystemEventHandler obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_SystemEventHandler(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** Called by the native side when the native handler goes away. */
  protected void swigDirectorDisconnect() {
    swigCMemOwn = false;
    delete();
  }

  public SystemEventHandler() {
    this(ruvo_java_nativeJNI.new_SystemEventHandler(), true);
    ruvo_java_nativeJNI.SystemEventHandler_director_connect(this, swigCPtr, true, true);
  }

  public void swigReleaseOwnership() {
    swigCMemOwn = false;
    ruvo_java_nativeJNI.SystemEventHandler_change_ownership(this, swigCPtr, false);
  }

  public void swigTakeOwnership() {
    swigCMemOwn = true;
    ruvo_java_nativeJNI.SystemEventHandler_change_ownership(this, swigCPtr, true);
  }

  public void OnSystemEvent(UsbSystemEvent event) {
    if (getClass() == SystemEventHandler.class) {
      ruvo_java_nativeJNI.SystemEventHandler_OnSystemEvent(swigCPtr, this, event.swigValue());
    } else {
      ruvo_java_nativeJNI.SystemEventHandler_OnSystemEventSwigExplicitSystemEventHandler(swigCPtr, this, event.swigValue());
    }
  }
}
