package velkor.ruvo.api;

public class CommunicationException extends RUVOException {
  public CommunicationException(String message) {
    super(message);
  }
}
