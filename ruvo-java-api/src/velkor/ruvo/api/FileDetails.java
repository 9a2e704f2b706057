package velkor.ruvo.api;

/** Proxy of a file-details object; its handle is a shared-pointer holder. */
public class FileDetails {
  private transient long swigCPtr;
  private transient boolean swigCMemOwn;

  public FileDetails(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(FileDetails obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_FileDetails(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
