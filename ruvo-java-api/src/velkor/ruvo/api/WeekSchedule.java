package velkor.ruvo.api;

import java.util.ArrayList;

/** Per day of the week, an ordered list of time ranges. */
public class WeekSchedule {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected WeekSchedule(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public WeekSchedule() {
    this(ruvo_java_nativeJNI.new_WeekSchedule(), true);
  }

  public static long getCPtr(WeekSchedule obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_WeekSchedule(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  @SuppressWarnings("unchecked")
  public ArrayList<TimeRange> getDaySchedule(ScheduleDay day) {
    return (ArrayList<TimeRange>) ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(swigCPtr, this, day.swigValue());
  }

  public void setDaySchedule(ScheduleDay day, ArrayList<TimeRange> ranges) {
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(swigCPtr, this, day.swigValue(), ranges);
  }
}
