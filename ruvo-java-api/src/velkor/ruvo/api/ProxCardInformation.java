package velkor.ruvo.api;

/**
 * Proxy of what the encoder reports of a prox card. It holds its own holder, and its base part holds a second holder of the same object made by
 * the upcast, so the CardInformation natives reach it too.
 */
public class ProxCardInformation extends CardInformation {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public ProxCardInformation(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.ProxCardInformation_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public ProxCardInformation() {
    this(ruvo_java_nativeJNI.new_ProxCardInformation(), true);
  }

  public static long getCPtr(ProxCardInformation obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_ProxCardInformation(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }

  public byte[] getSerialNumber() {
    return ruvo_java_nativeJNI.ProxCardInformation_getSerialNumber(swigCPtr, this);
  }

  public byte[] getWiegandString() {
    return ruvo_java_nativeJNI.ProxCardInformation_getWiegandString(swigCPtr, this);
  }

  public String getUserId() {
    return ruvo_java_nativeJNI.ProxCardInformation_getUserId(swigCPtr, this);
  }

  public long getPortId() {
    return ruvo_java_nativeJNI.ProxCardInformation_getPortId(swigCPtr, this);
  }

  public int getWiegandProtocolType() {
    return ruvo_java_nativeJNI.ProxCardInformation_getWiegandProtocolYype(swigCPtr, this);
  }
}
