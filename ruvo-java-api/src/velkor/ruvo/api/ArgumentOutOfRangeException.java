package velkor.ruvo.api;

public class ArgumentOutOfRangeException extends ArgumentException {
  public ArgumentOutOfRangeException(String message) {
    super(message);
  }
}
