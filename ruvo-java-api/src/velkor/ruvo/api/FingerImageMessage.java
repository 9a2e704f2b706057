package velkor.ruvo.api;

/** An image message that also names its finger; borrowed for the duration of the callback. */
public class FingerImageMessage extends ImageMessage {
  public FingerImageMessage(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.FingerImageMessage_SWIGUpcast(cPtr), cMemoryOwn);
  }
}
