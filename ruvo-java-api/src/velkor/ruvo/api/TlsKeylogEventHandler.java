package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnTlsKeylogEvent. */
public class TlsKeylogEventHandler extends EventHandlerProxy {
  protected TlsKeylogEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public TlsKeylogEventHandler() {
    this(ruvo_java_nativeJNI.new_TlsKeylogEventHandler(), true);
    ruvo_java_nativeJNI.TlsKeylogEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(TlsKeylogEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_TlsKeylogEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.TlsKeylogEventHandler_change_ownership(this, cPtr, take);
  }

  public void OnTlsKeylogEvent(String line) {
    if (getClass() == TlsKeylogEventHandler.class) {
      ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEvent(cPtr(), this, line);
    } else {
      ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEventSwigExplicitTlsKeylogEventHandler(cPtr(), this, line);
    }
  }
}
