package velkor.ruvo.api;

public enum ImageCompressionAlgorithm {
  IMAGE_COMPRESSION_NONE(0),
  IMAGE_COMPRESSION_WSQ(1),
  IMAGE_COMPRESSION_BITMAP(2);

  private final int swigValue;

  ImageCompressionAlgorithm(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static ImageCompressionAlgorithm swigToEnum(int swigValue) {
    for (ImageCompressionAlgorithm value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + ImageCompressionAlgorithm.class + " with value " + swigValue);
  }
}
