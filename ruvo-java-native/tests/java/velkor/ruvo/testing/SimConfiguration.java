package velkor.ruvo.testing;

/** Test hooks for the configuration values. */
public final class SimConfiguration {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimConfiguration() {
  }

  /**
   * Sets one text field of a core value to exactly these bytes, through the core setter. Fields:
   * "Ip_range.start_ip", "Ip_settings.host_name", "Configuration_event.clock_n_data_id",
   * "Parameter.key", "Parameter.value", "Predefined_time_zone_settings.name" (a holder handle),
   * "Date_time_settings.date_time", "Video_phone_parameters.profile_name".
   */
  public static native void setRawText(String field, long handle, byte[] bytes);

  /** A new base holder of a time zone of a kind that is neither predefined nor custom. */
  public static native long newForeignTimeZone();

  /** How many shared pointers own the time zone behind a "base", "predefined" or "custom" holder. */
  public static native long useCount(String kind, long holder);

  /**
   * Calls a flag setter of the binding, named by its export after the common prefix (as
   * "IpSettings_1setIsDhcpMode"), with a jboolean byte Java never passes itself.
   */
  public static native void callFlagSetter(String exportName, long handle, int rawFlag);

  /** Calls a flag getter of the binding by its export name and gives the jboolean byte it returned. */
  public static native int callFlagGetter(String exportName, long handle);

  /** Calls the binding's seven-value ConfigurationEvent constructor with raw jboolean bytes. */
  public static native long newConfigurationEventWithRawFlags(int eventId, int enable, int sendToController,
      String clockNDataId, int triggerTTL0, int triggerTTL1, int triggerTTL2);
}
