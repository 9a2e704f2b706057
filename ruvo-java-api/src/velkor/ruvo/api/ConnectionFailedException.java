package velkor.ruvo.api;

public class ConnectionFailedException extends CommunicationException {
  public ConnectionFailedException(String message) {
    super(message);
  }
}
