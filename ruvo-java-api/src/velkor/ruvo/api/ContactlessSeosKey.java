package velkor.ruvo.api;

/** Proxy of a SEOS key entry, a plain value held by a native key. */
public class ContactlessSeosKey {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected ContactlessSeosKey(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public ContactlessSeosKey() {
    this(ruvo_java_nativeJNI.new_ContactlessSeosKey__SWIG_0(), true);
  }

  public ContactlessSeosKey(ContactlessCipherAlgo cipherAlgo, long keyId, byte[] keyValue, String validityStartDate,
      String validityEndDate) {
    this(ruvo_java_nativeJNI.new_ContactlessSeosKey__SWIG_1(cipherAlgo.swigValue(), keyId, keyValue,
        validityStartDate, validityEndDate), true);
  }

  public static long getCPtr(ContactlessSeosKey obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_ContactlessSeosKey(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
