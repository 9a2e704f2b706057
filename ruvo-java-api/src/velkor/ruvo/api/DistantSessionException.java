package velkor.ruvo.api;

public class DistantSessionException extends TerminalException {
  public DistantSessionException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
