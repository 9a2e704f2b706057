package velkor.ruvo.api;

/** The parts of a terminal that a factory reset restores. */
public enum FactoryResetSettings {
  FACTORY_RESET_CONFIGURATION(0),
  FACTORY_RESET_USERS(1),
  FACTORY_RESET_LOGS(2),
  FACTORY_RESET_SCHEDULES(3),
  FACTORY_RESET_JOB_CODES(4),
  FACTORY_RESET_FILES(5),
  FACTORY_RESET_SECURITY(6),
  FACTORY_RESET_ALL(7);

  private final int swigValue;

  FactoryResetSettings(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static FactoryResetSettings swigToEnum(int swigValue) {
    for (FactoryResetSettings value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + FactoryResetSettings.class + " with value " + swigValue);
  }
}
