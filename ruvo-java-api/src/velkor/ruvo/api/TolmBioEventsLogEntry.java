package velkor.ruvo.api;

/** Proxy of an older-family biometric-database event log entry, built by the log iterator over a holder of the entry. */
public class TolmBioEventsLogEntry {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  public TolmBioEventsLogEntry(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(TolmBioEventsLogEntry obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  /** Releases the holder when this proxy owns it. */
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_TolmBioEventsLogEntry(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
