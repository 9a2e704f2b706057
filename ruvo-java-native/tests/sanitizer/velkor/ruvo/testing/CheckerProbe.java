package velkor.ruvo.testing;

/**
 * Makes one deliberate fault in native code, named by the first argument, so that a run under the
 * run-time checkers shows they watch the native code the JVM runs. Built only with the checkers.
 */
public final class CheckerProbe {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private CheckerProbe() {
  }

  /** Reads an int from memory it has just freed; returns what it read. */
  private static native int useAfterFree();

  /** Adds one to `value` in signed arithmetic, which overflows at Integer.MAX_VALUE. */
  private static native int increment(int value);

  /** Reads `value` as an enumeration whose only values are 0 and 1. */
  private static native int colour(int value);

  /** Allocates a block and forgets it. */
  private static native void leak();

  /** Two threads of its own add to one int without synchronisation; returns the sum. */
  private static native int race();

  public static void main(String[] args) {
    switch (args.length == 1 ? args[0] : "") {
      case "use-after-free":
        System.out.println("read " + useAfterFree());
        break;
      case "signed-overflow":
        System.out.println("got " + increment(Integer.MAX_VALUE));
        break;
      case "enum-out-of-range":
        System.out.println("got " + colour(7));
        break;
      case "leak":
        leak();
        System.out.println("leaked");
        break;
      case "race":
        System.out.println("sum " + race());
        break;
      default:
        throw new IllegalArgumentException("fault: use-after-free, signed-overflow, enum-out-of-range, leak or race");
    }
  }
}
