package velkor.ruvo.api;

/** Proxy of the key of USB scripts, a plain value held by a native key. */
public class UsbScriptKey {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected UsbScriptKey(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public UsbScriptKey() {
    this(ruvo_java_nativeJNI.new_UsbScriptKey__SWIG_0(), true);
  }

  public UsbScriptKey(byte[] key) {
    this(ruvo_java_nativeJNI.new_UsbScriptKey__SWIG_1(key), true);
  }

  public static long getCPtr(UsbScriptKey obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_UsbScriptKey(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public void setKey(byte[] key) {
    ruvo_java_nativeJNI.UsbScriptKey_setKey(swigCPtr, this, key);
  }

  public byte[] getKey() {
    return ruvo_java_nativeJNI.UsbScriptKey_getKey(swigCPtr, this);
  }
}
