package velkor.ruvo.api;

/**
 * A commit report: borrowed for the duration of a callback, or owned when a terminal's commit
 * returns it.
 */
public class CommitMessage {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  public CommitMessage(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(CommitMessage obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_CommitMessage(swigCPtr);
      }
      swigCPtr = 0;
    }
  }
}
