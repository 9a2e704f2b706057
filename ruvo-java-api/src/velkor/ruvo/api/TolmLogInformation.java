package velkor.ruvo.api;

/**
 * Proxy of the description of a terminal's log for the older family. It owns its holder when told so
 * and frees it once, on delete.
 */
public class TolmLogInformation {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  public TolmLogInformation(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(TolmLogInformation obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_TolmLogInformation(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
