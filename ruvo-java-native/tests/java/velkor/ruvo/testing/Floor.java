package velkor.ruvo.testing;

/**
 * Bare natives that do only the JNI work a binding call cannot avoid: the floor that the
 * benchmark measures the binding against.
 */
public final class Floor {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private Floor() {
  }

  /** Does nothing; the shape of a scalar getter (handle, proxy). */
  public static native int scalar(long handle, Object proxy);

  /** The shape of a constructor taking a string and an int. */
  public static native long construct(String text, int value);

  /** The shape of a delete. */
  public static native void release(long handle);

  /** NewStringUTF of the same bytes the binding converts. */
  public static native String string(long handle, Object proxy, byte[] text);

  /** Copies the array into native memory and back into a new array. */
  public static native byte[] copyBytes(byte[] data);

  /** A String[] of `count` strings made from `text`. */
  public static native String[] strings(int count, String text);

  /** A java.util.ArrayList of `count` objects built with `className`'s (id, title, codes) constructor. */
  public static native Object objects(int count, String className);
}
