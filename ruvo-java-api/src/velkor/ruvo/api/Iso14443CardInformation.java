package velkor.ruvo.api;

/**
 * Proxy of what the encoder reports of an ISO 14443 card. It holds its own holder, and its base part holds a second holder of the same object made by
 * the upcast, so the CardInformation natives reach it too.
 */
public class Iso14443CardInformation extends CardInformation {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public Iso14443CardInformation(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.Iso14443CardInformation_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public Iso14443CardInformation() {
    this(ruvo_java_nativeJNI.new_Iso14443CardInformation(), true);
  }

  public static long getCPtr(Iso14443CardInformation obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_Iso14443CardInformation(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }

  public byte[] getSerialNumber() {
    return ruvo_java_nativeJNI.Iso14443CardInformation_getSerialNumber(swigCPtr, this);
  }

  public String getUserId() {
    return ruvo_java_nativeJNI.Iso14443CardInformation_getUserId(swigCPtr, this);
  }
}
