package velkor.ruvo.api;

/**
 * Proxy of a custom time zone. It holds its own holder, and its base part holds a second
 * holder of the same object made by the upcast, so the TimeZoneSettings natives reach it too.
 */
public class CustomTimeZoneSettings extends TimeZoneSettings {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public CustomTimeZoneSettings(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.CustomTimeZoneSettings_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public CustomTimeZoneSettings() {
    this(ruvo_java_nativeJNI.new_CustomTimeZoneSettings(), true);
  }

  public static long getCPtr(CustomTimeZoneSettings obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }
}
