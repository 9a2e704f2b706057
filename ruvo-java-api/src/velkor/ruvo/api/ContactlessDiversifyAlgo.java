package velkor.ruvo.api;

/** How a contactless key is diversified for one card. */
public enum ContactlessDiversifyAlgo {
  CONTACTLESS_DIVERSIFY_NONE(0),
  CONTACTLESS_DIVERSIFY_STANDARD(1),
  CONTACTLESS_DIVERSIFY_PROPRIETARY(2);

  private final int swigValue;

  ContactlessDiversifyAlgo(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static ContactlessDiversifyAlgo swigToEnum(int swigValue) {
    for (ContactlessDiversifyAlgo value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + ContactlessDiversifyAlgo.class + " with value " + swigValue);
  }
}
