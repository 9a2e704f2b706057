package velkor.ruvo.testing;

/**
 * Test hooks for the biometric service: the finger on a device's sensor, messages as the core makes
 * them, events raised on handlers, and lists of additional formats. Reached through the test-only
 * JNI library.
 */
public final class SimBiometrics {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimBiometrics() {
  }

  /** Puts a finger on the device's sensor: the template it gives and the image taken of it. */
  public static native void presentFinger(long device, byte[] template, int finger, int width, int height,
      int resolution, int quality);

  /** Nothing on the sensor any more. */
  public static native void removeFinger(long device);

  /** The pixels the sensor gives for the finger present (empty when none). */
  public static native byte[] fingerImage(long device);

  /** The users of a database as "id:templates" joined by ",", in storage order. */
  public static native String users(long device, long database);

  /** A new core biometry message; free it with delete_BiometryMessage. */
  public static native long newBiometryMessage(int type, int index, int format, byte[] data);

  /** A new core image message, or a finger image message when finger is not negative. */
  public static native long newImageMessage(int index, byte[] pixels, int width, int height, int horizontal,
      int vertical, int compression, int bitDepth, int consolidation, boolean reference, int biometryId,
      int colorSpace, int category, int finger);

  /**
   * Raises an event on a handler handle, on the caller's thread or on a new core-owned thread.
   * Returns "<error text>|<attached|detached>", as Sim.raiseEvent does.
   */
  public static native String raiseImage(long handler, byte[] image, int width, int height, int resolution,
      int bitsPerPixel, int compression, int quality, boolean onCoreThread);

  /**
   * Raises an image event whose image reports `size` bytes (all zero) without their memory being
   * committed: for sizes no Java array can hold. Returns what raiseImage returns, or
   * "no such image" when such an image cannot be made here.
   */
  public static native String raiseImageOfSize(long handler, long size, boolean onCoreThread);

  public static native String raiseEnrollment(long handler, int step, int total, boolean onCoreThread);

  /** Passes the message at `message` by reference. */
  public static native String raiseBiometry(long handler, long message, boolean onCoreThread);

  /** Lists of additional formats, as the manager's getter hands them out. */
  public static native long newFormatList(int[] formats);

  public static native int[] formatList(long list);

  public static native void deleteFormatList(long list);
}
