package velkor.ruvo.api;

/** Proxy of an older-family identification log entry, built by the log iterator over a holder of the entry. */
public class TolmIdentificationLogEntry {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  public TolmIdentificationLogEntry(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(TolmIdentificationLogEntry obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  /** Releases the holder when this proxy owns it. */
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_TolmIdentificationLogEntry(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
