package velkor.ruvo.api;

/** The keys of a DESFire application. */
public enum ContactlessDesfireAppKeyNumber {
  CONTACTLESS_DESFIRE_APP_KEY_0(0),
  CONTACTLESS_DESFIRE_APP_KEY_1(1),
  CONTACTLESS_DESFIRE_APP_KEY_2(2),
  CONTACTLESS_DESFIRE_APP_KEY_3(3),
  CONTACTLESS_DESFIRE_APP_KEY_4(4),
  CONTACTLESS_DESFIRE_APP_KEY_FREE(14),
  CONTACTLESS_DESFIRE_APP_KEY_NEVER(15);

  private final int swigValue;

  ContactlessDesfireAppKeyNumber(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static ContactlessDesfireAppKeyNumber swigToEnum(int swigValue) {
    for (ContactlessDesfireAppKeyNumber value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + ContactlessDesfireAppKeyNumber.class + " with value " + swigValue);
  }
}
