package velkor.ruvo.api;

public class RUVORuntimeException extends RUVOException {
  public RUVORuntimeException(String message) {
    super(message);
  }
}
