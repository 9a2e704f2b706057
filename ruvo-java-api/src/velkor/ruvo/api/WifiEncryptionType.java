package velkor.ruvo.api;

public enum WifiEncryptionType {
  WIFI_ENCRYPTION_NONE(0),
  WIFI_ENCRYPTION_WEP(1),
  WIFI_ENCRYPTION_WPA_PSK(2),
  WIFI_ENCRYPTION_WPA2_PSK(3);

  private final int swigValue;

  WifiEncryptionType(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static WifiEncryptionType swigToEnum(int swigValue) {
    for (WifiEncryptionType value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + WifiEncryptionType.class + " with value " + swigValue);
  }
}
