package velkor.ruvo.api;

public class ArgumentNullException extends ArgumentException {
  public ArgumentNullException(String message) {
    super(message);
  }
}
