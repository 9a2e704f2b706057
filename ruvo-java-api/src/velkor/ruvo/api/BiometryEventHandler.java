package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnBiometryEvent. */
public class BiometryEventHandler extends EventHandlerProxy {
  protected BiometryEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public BiometryEventHandler() {
    this(ruvo_java_nativeJNI.new_BiometryEventHandler(), true);
    ruvo_java_nativeJNI.BiometryEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(BiometryEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_BiometryEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.BiometryEventHandler_change_ownership(this, cPtr, take);
  }

  /** The message is lent for the duration of the call: read it here, do not keep it. */
  public void OnBiometryEvent(BiometryMessage message) {
    if (getClass() == BiometryEventHandler.class) {
      ruvo_java_nativeJNI.BiometryEventHandler_OnBiometryEvent(cPtr(), this, BiometryMessage.getCPtr(message), message);
    } else {
      ruvo_java_nativeJNI.BiometryEventHandler_OnBiometryEventSwigExplicitBiometryEventHandler(cPtr(), this, BiometryMessage.getCPtr(message), message);
    }
  }
}
