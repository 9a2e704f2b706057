package velkor.ruvo.api;

/** Proxy of the key of one MIFARE sector, a plain value held by a native key. */
public class ContactlessMifareKey {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected ContactlessMifareKey(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public ContactlessMifareKey() {
    this(ruvo_java_nativeJNI.new_ContactlessMifareKey__SWIG_0(), true);
  }

  public ContactlessMifareKey(long sectorNumber, ContactlessCipherAlgo cipherAlgo, byte[] keyA, byte[] keyB, String validityStartDate, String validityEndDate, long version) {
    this(ruvo_java_nativeJNI.new_ContactlessMifareKey__SWIG_1(sectorNumber, cipherAlgo.swigValue(), keyA, keyB, validityStartDate, validityEndDate, version), true);
  }

  public static long getCPtr(ContactlessMifareKey obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_ContactlessMifareKey(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public void setSectorNumber(long sectorNumber) {
    ruvo_java_nativeJNI.ContactlessMifareKey_setSectorNumber(swigCPtr, this, sectorNumber);
  }

  public long getSectorNumber() {
    return ruvo_java_nativeJNI.ContactlessMifareKey_getSectorNumber(swigCPtr, this);
  }

  public void setCipherAlgo(ContactlessCipherAlgo cipherAlgo) {
    ruvo_java_nativeJNI.ContactlessMifareKey_setCipherAlgo(swigCPtr, this, cipherAlgo.swigValue());
  }

  public ContactlessCipherAlgo getCipherAlgo() {
    return ContactlessCipherAlgo.swigToEnum(ruvo_java_nativeJNI.ContactlessMifareKey_getCipherAlgo(swigCPtr, this));
  }

  public void setKeyA(byte[] keyA) {
    ruvo_java_nativeJNI.ContactlessMifareKey_setKeyA(swigCPtr, this, keyA);
  }

  public byte[] getKeyA() {
    return ruvo_java_nativeJNI.ContactlessMifareKey_getKeyA(swigCPtr, this);
  }

  public void setKeyB(byte[] keyB) {
    ruvo_java_nativeJNI.ContactlessMifareKey_setKeyB(swigCPtr, this, keyB);
  }

  public byte[] getKeyB() {
    return ruvo_java_nativeJNI.ContactlessMifareKey_getKeyB(swigCPtr, this);
  }

  public void setValidityStartDate(String validityStartDate) {
    ruvo_java_nativeJNI.ContactlessMifareKey_setValidityStartDate(swigCPtr, this, validityStartDate);
  }

  public String getValidityStartDate() {
    return ruvo_java_nativeJNI.ContactlessMifareKey_getValidityStartDate(swigCPtr, this);
  }

  public void setValidityEndDate(String validityEndDate) {
    ruvo_java_nativeJNI.ContactlessMifareKey_setValidityEndDate(swigCPtr, this, validityEndDate);
  }

  public String getValidityEndDate() {
    return ruvo_java_nativeJNI.ContactlessMifareKey_getValidityEndDate(swigCPtr, this);
  }

  public void setVersion(long version) {
    ruvo_java_nativeJNI.ContactlessMifareKey_setVersion(swigCPtr, this, version);
  }

  public long getVersion() {
    return ruvo_java_nativeJNI.ContactlessMifareKey_getVersion(swigCPtr, this);
  }
}
