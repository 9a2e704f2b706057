package velkor.ruvo.testing;

/** Test hooks that put values in the core without reading Java objects, for Java sides that cannot. */
public final class SimLookup {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimLookup() {
  }

  /** Hands native dynamic messages (DynamicMessage handles) straight to a database proxy's add. */
  public static native void addDynamicMessages(long proxy, long[] messages);
}
