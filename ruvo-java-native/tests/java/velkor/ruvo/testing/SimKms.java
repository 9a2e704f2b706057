package velkor.ruvo.testing;

/** Hooks of the simulated key store: initial passwords and passphrases of a device, and their values now. */
public final class SimKms {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimKms() {
  }

  /** Sets up password `id` of `device` with `value` (also what a reset goes back to). */
  public static native void setPassword(long device, long id, byte[] value);

  /** Sets up passphrase `id` of `device` with `value` (also what a reset goes back to). */
  public static native void setPassphrase(long device, int id, byte[] value);

  /** The bytes passphrase `id` of `device` holds now; null when the device has no such passphrase. */
  public static native byte[] passphrase(long device, int id);
}
