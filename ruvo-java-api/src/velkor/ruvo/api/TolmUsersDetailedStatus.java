package velkor.ruvo.api;

/**
 * Proxy of a older-family occupancy status. It holds its own holder, and its base part holds a second
 * holder of the same object made by the upcast, so the UsersDetailedStatus natives reach it too.
 */
public class TolmUsersDetailedStatus extends UsersDetailedStatus {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public TolmUsersDetailedStatus(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.TolmUsersDetailedStatus_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(TolmUsersDetailedStatus obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_TolmUsersDetailedStatus(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }
}
