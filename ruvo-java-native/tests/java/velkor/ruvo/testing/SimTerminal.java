package velkor.ruvo.testing;

/**
 * Test hooks of the simulated terminals: the device registry, device identities, the USB monitor
 * and terminal sessions. Reached through the test-only JNI library.
 */
public final class SimTerminal {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  public static final int TOLM = 1;
  public static final int VEXA = 2;

  private SimTerminal() {
  }

  /** The registry forgets every device (terminals that reached one keep it). */
  public static native void forgetAllDevices();

  /**
   * Creates a device of the family (TOLM or VEXA) with the default identity for its serial number,
   * reachable the ways given (null texts and 0 ports: not that way). Returns its id.
   */
  public static native long createDevice(int family, String serialNumber, String address, int tcpPort, int tlsPort,
      int factoryTlsPort, String serialPort, String usbSerialNumber);

  public static native void forgetDevice(long device);

  /** Sets an identity text ("serial_number", "bio_application_name", ...) to exactly these bytes. */
  public static native void setText(long device, String field, byte[] value);

  /** Sets a kind ("terminal_type", ...) or a figure ("database_count", ...): the low 32 bits. */
  public static native void setNumber(long device, String field, long value);

  /** Replaces the descriptors: names[i] has values[i], both as raw bytes. */
  public static native void setDescriptors(long device, byte[][] names, byte[][] values);

  public static native void setPeripherals(long device, int[] values);

  /**
   * TLS on or off. On also leaves the device ready for TLS connections as a site leaves it: the
   * bundle (PKCS#12) loaded, the passphrase that opens it held for PASSPHRASE_TLS_CLIENT, and the
   * TLS connection mode switched on. The device opens the bundle and the client's material itself;
   * a build without the TLS library compares the passphrases given with the two passphrases here.
   */
  public static native void setTls(long device, boolean enabled, String clientPassphrase, byte[] bundle,
      String bundlePassphrase);

  /** setTls with the bundle of that material. */
  public static void setTls(long device, boolean enabled, String clientPassphrase, TlsMaterial material) {
    setTls(device, enabled, clientPassphrase, TlsMaterial.bytes(material.bundle), TlsMaterial.BUNDLE_PASSPHRASE);
  }

  /** Describes the session of a terminal: "connected=1 kind=tcp protocol=2 fast=0 device=3 timeout=0". */
  public static native String session(long terminal);

  /**
   * A copy of a terminal, made by the core's copy constructor, which Java cannot reach otherwise;
   * freed with delete_Terminal. A failure raises IllegalStateException with the core's text.
   */
  public static native long copyTerminal(long terminal);

  /** Registers a TLS key-log handler on a terminal, as the terminal's own registration does. */
  public static native void setTlsKeylogHandler(long terminal, long handler);

  /**
   * The USB monitor raises a device event (or a system event) on every registered handler, on the
   * caller's thread or on a new core-owned thread. Returns "<error text>|<attached|detached>": the
   * text of what a handler threw back (empty when nothing) and whether the raising thread was still
   * attached to the JVM afterwards.
   */
  public static native String raiseUsbDeviceEvent(int event, boolean onCoreThread);

  public static native String raiseUsbSystemEvent(int event, boolean onCoreThread);

  /** How many USB (or system) handlers the USB monitor knows. */
  public static native int usbHandlerCount();

  public static native int systemHandlerCount();
}
