package velkor.ruvo.api;

/**
 * Proxy of a dynamic message, as the natives that read and build messages by name see it: the
 * constructor from a record identifier and a type, and the getters and setters of its content.
 */
public class DynamicMessage {
  private transient long swigCPtr;
  private transient boolean swigCMemOwn;

  public DynamicMessage(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public DynamicMessage(String recordId, DynamicMessageType type) {
    this(ruvo_java_nativeJNI.new_DynamicMessage__SWIG_1(recordId, type.swigValue()), true);
  }

  public static long getCPtr(DynamicMessage obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_DynamicMessage(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public String getRecordId() {
    return ruvo_java_nativeJNI.DynamicMessage_getRecordId(swigCPtr, this);
  }

  public DynamicMessageType getDynamicMessageType() {
    return DynamicMessageType.swigToEnum(ruvo_java_nativeJNI.DynamicMessage_getDynamicMessageType(swigCPtr, this));
  }

  public String getMessage() {
    return ruvo_java_nativeJNI.DynamicMessage_getMessage(swigCPtr, this);
  }

  public void setMessage(String message) {
    ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_0(swigCPtr, this, message);
  }

  public String getFilename() {
    return ruvo_java_nativeJNI.DynamicMessage_getFilename(swigCPtr, this);
  }

  public void setFilename(String filename) {
    ruvo_java_nativeJNI.DynamicMessage_setFilename(swigCPtr, this, filename);
  }

  /** A copy of the message's period. */
  public TimeRange getTimeRange() {
    long range = ruvo_java_nativeJNI.DynamicMessage_getTimeRange(swigCPtr, this);
    try {
      return new TimeRange(ruvo_java_nativeJNI.TimeRange_getStartTime(range, null),
          ruvo_java_nativeJNI.TimeRange_getEndTime(range, null));
    } finally {
      ruvo_java_nativeJNI.delete_TimeRange(range);
    }
  }

  public void setTimeRange(TimeRange range) {
    long copy = ruvo_java_nativeJNI.new_TimeRange__SWIG_1(range.getStartTime(), range.getEndTime());
    try {
      ruvo_java_nativeJNI.DynamicMessage_setTimeRange(swigCPtr, this, copy, null);
    } finally {
      ruvo_java_nativeJNI.delete_TimeRange(copy);
    }
  }
}
