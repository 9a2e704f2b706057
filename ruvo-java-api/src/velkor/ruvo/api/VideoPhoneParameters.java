package velkor.ruvo.api;

/** One video-phone entry, held by a native entry. */
public class VideoPhoneParameters {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected VideoPhoneParameters(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public VideoPhoneParameters() {
    this(ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_0(), true);
  }

  public VideoPhoneParameters(String profileName, String ipAddress, long portNumber) {
    this(ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1(profileName, ipAddress, portNumber), true);
  }

  public static long getCPtr(VideoPhoneParameters obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_VideoPhoneParameters(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public String getProfileName() {
    return ruvo_java_nativeJNI.VideoPhoneParameters_getProfileName(swigCPtr, this);
  }

  public void setProfileName(String name) {
    ruvo_java_nativeJNI.VideoPhoneParameters_setProfileName(swigCPtr, this, name);
  }

  public String getIpAddress() {
    return ruvo_java_nativeJNI.VideoPhoneParameters_getIpAddress(swigCPtr, this);
  }

  public void setIpAddress(String address) {
    ruvo_java_nativeJNI.VideoPhoneParameters_setIpAddress(swigCPtr, this, address);
  }

  /** The port, an unsigned 32-bit number. */
  public long getPortNumber() {
    return ruvo_java_nativeJNI.VideoPhoneParameters_getPortNumber(swigCPtr, this);
  }

  public void setPortNumber(long port) {
    ruvo_java_nativeJNI.VideoPhoneParameters_setPortNumber(swigCPtr, this, port);
  }
}
