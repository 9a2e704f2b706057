package velkor.ruvo.api;

/** A message handed to an event handler; borrowed for the duration of the callback. */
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
}
