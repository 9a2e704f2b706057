package velkor.ruvo.api;

/** Proxy of a newer-family transaction log entry, built by the log iterator over a holder of the entry. */
public class VexaTransactionLogEntry {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  public VexaTransactionLogEntry(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(VexaTransactionLogEntry obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  /** Releases the holder when this proxy owns it. */
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
