package velkor.ruvo.api;

/** Proxy of a DESFire application, a plain value held by a native application. */
public class DesfireApplication {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected DesfireApplication(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public DesfireApplication() {
    this(ruvo_java_nativeJNI.new_DesfireApplication__SWIG_0(), true);
  }

  public DesfireApplication(long applicationId) {
    this(ruvo_java_nativeJNI.new_DesfireApplication__SWIG_1(applicationId), true);
  }

  public DesfireApplication(long applicationId, long keySettings, ContactlessCipherAlgo cipherAlgo,
      ContactlessDiversifyAlgo diversifyAlgo) {
    this(ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(applicationId, keySettings, cipherAlgo.swigValue(),
        diversifyAlgo.swigValue()), true);
  }

  public static long getCPtr(DesfireApplication obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_DesfireApplication(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public long getApplicationId() {
    return ruvo_java_nativeJNI.DesfireApplication_getApplicationId(swigCPtr, this);
  }

  public long getApplicationKeySettings() {
    return ruvo_java_nativeJNI.DesfireApplication_getApplicationKeySettings(swigCPtr, this);
  }

  public void addAccessKey(ContactlessDesfireAppKeyNumber keyNumber, long keyId) {
    ruvo_java_nativeJNI.DesfireApplication_addAccessKey(swigCPtr, this, keyNumber.swigValue(), keyId);
  }

  public void addFile(DesfireFile file) {
    ruvo_java_nativeJNI.DesfireApplication_addFile(swigCPtr, this, DesfireFile.getCPtr(file), file);
  }
}
