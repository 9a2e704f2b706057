package velkor.ruvo.testing;

/** Test hooks for the log services of a simulated device, by device id. */
public final class SimLogProxies {
  /** The device's own family description (the default). */
  public static final int FAMILY_INFORMATION = 0;
  /** A description of neither family. */
  public static final int PLAIN_INFORMATION = 1;
  /** No description at all (an empty pointer). */
  public static final int NO_INFORMATION = 2;

  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimLogProxies() {
  }

  /** What the device's log description answers from now on. */
  public static native void setInformationAnswer(long device, int answer);

  /** Every user log file reports this count of entries from now on. */
  public static native void overrideUserLogCount(long device, long count);

  /** The number of lines of the device's log; -1 for an unknown device. */
  public static native long logLineCount(long device);

  /** The entries stored in the user log file of `user`, in order; null if it has none. */
  public static native byte[][] userLogEntries(long device, String user);
}
