package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnImageEvent. */
public class ImageEventHandler extends EventHandlerProxy {
  protected ImageEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public ImageEventHandler() {
    this(ruvo_java_nativeJNI.new_ImageEventHandler(), true);
    ruvo_java_nativeJNI.ImageEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(ImageEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_ImageEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.ImageEventHandler_change_ownership(this, cPtr, take);
  }

  public void OnImageEvent(byte[] image, int width, int height, int resolution, int bitsPerPixel,
      ImageCompressionAlgorithm compression, int quality) {
    if (getClass() == ImageEventHandler.class) {
      ruvo_java_nativeJNI.ImageEventHandler_OnImageEvent(cPtr(), this, image, width, height, resolution, bitsPerPixel,
          compression.swigValue(), quality);
    } else {
      ruvo_java_nativeJNI.ImageEventHandler_OnImageEventSwigExplicitImageEventHandler(cPtr(), this, image, width, height, resolution, bitsPerPixel,
          compression.swigValue(), quality);
    }
  }
}
