package velkor.ruvo.api;

/** Proxy of an AES key entry, a plain value held by a native key. */
public class AesKey {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected AesKey(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public AesKey() {
    this(ruvo_java_nativeJNI.new_AesKey__SWIG_0(), true);
  }

  public AesKey(long keyId, byte[] keyValue, String validityStartDate, String validityEndDate, long version) {
    this(ruvo_java_nativeJNI.new_AesKey__SWIG_1(keyId, keyValue, validityStartDate, validityEndDate, version), true);
  }

  public static long getCPtr(AesKey obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public void setKeyId(long keyId) {
    ruvo_java_nativeJNI.AesKey_setKeyId(swigCPtr, this, keyId);
  }

  public long getKeyId() {
    return ruvo_java_nativeJNI.AesKey_getKeyId(swigCPtr, this);
  }

  public void setKeyValue(byte[] keyValue) {
    ruvo_java_nativeJNI.AesKey_setKeyValue(swigCPtr, this, keyValue);
  }

  public byte[] getKeyValue() {
    return ruvo_java_nativeJNI.AesKey_getKeyValue(swigCPtr, this);
  }

  public void setValidityStartDate(String validityStartDate) {
    ruvo_java_nativeJNI.AesKey_setValidityStartDate(swigCPtr, this, validityStartDate);
  }

  public String getValidityStartDate() {
    return ruvo_java_nativeJNI.AesKey_getValidityStartDate(swigCPtr, this);
  }

  public void setValidityEndDate(String validityEndDate) {
    ruvo_java_nativeJNI.AesKey_setValidityEndDate(swigCPtr, this, validityEndDate);
  }

  public String getValidityEndDate() {
    return ruvo_java_nativeJNI.AesKey_getValidityEndDate(swigCPtr, this);
  }

  public void setVersion(long version) {
    ruvo_java_nativeJNI.AesKey_setVersion(swigCPtr, this, version);
  }

  public long getVersion() {
    return ruvo_java_nativeJNI.AesKey_getVersion(swigCPtr, this);
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_AesKey(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
