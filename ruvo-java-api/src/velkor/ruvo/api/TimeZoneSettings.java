package velkor.ruvo.api;

/** Proxy of a time zone of either kind; its handle is a shared-pointer holder. */
public class TimeZoneSettings {
  private transient long swigCPtr;
  private transient boolean swigCMemOwn;

  public TimeZoneSettings(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(TimeZoneSettings obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_TimeZoneSettings(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** The kind of time zone, as its value. */
  public int GetTimeZoneType() {
    return ruvo_java_nativeJNI.TimeZoneSettings_GetTimeZoneType(swigCPtr, this);
  }
}
