package velkor.ruvo.api;

public class ArgumentException extends RUVOException {
  public ArgumentException(String message) {
    super(message);
  }
}
