package velkor.ruvo.api;

/** Proxy of one iCLASS key entry, a plain value held by a native key. */
public class ContactlessIclassKey {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected ContactlessIclassKey(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public ContactlessIclassKey() {
    this(ruvo_java_nativeJNI.new_ContactlessIclassKey__SWIG_0(), true);
  }

  public ContactlessIclassKey(long pageIndex, byte[] key1, byte[] key2, String validityStartDate, String validityEndDate, long version) {
    this(ruvo_java_nativeJNI.new_ContactlessIclassKey__SWIG_1(pageIndex, key1, key2, validityStartDate, validityEndDate, version), true);
  }

  public static long getCPtr(ContactlessIclassKey obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_ContactlessIclassKey(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public void setPageIndex(long pageIndex) {
    ruvo_java_nativeJNI.ContactlessIclassKey_setPageIndex(swigCPtr, this, pageIndex);
  }

  public long getPageIndex() {
    return ruvo_java_nativeJNI.ContactlessIclassKey_getPageIndex(swigCPtr, this);
  }

  public void setKey1(byte[] key1) {
    ruvo_java_nativeJNI.ContactlessIclassKey_setKey1(swigCPtr, this, key1);
  }

  public byte[] getKey1() {
    return ruvo_java_nativeJNI.ContactlessIclassKey_getKey1(swigCPtr, this);
  }

  public void setKey2(byte[] key2) {
    ruvo_java_nativeJNI.ContactlessIclassKey_setKey2(swigCPtr, this, key2);
  }

  public byte[] getKey2() {
    return ruvo_java_nativeJNI.ContactlessIclassKey_getKey2(swigCPtr, this);
  }

  public void setValidityStartDate(String validityStartDate) {
    ruvo_java_nativeJNI.ContactlessIclassKey_setValidityStartDate(swigCPtr, this, validityStartDate);
  }

  public String getValidityStartDate() {
    return ruvo_java_nativeJNI.ContactlessIclassKey_getValidityStartDate(swigCPtr, this);
  }

  public void setValidityEndDate(String validityEndDate) {
    ruvo_java_nativeJNI.ContactlessIclassKey_setValidityEndDate(swigCPtr, this, validityEndDate);
  }

  public String getValidityEndDate() {
    return ruvo_java_nativeJNI.ContactlessIclassKey_getValidityEndDate(swigCPtr, this);
  }

  public void setVersion(long version) {
    ruvo_java_nativeJNI.ContactlessIclassKey_setVersion(swigCPtr, this, version);
  }

  public long getVersion() {
    return ruvo_java_nativeJNI.ContactlessIclassKey_getVersion(swigCPtr, this);
  }
}
