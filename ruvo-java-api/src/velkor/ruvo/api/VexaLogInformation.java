package velkor.ruvo.api;

/**
 * Proxy of the description of a terminal's log for the newer family. It owns its holder when told so
 * and frees it once, on delete.
 */
public class VexaLogInformation {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  public VexaLogInformation(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(VexaLogInformation obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_VexaLogInformation(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
