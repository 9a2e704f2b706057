package velkor.ruvo.testing;

/** Test hooks for the robustness tests, reached through the test-only JNI library. */
public final class SimStress {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimStress() {
  }

  /**
   * The USB monitor raises events from `threads` core-owned threads at once, `calls` events each:
   * call c raises a device event when c is even and a system event when c is odd, of value
   * (c / 2) % 2, on every handler of its kind registered at that moment. Returns once every thread
   * has ended: the texts of the exceptions that handlers threw back (empty when none).
   */
  public static native String[] raiseUsbEventsConcurrently(int threads, int calls);

  /** How many JNI global references the virtual machine holds now, or -1 when it cannot tell. */
  public static native long globalReferenceCount();

  /**
   * Runs `call` on this thread while the virtual machine fails the `failAt`-th call that native code
   * makes of a Java method returning boolean (counted from 1; 0: none fails), without calling the
   * method, raising OutOfMemoryError as a virtual machine out of memory does. Returns the exception
   * `call` left, or null.
   */
  public static native Throwable withFailingBooleanCall(int failAt, Runnable call);
}
