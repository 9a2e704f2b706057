package velkor.ruvo.testing;

/**
 * Test hooks for a terminal's services and upkeep: what service proxies hold, and the device's
 * files, job codes and upkeep state. Reached through the test-only JNI library.
 */
public final class SimServices {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimServices() {
  }

  /**
   * Reads the device a service proxy shares, through the proxy ("Config_proxy", "Bio_manager",
   * ...): "<device id> <serial number>".
   */
  public static native String serviceDevice(String coreClass, long service);

  /** The database number a Database_proxy was made for. */
  public static native long databaseOf(long proxy);

  /** The encoder number an Encoder was made for. */
  public static native long encoderOf(long encoder);

  /** The exact bytes of the user a User_log_proxy was made for. */
  public static native byte[] userOf(long proxy);

  /** The exact bytes an operation last recorded. */
  public static native byte[] lastArgumentBytes(String operation);

  /** Stores a file on the device as an upload would; the name is raw bytes. */
  public static native void addFile(long device, int type, int subType, byte[] name, byte[] data,
      boolean newerFamily, boolean committed);

  /** The device's files in upload order, one "type|subType|name|size|committed|newer" line each. */
  public static native String files(long device);

  /** The device's job-code categories in identifier order: "id|title|codes" joined by ";". */
  public static native String jobCodes(long device);

  /** The job codes the user holds (the users database's job-code field). */
  public static native void setUserJobCodes(long device, String user, int[] codes);

  /**
   * The device's upkeep: "restarts=R hard_resets=H updates=U factory_resets=F session=S
   * optional=none|unset|M security=S certificates=none|slot:bundleSize:authoritySize".
   */
  public static native String upkeep(long device);

  /** How many shares of a distant-session optional part there are, from its holder. */
  public static native long optionalUseCount(long holder);

  /**
   * Calls an export of the binding directly, as the virtual machine would, and returns {result,
   * thrown}: the value the native returned (boxed; null for none), also when it left an exception
   * pending, and that exception, now cleared (null when none). `shape` names the result and the
   * parameters after the class: J long, I int, Z boolean, L any reference, V none ("J:JLJ").
   */
  public static native Object[] callBinding(String nativeName, String shape, Object[] args);
}
