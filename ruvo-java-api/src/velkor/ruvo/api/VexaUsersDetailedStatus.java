package velkor.ruvo.api;

/**
 * Proxy of a newer-family occupancy status. It holds its own holder, and its base part holds a second
 * holder of the same object made by the upcast, so the UsersDetailedStatus natives reach it too.
 */
public class VexaUsersDetailedStatus extends UsersDetailedStatus {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public VexaUsersDetailedStatus(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.VexaUsersDetailedStatus_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(VexaUsersDetailedStatus obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_VexaUsersDetailedStatus(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }
}
