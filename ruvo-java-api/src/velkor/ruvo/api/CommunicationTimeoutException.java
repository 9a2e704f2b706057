package velkor.ruvo.api;

public class CommunicationTimeoutException extends CommunicationException {
  public CommunicationTimeoutException(String message) {
    super(message);
  }
}
