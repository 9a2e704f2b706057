package velkor.ruvo.testing;

/** Test hooks for the configuration service of a simulated device, by device id. */
public final class SimConfigProxy {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimConfigProxy() {
  }

  /** Whether the device has a Wi-Fi radio; without one, scans and Wi-Fi updates fail. */
  public static native void setWifiRadio(long device, boolean present);

  /** Forgets the networks a scan finds. */
  public static native void clearNetworksInReach(long device);

  /** Adds a network a scan finds, its SSID and password as exact bytes. */
  public static native void addNetworkInReach(long device, byte[] ssid, String bssid, long frequency, long level,
      int encryption, byte[] password, long wepKeyIndex);

  /** Stores a registry file under `name` with exactly these bytes. */
  public static native void putRegistryFile(long device, String name, byte[] bytes);

  /** Appends an authorized address of exactly these bytes, unchecked. */
  public static native void addRawAuthorizedIp(long device, byte[] address);

  /** Appends a video-phone entry whose profile name is exactly these bytes. */
  public static native void addRawVideoPhoneEntry(long device, byte[] profile, String address, long port);
}
