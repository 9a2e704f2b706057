package velkor.ruvo.api;

/** Proxy of a key for Q3 contactless cards, a plain value held by a native key. */
public class ContactlessQ3Key {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected ContactlessQ3Key(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public ContactlessQ3Key() {
    this(ruvo_java_nativeJNI.new_ContactlessQ3Key__SWIG_0(), true);
  }

  public ContactlessQ3Key(byte[] key, long sectorIndex) {
    this(ruvo_java_nativeJNI.new_ContactlessQ3Key__SWIG_1(key, sectorIndex), true);
  }

  public static long getCPtr(ContactlessQ3Key obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_ContactlessQ3Key(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public void setKey(byte[] key) {
    ruvo_java_nativeJNI.ContactlessQ3Key_setKey(swigCPtr, this, key);
  }

  public byte[] getKey() {
    return ruvo_java_nativeJNI.ContactlessQ3Key_getKey(swigCPtr, this);
  }

  public void setSectorIndex(long sectorIndex) {
    ruvo_java_nativeJNI.ContactlessQ3Key_setSectorIndex(swigCPtr, this, sectorIndex);
  }

  public long getSectorIndex() {
    return ruvo_java_nativeJNI.ContactlessQ3Key_getSectorIndex(swigCPtr, this);
  }
}
