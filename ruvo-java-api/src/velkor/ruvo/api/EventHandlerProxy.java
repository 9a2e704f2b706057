package velkor.ruvo.api;

/**
 * What every event-handler class shares: the native handler it stands for, and who keeps whom
 * alive. While Java owns the native handler, the native side holds this object weakly.
 */
public abstract class EventHandlerProxy {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected EventHandlerProxy(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  protected final long cPtr() {
    return swigCPtr;
  }

  /** Frees the native handler. */
  protected abstract void deleteNative(long cPtr);

  /** Makes the native side hold this object weakly (take) or strongly (release). */
  protected abstract void changeOwnership(long cPtr, boolean take);

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        deleteNative(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** Called by the native side when the native handler goes away. */
  protected void swigDirectorDisconnect() {
    swigCMemOwn = false;
    delete();
  }

  public void swigReleaseOwnership() {
    swigCMemOwn = false;
    changeOwnership(swigCPtr, false);
  }

  public void swigTakeOwnership() {
    swigCMemOwn = true;
    changeOwnership(swigCPtr, true);
  }
}
