package velkor.ruvo.api;

/** A biometry message that describes an image; borrowed for the duration of the callback. */
public class ImageMessage extends BiometryMessage {
  public ImageMessage(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.ImageMessage_SWIGUpcast(cPtr), cMemoryOwn);
  }
}
