package velkor.ruvo.api;

public enum UsbDeviceEvent {
  USB_DEVICE_ARRIVAL(0),
  USB_DEVICE_REMOVAL(1);

  private final int swigValue;

  UsbDeviceEvent(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static UsbDeviceEvent swigToEnum(int swigValue) {
    for (UsbDeviceEvent value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + UsbDeviceEvent.class + " with value " + swigValue);
  }
}
