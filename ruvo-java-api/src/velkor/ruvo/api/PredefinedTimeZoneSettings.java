package velkor.ruvo.api;

/**
 * Proxy of a predefined time zone. It holds its own holder, and its base part holds a second
 * holder of the same object made by the upcast, so the TimeZoneSettings natives reach it too.
 */
public class PredefinedTimeZoneSettings extends TimeZoneSettings {
  private transient long swigCPtr;
  private transient boolean swigCMemOwnDerived;

  public PredefinedTimeZoneSettings(long cPtr, boolean cMemoryOwn) {
    super(ruvo_java_nativeJNI.PredefinedTimeZoneSettings_SWIGSmartPtrUpcast(cPtr), true);
    swigCMemOwnDerived = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public PredefinedTimeZoneSettings() {
    this(ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings(), true);
  }

  public static long getCPtr(PredefinedTimeZoneSettings obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  @Override
  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwnDerived) {
        swigCMemOwnDerived = false;
        ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(swigCPtr);
      }
      swigCPtr = 0;
    }
    super.delete();
  }
}
