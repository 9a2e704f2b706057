package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnEnrollmentEvent. */
public class EnrollmentEventHandler extends EventHandlerProxy {
  protected EnrollmentEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public EnrollmentEventHandler() {
    this(ruvo_java_nativeJNI.new_EnrollmentEventHandler(), true);
    ruvo_java_nativeJNI.EnrollmentEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(EnrollmentEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_EnrollmentEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.EnrollmentEventHandler_change_ownership(this, cPtr, take);
  }

  public void OnEnrollmentEvent(int step, int totalSteps) {
    if (getClass() == EnrollmentEventHandler.class) {
      ruvo_java_nativeJNI.EnrollmentEventHandler_OnEnrollmentEvent(cPtr(), this, step, totalSteps);
    } else {
      ruvo_java_nativeJNI.EnrollmentEventHandler_OnEnrollmentEventSwigExplicitEnrollmentEventHandler(cPtr(), this, step, totalSteps);
    }
  }
}
