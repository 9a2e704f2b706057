package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnTlsKeylogEvent. */
public class TlsKeylogEventHandler {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected TlsKeylogEventHandler(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(TlsKeylogEventHandler obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_TlsKeylogEventHandler(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** Called by the native side when the native handler goes away. */
  protected void swigDirectorDisconnect() {
    swigCMemOwn = false;
    delete();
  }

  public TlsKeylogEventHandler() {
    this(ruvo_java_nativeJNI.new_TlsKeylogEventHandler(), true);
    ruvo_java_nativeJNI.TlsKeylogEventHandler_director_connect(this, swigCPtr, true, true);
  }

  public void swigReleaseOwnership() {
    swigCMemOwn = false;
    ruvo_java_nativeJNI.TlsKeylogEventHandler_change_ownership(this, swigCPtr, false);
  }

  public void swigTakeOwnership() {
    swigCMemOwn = true;
    ruvo_java_nativeJNI.TlsKeylogEventHandler_change_ownership(this, swigCPtr, true);
  }

  public void OnTlsKeylogEvent(String line) {
    if (getClass() == TlsKeylogEventHandler.class) {
      ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEvent(swigCPtr, this, line);
    } else {
      ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEventSwigExplicitTlsKeylogEventHandler(swigCPtr, this, line);
    }
  }
}
