package velkor.ruvo.api;

/** A message handed to a biometry handler; borrowed for the duration of the callback. */
public class BiometryMessage {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  public BiometryMessage(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(BiometryMessage obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_BiometryMessage(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
