package velkor.ruvo.api;

/** A message handed to an event handler; borrowed for the duration of the callback. */
public class ProgressMessage {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  public ProgressMessage(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(ProgressMessage obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }
}
