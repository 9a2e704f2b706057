package velkor.ruvo.api;

/** A job-code category: an identifier, a title and its codes, held by a native category. */
public class JobcodeCategory {
  private transient long swigCPtr;
  protected transient boolean swigCMemOwn;

  protected JobcodeCategory(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public JobcodeCategory() {
    this(ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_0(), true);
  }

  public JobcodeCategory(long id, String title, int[] codes) {
    this(ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(id, title, codes), true);
  }

  public static long getCPtr(JobcodeCategory obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_JobcodeCategory(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  public long getId() {
    return ruvo_java_nativeJNI.JobcodeCategory_getId(swigCPtr, this);
  }

  public void setId(long id) {
    ruvo_java_nativeJNI.JobcodeCategory_setId(swigCPtr, this, id);
  }

  public String getTitle() {
    return ruvo_java_nativeJNI.JobcodeCategory_getTitle(swigCPtr, this);
  }

  public void setTitle(String title) {
    ruvo_java_nativeJNI.JobcodeCategory_setTitle(swigCPtr, this, title);
  }

  /** The codes in order; each int holds an unsigned 32-bit code. */
  public int[] getCodes() {
    return ruvo_java_nativeJNI.JobcodeCategory_getCodes(swigCPtr, this);
  }

  public void setCodes(int[] codes) {
    ruvo_java_nativeJNI.JobcodeCategory_setCodes(swigCPtr, this, codes);
  }
}
