package velkor.ruvo.api;

/** Variant whose handler method takes a long, so the binding finds no OnQualityEvent(int). */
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

  public void OnQualityEvent(long quality) {
    ruvo_java_nativeJNI.QualityEventHandler_OnQualityEvent(cPtr(), this, (int) quality);
  }
}
