package velkor.ruvo.testing;

/** Test hooks of the simulated core, reached through the test-only JNI library. */
public final class Sim {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private Sim() {
  }

  /** Forgets armed faults, call counts and recorded arguments, and turns recording on. */
  public static native void reset();

  /** The next call of `operation` throws: a core exception class name, "std::bad_alloc", ... */
  public static native void armFault(String operation, String exceptionClass, String message, String identifier,
      int code);

  /** The same, with the message and identifier holding exactly these bytes. */
  public static native void armFaultWithRawTexts(String operation, String exceptionClass, byte[] message,
      byte[] identifier, int code);

  public static native long callCount(String operation);

  public static native String lastArgument(String operation);

  public static native long liveCount(String coreClass);

  /** A new core status whose identifier holds exactly these bytes. */
  public static native long newStatusWithRawIdentifier(byte[] identifier, int value);

  /** A new core status set holding one status per value, with this global status. */
  public static native long newStatusSet(int globalStatus, int[] values);

  /**
   * Raises a one-value event on a handler handle, on the caller's thread or on a new core-owned
   * thread. Kinds: "usb", "system", "finger", "quality", "keylog" (the line is "line-<value>").
   * Returns "<error text>|<attached|detached>": the text of the exception the core received
   * (empty when none) and whether the raising thread was still attached to the JVM afterwards.
   */
  public static native String raiseEvent(String kind, long handler, int value, boolean onCoreThread);

  /**
   * Raises the same one-value event `times` times on the caller's thread, all within this one
   * native call, catching each failure and going on. Returns "<failures>|<text of the last>".
   */
  public static native String raiseEventRepeatedly(String kind, long handler, int value, int times);

  /** Whether the loaded binding library exports the named function. */
  public static native boolean bindingExports(String symbol);

  /** The same, for a key-log line given as raw bytes. */
  public static native String raiseKeylogBytes(long handler, byte[] line, boolean onCoreThread);
}
