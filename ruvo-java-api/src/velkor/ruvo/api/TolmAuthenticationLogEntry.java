package velkor.ruvo.api;

/** Proxy of an older-family authentication log entry, built by the log iterator over a holder of the entry. */
public class TolmAuthenticationLogEntry {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  public TolmAuthenticationLogEntry(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(TolmAuthenticationLogEntry obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  /** Releases the holder when this proxy owns it. */
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_TolmAuthenticationLogEntry(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
