package velkor.ruvo.api;

/** Proxy of one file of a DESFire application, a plain value held by a native file. */
public class DesfireFile {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected DesfireFile(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public DesfireFile() {
    this(ruvo_java_nativeJNI.new_DesfireFile__SWIG_0(), true);
  }

  public DesfireFile(long identifier, ContactlessDesfireFileSecurity communicationSettings,
      ContactlessDesfireAppKeyNumber read, ContactlessDesfireAppKeyNumber write,
      ContactlessDesfireAppKeyNumber readWrite, ContactlessDesfireAppKeyNumber change) {
    this(ruvo_java_nativeJNI.new_DesfireFile__SWIG_1(identifier, communicationSettings.swigValue(), read.swigValue(),
        write.swigValue(), readWrite.swigValue(), change.swigValue()), true);
  }

  public DesfireFile(long identifier, ContactlessDesfireFileSecurity communicationSettings,
      ContactlessDesfireAppKeyNumber read, ContactlessDesfireAppKeyNumber write,
      ContactlessDesfireAppKeyNumber readWrite, ContactlessDesfireAppKeyNumber change, byte[] data) {
    this(ruvo_java_nativeJNI.new_DesfireFile__SWIG_2(identifier, communicationSettings.swigValue(), read.swigValue(),
        write.swigValue(), readWrite.swigValue(), change.swigValue(), data), true);
  }

  public static long getCPtr(DesfireFile obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_DesfireFile(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public long getIdentifier() {
    return ruvo_java_nativeJNI.DesfireFile_getIdentifier(swigCPtr, this);
  }

  public ContactlessDesfireFileSecurity getCommunicationSettings() {
    return ContactlessDesfireFileSecurity.swigToEnum(ruvo_java_nativeJNI.DesfireFile_getCommunicationSettings(swigCPtr, this));
  }

  public ContactlessDesfireAppKeyNumber getAccessRights(int kind) {
    return ContactlessDesfireAppKeyNumber.swigToEnum(ruvo_java_nativeJNI.DesfireFile_getAccessRights(swigCPtr, this, kind));
  }

  public byte[] getData() {
    return ruvo_java_nativeJNI.DesfireFile_getData(swigCPtr, this);
  }
}
