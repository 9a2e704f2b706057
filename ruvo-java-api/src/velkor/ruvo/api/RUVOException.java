package velkor.ruvo.api;

/** Base of every exception the core library reports. */
public class RUVOException extends RuntimeException {
  public RUVOException(String message) {
    super(message);
  }
}
