package velkor.ruvo.api;

public enum ScheduleDay {
  MONDAY(0),
  TUESDAY(1),
  WEDNESDAY(2),
  THURSDAY(3),
  FRIDAY(4),
  SATURDAY(5),
  SUNDAY(6);

  private final int swigValue;

  ScheduleDay(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static ScheduleDay swigToEnum(int swigValue) {
    for (ScheduleDay value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + ScheduleDay.class + " with value " + swigValue);
  }
}
