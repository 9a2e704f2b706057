package velkor.ruvo.api;

/** Base class of Java handlers for this event: subclass it and override OnQualityEvent. */
public class QualityEventHandler extends EventHandlerProxy {
  protected QualityEventHandler(long cPtr, boolean cMemoryOwn) {
    super(cPtr, cMemoryOwn);
  }

  public QualityEventHandler() {
    this(ruvo_java_nativeJNI.new_QualityEventHandler(), true);
    ruvo_java_nativeJNI.QualityEventHandler_director_connect(this, cPtr(), true, true);
  }

  public static long getCPtr(QualityEventHandler obj) {
    return (obj == null) ? 0 : obj.cPtr();
  }

  @Override
  protected void deleteNative(long cPtr) {
    ruvo_java_nativeJNI.delete_QualityEventHandler(cPtr);
  }

  @Override
  protected void changeOwnership(long cPtr, boolean take) {
    ruvo_java_nativeJNI.QualityEventHandler_change_ownership(this, cPtr, take);
  }

  public void OnQualityEvent(int quality) {
    if (getClass() == QualityEventHandler.class) {
      ruvo_java_nativeJNI.QualityEventHandler_OnQualityEvent(cPtr(), this, quality);
    } else {
      ruvo_java_nativeJNI.QualityEventHandler_OnQualityEventSwigExplicitQualityEventHandler(cPtr(), this, quality);
    }
  }
}
