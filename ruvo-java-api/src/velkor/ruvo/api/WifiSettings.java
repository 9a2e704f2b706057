package velkor.ruvo.api;

/** One Wi-Fi network, held by native Wi-Fi settings. */
public class WifiSettings {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected WifiSettings(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public WifiSettings() {
    this(ruvo_java_nativeJNI.new_WifiSettings__SWIG_0(), true);
  }

  public WifiSettings(String ssid, String bssid, long frequency, long signalLevel, WifiEncryptionType encryptionType,
      String password, long wepKeyIndex) {
    this(ruvo_java_nativeJNI.new_WifiSettings__SWIG_1(ssid, bssid, frequency, signalLevel,
        encryptionType.swigValue(), password, wepKeyIndex), true);
  }

  public static long getCPtr(WifiSettings obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_WifiSettings(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public String getSSID() {
    return ruvo_java_nativeJNI.WifiSettings_getSSID(swigCPtr, this);
  }

  public void setSSID(String ssid) {
    ruvo_java_nativeJNI.WifiSettings_setSSID(swigCPtr, this, ssid);
  }

  public String getBSSID() {
    return ruvo_java_nativeJNI.WifiSettings_getBSSID(swigCPtr, this);
  }

  public void setBSSID(String bssid) {
    ruvo_java_nativeJNI.WifiSettings_setBSSID(swigCPtr, this, bssid);
  }

  public long getFrequency() {
    return ruvo_java_nativeJNI.WifiSettings_getFrequency(swigCPtr, this);
  }

  public void setFrequency(long frequency) {
    ruvo_java_nativeJNI.WifiSettings_setFrequency(swigCPtr, this, frequency);
  }

  public long getSignalLevel() {
    return ruvo_java_nativeJNI.WifiSettings_getSignalLevel(swigCPtr, this);
  }

  public void setSignalLevel(long level) {
    ruvo_java_nativeJNI.WifiSettings_setSignalLevel(swigCPtr, this, level);
  }

  public WifiEncryptionType getEncryptionType() {
    return WifiEncryptionType.swigToEnum(ruvo_java_nativeJNI.WifiSettings_getEncryptionType(swigCPtr, this));
  }

  public void setEncryptionType(WifiEncryptionType type) {
    ruvo_java_nativeJNI.WifiSettings_setEncryptionType(swigCPtr, this, type.swigValue());
  }

  public String getPassword() {
    return ruvo_java_nativeJNI.WifiSettings_getPassword(swigCPtr, this);
  }

  public void setPassword(String password) {
    ruvo_java_nativeJNI.WifiSettings_setPassword(swigCPtr, this, password);
  }

  public long getWepKeyIndex() {
    return ruvo_java_nativeJNI.WifiSettings_getWepKeyIndex(swigCPtr, this);
  }

  public void setWepKeyIndex(long index) {
    ruvo_java_nativeJNI.WifiSettings_setWepKeyIndex(swigCPtr, this, index);
  }
}
