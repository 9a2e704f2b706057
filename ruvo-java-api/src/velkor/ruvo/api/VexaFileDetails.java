package velkor.ruvo.api;

/**
 * Proxy of a newer-family file-details object. It holds its own holder, and its base part holds
 * a second holder of the same object made by the upcast, so the FileDetails natives reach it too.
 */
public class VexaFileDetails extends FileDetails {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public VexaFileDetails(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(VexaFileDetails obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_VexaFileDetails(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }
}
