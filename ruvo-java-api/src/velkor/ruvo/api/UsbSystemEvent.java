package velkor.ruvo.api;

public enum UsbSystemEvent {
  USB_SYSTEM_SUSPEND(0),
  USB_SYSTEM_RESUME(1);

  private final int swigValue;

  UsbSystemEvent(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static UsbSystemEvent swigToEnum(int swigValue) {
    for (UsbSystemEvent value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + UsbSystemEvent.class + " with value " + swigValue);
  }
}
