package velkor.ruvo.api;

/** The cipher algorithms of contactless keys and card profiles. */
public enum ContactlessCipherAlgo {
  CONTACTLESS_CIPHER_DES(0),
  CONTACTLESS_CIPHER_3DES(1),
  CONTACTLESS_CIPHER_3K3DES(2),
  CONTACTLESS_CIPHER_AES(3),
  CONTACTLESS_CIPHER_CRYPTO1(4);

  private final int swigValue;

  ContactlessCipherAlgo(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static ContactlessCipherAlgo swigToEnum(int swigValue) {
    for (ContactlessCipherAlgo value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + ContactlessCipherAlgo.class + " with value " + swigValue);
  }
}
