package velkor.ruvo.testing;

/** Test hooks for the card field of a simulated device, by device id. */
public final class SimCards {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  /** Card types as the core counts them. */
  public static final int ISO14443 = 1;
  public static final int PROX = 2;

  /** What reads and card-information queries hand back. */
  public static final int NORMAL_RESULTS = 0;
  public static final int UNLISTED_CLASS = 1;
  public static final int EMPTY_RESULT = 2;

  private SimCards() {
  }

  /** Puts a card of `type` in the field, holding `rows`; it stays there until removed. */
  public static native void presentCard(long device, int type, byte[] serialNumber, String userId, byte[][] rows);

  /** The Wiegand string, port and protocol of the card in the field. */
  public static native void setProxDetails(long device, byte[] wiegand, long port, int protocol);

  public static native void removeCard(long device);

  /** Adds a blank DESFire card and a blank MIFARE Classic card to the field, after any card there. */
  public static native void presentScenarioCards(long device);

  /** Whether results are of the known classes, of a class only the simulator knows, or empty. */
  public static native void setResults(long device, int mode);

  /** The rows the card in the field holds, or null with no card. */
  public static native byte[][] cardData(long device);

  /**
   * From now on reads of the card give one new profile of the named core classes ("Desfire_profile",
   * "Mifare_profile", "Iclass_profile", "Unknown_card_profile"): of `first` alone when `second`
   * is null, else of a test-only class derived from both, in that order, handed over as its
   * `first` part. False when no such profile can be made.
   */
  public static native boolean readProfileOfKinds(long device, String first, String second);

  /**
   * Whether `holder`, taken as a holder of the core class `kind`, points to the `kind` part of the
   * profile that reads give and shares its ownership.
   */
  public static native boolean holdsPartOfReadResult(long device, long holder, String kind);

  /** A new CardProfile holder that holds no profile; free it with delete_CardProfile. */
  public static native long emptyProfileHolder();

  /** How many owners share the profile of a CardProfile holder. */
  public static native long heldCount(long holder);
}
