package velkor.ruvo.api;

public class NotConnectedException extends CommunicationException {
  public NotConnectedException(String message) {
    super(message);
  }
}
