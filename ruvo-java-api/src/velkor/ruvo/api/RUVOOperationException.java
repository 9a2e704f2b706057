package velkor.ruvo.api;

public class RUVOOperationException extends RUVOException {
  public RUVOOperationException(String message) {
    super(message);
  }
}
