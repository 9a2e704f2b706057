package velkor.ruvo.api;

/** An authorized IP address range, held by a native range. */
public class IpRange {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected IpRange(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public IpRange() {
    this(ruvo_java_nativeJNI.new_IpRange__SWIG_0(), true);
  }

  public IpRange(String startIp, String endIp) {
    this(ruvo_java_nativeJNI.new_IpRange__SWIG_1(startIp, endIp), true);
  }

  public static long getCPtr(IpRange obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_IpRange(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public String getStartIp() {
    return ruvo_java_nativeJNI.IpRange_getStartIp(swigCPtr, this);
  }

  public void setStartIp(String startIp) {
    ruvo_java_nativeJNI.IpRange_setStartIp(swigCPtr, this, startIp);
  }

  public String getEndIp() {
    return ruvo_java_nativeJNI.IpRange_getEndIp(swigCPtr, this);
  }

  public void setEndIp(String endIp) {
    ruvo_java_nativeJNI.IpRange_setEndIp(swigCPtr, this, endIp);
  }
}
