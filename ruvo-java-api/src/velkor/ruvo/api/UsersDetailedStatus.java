package velkor.ruvo.api;

/** Proxy of a users-database occupancy status; its handle is a shared-pointer holder. */
public class UsersDetailedStatus {
  private transient long swigCPtr;
  private transient boolean swigCMemOwn;

  public UsersDetailedStatus(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(UsersDetailedStatus obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_UsersDetailedStatus(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
