package velkor.ruvo.testing;

/** Test hooks for schedule values (by handle) and a simulated device's schedules (by device id). */
public final class SimSchedules {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimSchedules() {
  }

  /** Gives the access schedule of `schedule` a name of exactly these bytes. */
  public static native void setRawAccessName(long schedule, byte[] name);

  /** Gives the holiday schedule of `schedule` a name of exactly these bytes. */
  public static native void setRawHolidayName(long schedule, byte[] name);

  /** The exact bytes of the name of the access schedule of `schedule`. */
  public static native byte[] rawAccessName(long schedule);

  /** Stores an access schedule with an empty week and a name of exactly these bytes. */
  public static native void putRawAccessSchedule(long device, long index, byte[] name);

  /** Stores a holiday schedule with a name of exactly these bytes. */
  public static native void putRawHolidaySchedule(long device, long index, byte[] name, String start, String end);

  /** Whether the device holds a door-open schedule. */
  public static native boolean hasDoorOpenSchedule(long device);

  /** How many holiday (or access) schedules the device holds. */
  public static native long storedCount(long device, boolean holidays);
}
