package velkor.ruvo.api;

public class OutOfMemoryException extends RUVOException {
  public OutOfMemoryException(String message) {
    super(message);
  }
}
