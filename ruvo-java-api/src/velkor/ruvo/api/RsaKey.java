package velkor.ruvo.api;

/** Proxy of an RSA key, a plain value held by a native key. */
public class RsaKey {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected RsaKey(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public RsaKey() {
    this(ruvo_java_nativeJNI.new_RsaKey__SWIG_0(), true);
  }

  public RsaKey(long index, byte[] privateExponent, byte[] publicExponent, byte[] modulo, String validityStartDate, String validityEndDate, long version) {
    this(ruvo_java_nativeJNI.new_RsaKey__SWIG_1(index, privateExponent, publicExponent, modulo, validityStartDate, validityEndDate, version), true);
  }

  public static long getCPtr(RsaKey obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_RsaKey(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public void setIndex(long index) {
    ruvo_java_nativeJNI.RsaKey_setIndex(swigCPtr, this, index);
  }

  public long getIndex() {
    return ruvo_java_nativeJNI.RsaKey_getIndex(swigCPtr, this);
  }

  public void setPrivateExponent(byte[] privateExponent) {
    ruvo_java_nativeJNI.RsaKey_setPrivateExponent(swigCPtr, this, privateExponent);
  }

  public byte[] getPrivateExponent() {
    return ruvo_java_nativeJNI.RsaKey_getPrivateExponent(swigCPtr, this);
  }

  public void setPublicExponent(byte[] publicExponent) {
    ruvo_java_nativeJNI.RsaKey_setPublicExponent(swigCPtr, this, publicExponent);
  }

  public byte[] getPublicExponent() {
    return ruvo_java_nativeJNI.RsaKey_getPublicExponent(swigCPtr, this);
  }

  public void setModulo(byte[] modulo) {
    ruvo_java_nativeJNI.RsaKey_setModulo(swigCPtr, this, modulo);
  }

  public byte[] getModulo() {
    return ruvo_java_nativeJNI.RsaKey_getModulo(swigCPtr, this);
  }

  public void setValidityStartDate(String validityStartDate) {
    ruvo_java_nativeJNI.RsaKey_setValidityStartDate(swigCPtr, this, validityStartDate);
  }

  public String getValidityStartDate() {
    return ruvo_java_nativeJNI.RsaKey_getValidityStartDate(swigCPtr, this);
  }

  public void setValidityEndDate(String validityEndDate) {
    ruvo_java_nativeJNI.RsaKey_setValidityEndDate(swigCPtr, this, validityEndDate);
  }

  public String getValidityEndDate() {
    return ruvo_java_nativeJNI.RsaKey_getValidityEndDate(swigCPtr, this);
  }

  public void setVersion(long version) {
    ruvo_java_nativeJNI.RsaKey_setVersion(swigCPtr, this, version);
  }

  public long getVersion() {
    return ruvo_java_nativeJNI.RsaKey_getVersion(swigCPtr, this);
  }
}
