package velkor.ruvo.testing;

/**
 * Test hooks for the device's users databases, and a virtual machine that cannot hand out the
 * characters of a string. Reached through the test-only JNI library.
 */
public final class SimDatabaseProxy {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimDatabaseProxy() {
  }

  /** Sets how many users a database of the device can hold (it then exists). */
  public static native void setCapacity(long device, long database, long capacity);

  /**
   * What the device hands out as its occupancy status: 0 the family's own, 1 none (an empty
   * pointer), 2 an object of neither family.
   */
  public static native void setStatusKind(long device, int kind);

  /**
   * A database of the device: "missing", or "capacity=C users=id,id messages=id:n,id:n" with the
   * users in their stored order and the messages by record identifier.
   */
  public static native String describe(long device, long database);

  /**
   * Runs `call` on this thread while the virtual machine gives no characters for the `failAt`-th
   * GetStringUTFChars call (counted from 1; 0: none fails), raising its OutOfMemoryError as a
   * virtual machine does. Returns {"obtained=N released=M", the exception `call` left or null}.
   */
  public static native Object[] withFailingStringChars(int failAt, Runnable call);
}
