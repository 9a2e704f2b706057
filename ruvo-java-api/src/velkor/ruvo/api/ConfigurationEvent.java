package velkor.ruvo.api;

/** How a terminal treats one logged action, held by a native configuration event. */
public class ConfigurationEvent {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected ConfigurationEvent(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public ConfigurationEvent() {
    this(ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_0(), true);
  }

  public ConfigurationEvent(LogAction eventId, boolean enable, boolean sendToController, String clockNDataId,
      boolean triggerTTL0, boolean triggerTTL1, boolean triggerTTL2) {
    this(ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(eventId.swigValue(), enable, sendToController,
        clockNDataId, triggerTTL0, triggerTTL1, triggerTTL2), true);
  }

  public static long getCPtr(ConfigurationEvent obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_ConfigurationEvent(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public LogAction getEventId() {
    return LogAction.swigToEnum(ruvo_java_nativeJNI.ConfigurationEvent_getEventId(swigCPtr, this));
  }

  public void setEventId(LogAction eventId) {
    ruvo_java_nativeJNI.ConfigurationEvent_setEventId(swigCPtr, this, eventId.swigValue());
  }

  public boolean getEnable() {
    return ruvo_java_nativeJNI.ConfigurationEvent_getEnable(swigCPtr, this);
  }

  public void setEnable(boolean enable) {
    ruvo_java_nativeJNI.ConfigurationEvent_setEnable(swigCPtr, this, enable);
  }

  public boolean getSendToController() {
    return ruvo_java_nativeJNI.ConfigurationEvent_getSendToController(swigCPtr, this);
  }

  public void setSendToController(boolean send) {
    ruvo_java_nativeJNI.ConfigurationEvent_setSendToController(swigCPtr, this, send);
  }

  public String getClockNDataId() {
    return ruvo_java_nativeJNI.ConfigurationEvent_getClockNDataId(swigCPtr, this);
  }

  public void setClockNDataId(String id) {
    ruvo_java_nativeJNI.ConfigurationEvent_setClockNDataId(swigCPtr, this, id);
  }

  public boolean getTriggerTTL0() {
    return ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL0(swigCPtr, this);
  }

  public void setTriggerTTL0(boolean trigger) {
    ruvo_java_nativeJNI.ConfigurationEvent_setTriggerTTL0(swigCPtr, this, trigger);
  }

  public boolean getTriggerTTL1() {
    return ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL1(swigCPtr, this);
  }

  public void setTriggerTTL1(boolean trigger) {
    ruvo_java_nativeJNI.ConfigurationEvent_setTriggerTTL1(swigCPtr, this, trigger);
  }

  public boolean getTriggerTTL2() {
    return ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL2(swigCPtr, this);
  }

  public void setTriggerTTL2(boolean trigger) {
    ruvo_java_nativeJNI.ConfigurationEvent_setTriggerTTL2(swigCPtr, this, trigger);
  }

  public int getThriftNumericId() {
    return ruvo_java_nativeJNI.ConfigurationEvent_getThriftNumericId(swigCPtr, this);
  }

  public void setThriftNumericId(int id) {
    ruvo_java_nativeJNI.ConfigurationEvent_setThriftNumericId(swigCPtr, this, id);
  }
}
