package velkor.ruvo.api;

/** Proxy of one key of a DESFire card, a plain value held by a native key. */
public class ContactlessDesfireKey {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected ContactlessDesfireKey(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public ContactlessDesfireKey() {
    this(ruvo_java_nativeJNI.new_ContactlessDesfireKey__SWIG_0(), true);
  }

  public ContactlessDesfireKey(ContactlessCipherAlgo cipherAlgo, long keyId, byte[] keyValue, String validityStartDate, String validityEndDate, long version) {
    this(ruvo_java_nativeJNI.new_ContactlessDesfireKey__SWIG_1(cipherAlgo.swigValue(), keyId, keyValue, validityStartDate, validityEndDate, version), true);
  }

  public static long getCPtr(ContactlessDesfireKey obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_ContactlessDesfireKey(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public void setCipherAlgo(ContactlessCipherAlgo cipherAlgo) {
    ruvo_java_nativeJNI.ContactlessDesfireKey_setCipherAlgo(swigCPtr, this, cipherAlgo.swigValue());
  }

  public ContactlessCipherAlgo getCipherAlgo() {
    return ContactlessCipherAlgo.swigToEnum(ruvo_java_nativeJNI.ContactlessDesfireKey_getCipherAlgo(swigCPtr, this));
  }

  public void setKeyId(long keyId) {
    ruvo_java_nativeJNI.ContactlessDesfireKey_setKeyId(swigCPtr, this, keyId);
  }

  public long getKeyId() {
    return ruvo_java_nativeJNI.ContactlessDesfireKey_getKeyId(swigCPtr, this);
  }

  public void setKeyValue(byte[] keyValue) {
    ruvo_java_nativeJNI.ContactlessDesfireKey_setKeyValue(swigCPtr, this, keyValue);
  }

  public byte[] getKeyValue() {
    return ruvo_java_nativeJNI.ContactlessDesfireKey_getKeyValue(swigCPtr, this);
  }

  public void setValidityStartDate(String validityStartDate) {
    ruvo_java_nativeJNI.ContactlessDesfireKey_setValidityStartDate(swigCPtr, this, validityStartDate);
  }

  public String getValidityStartDate() {
    return ruvo_java_nativeJNI.ContactlessDesfireKey_getValidityStartDate(swigCPtr, this);
  }

  public void setValidityEndDate(String validityEndDate) {
    ruvo_java_nativeJNI.ContactlessDesfireKey_setValidityEndDate(swigCPtr, this, validityEndDate);
  }

  public String getValidityEndDate() {
    return ruvo_java_nativeJNI.ContactlessDesfireKey_getValidityEndDate(swigCPtr, this);
  }

  public void setVersion(long version) {
    ruvo_java_nativeJNI.ContactlessDesfireKey_setVersion(swigCPtr, this, version);
  }

  public long getVersion() {
    return ruvo_java_nativeJNI.ContactlessDesfireKey_getVersion(swigCPtr, this);
  }
}
