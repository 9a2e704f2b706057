package velkor.ruvo.api;

public enum DynamicMessageType {
  DYNAMIC_MESSAGE_TEXT(1),
  DYNAMIC_MESSAGE_IMAGE(2);

  private final int swigValue;

  DynamicMessageType(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static DynamicMessageType swigToEnum(int swigValue) {
    for (DynamicMessageType value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + DynamicMessageType.class + " with value " + swigValue);
  }
}
