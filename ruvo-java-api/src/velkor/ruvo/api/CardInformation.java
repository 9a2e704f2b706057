package velkor.ruvo.api;

/** Proxy of what the encoder reports of a card of any kind; its handle is a shared-pointer holder. */
public class CardInformation {
  private transient long swigCPtr;
  private transient boolean swigCMemOwn;

  public CardInformation(long cPtr, boolean cMemoryOwn) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  public static long getCPtr(CardInformation obj) {
    return (obj == null) ? 0 : obj.swigCPtr;
  }

  public synchronized void delete() {
    if (swigCPtr != 0) {
      if (swigCMemOwn) {
        swigCMemOwn = false;
        ruvo_java_nativeJNI.delete_CardInformation(swigCPtr);
      }
      swigCPtr = 0;
    }
  }

  /** The kind of card, as its value. */
  public int getCardType() {
    return ruvo_java_nativeJNI.CardInformation_getCardType(swigCPtr, this);
  }
}
