package velkor.ruvo.api;

/** One time range that the terminal keeps under an index and a name. */
public class HolidaySchedule {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected HolidaySchedule(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public HolidaySchedule() {
    this(ruvo_java_nativeJNI.new_HolidaySchedule(), true);
  }

  public static long getCPtr(HolidaySchedule obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_HolidaySchedule(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public long getScheduleIndex() {
    return ruvo_java_nativeJNI.HolidaySchedule_getScheduleIndex(swigCPtr, this);
  }

  public void setScheduleIndex(long index) {
    ruvo_java_nativeJNI.HolidaySchedule_setScheduleIndex(swigCPtr, this, index);
  }

  public String getScheduleName() {
    return ruvo_java_nativeJNI.HolidaySchedule_getScheduleName(swigCPtr, this);
  }

  public void setScheduleName(String name) {
    ruvo_java_nativeJNI.HolidaySchedule_setScheduleName(swigCPtr, this, name);
  }

  /** A copy of the schedule's time range. */
  public TimeRange getTimeRange() {
    long range = ruvo_java_nativeJNI.HolidaySchedule_getTimeRange(swigCPtr, this);
    try {
      return new TimeRange(ruvo_java_nativeJNI.TimeRange_getStartTime(range, null),
          ruvo_java_nativeJNI.TimeRange_getEndTime(range, null));
    } finally {
      ruvo_java_nativeJNI.delete_TimeRange(range);
    }
  }

  /** The schedule takes a copy of `range`; null is refused by the native. */
  public void setTimeRange(TimeRange range) {
    if (range == null) {
      ruvo_java_nativeJNI.HolidaySchedule_setTimeRange(swigCPtr, this, 0, null);
      return;
    }
    long copy = ruvo_java_nativeJNI.new_TimeRange__SWIG_1(range.getStartTime(), range.getEndTime());
    try {
      ruvo_java_nativeJNI.HolidaySchedule_setTimeRange(swigCPtr, this, copy, range);
    } finally {
      ruvo_java_nativeJNI.delete_TimeRange(copy);
    }
  }
}
