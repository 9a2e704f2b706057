package velkor.ruvo.api;

/** A week schedule that the terminal keeps under an index and a name. */
public class AccessSchedule extends WeekSchedule {
  private transient long swigCPtr;
  private transient boolean ownsAccessSchedule;

  protected AccessSchedule(long cPtr, boolean cMemoryOwn) {
    // The week-schedule part never frees: only delete_AccessSchedule destroys the whole object.
    super(ruvo_java_nativeJNI.AccessSchedule_SWIGUpcast(cPtr), false);
    ownsAccessSchedule = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public AccessSchedule() {
    this(ruvo_java_nativeJNI.new_AccessSchedule(), true);
  }

  public static long getCPtr(AccessSchedule obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (ownsAccessSchedule) {
        ownsAccessSchedule = false;
        ruvo_java_nativeJNI.delete_AccessSchedule(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }

  public long getScheduleIndex() {
    return ruvo_java_nativeJNI.AccessSchedule_getScheduleIndex(swigCPtr, this);
  }

  public void setScheduleIndex(long index) {
    ruvo_java_nativeJNI.AccessSchedule_setScheduleIndex(swigCPtr, this, index);
  }

  public String getScheduleName() {
    return ruvo_java_nativeJNI.AccessSchedule_getScheduleName(swigCPtr, this);
  }

  public void setScheduleName(String name) {
    ruvo_java_nativeJNI.AccessSchedule_setScheduleName(swigCPtr, this, name);
  }
}
