package velkor.ruvo.testing;

/** Test hooks for the user interface and the external links of a simulated device, by device id. */
public final class SimUserInterface {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimUserInterface() {
  }

  /** Presses these keys on the device's keypad, after those not read yet; '#' is the enter key. */
  public static native void pressKeys(long device, String keys);

  /** The keys pressed and not read yet. */
  public static native String pendingKeys(long device);

  /** What the screen shows last: "screen|..." or "text|...". */
  public static native String shown(long device);

  /** Stores a language file named by exactly these bytes, with exactly these bytes, after the others. */
  public static native void putLanguageFile(long device, byte[] name, byte[] content);

  public static native long languageFileCount(long device);

  public static native long accessesManaged(long device);

  public static native long dataFramesSent(long device);

  public static native long grantsReceived(long device);
}
