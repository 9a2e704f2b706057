package velkor.ruvo.api;

/** The actions a terminal logs. */
public enum LogAction {
  NO_LOG_ACTION(0),
  LOG_ACTION_IDENTIFICATION(1),
  LOG_ACTION_VERIFICATION(2),
  LOG_ACTION_ENROLLMENT(3),
  LOG_ACTION_USER_DELETION(4),
  LOG_ACTION_DOOR_OPENED(5),
  LOG_ACTION_DOOR_FORCED(6),
  LOG_ACTION_TAMPER_ALARM(7),
  LOG_ACTION_CONFIGURATION_CHANGE(8),
  LOG_ACTION_TIME_AND_ATTENDANCE(9);

  private final int swigValue;

  LogAction(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static LogAction swigToEnum(int swigValue) {
    for (LogAction value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + LogAction.class + " with value " + swigValue);
  }
}
