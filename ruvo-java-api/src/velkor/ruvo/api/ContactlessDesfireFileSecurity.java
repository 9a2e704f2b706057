package velkor.ruvo.api;

/** The communication settings of a DESFire file. */
public enum ContactlessDesfireFileSecurity {
  CONTACTLESS_DESFIRE_FILE_PLAIN(0),
  CONTACTLESS_DESFIRE_FILE_MACED(1),
  CONTACTLESS_DESFIRE_FILE_ENCIPHERED(2);

  private final int swigValue;

  ContactlessDesfireFileSecurity(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static ContactlessDesfireFileSecurity swigToEnum(int swigValue) {
    for (ContactlessDesfireFileSecurity value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + ContactlessDesfireFileSecurity.class + " with value " + swigValue);
  }
}
