package velkor.ruvo.api;

public class SecurityException extends TerminalException {
  public SecurityException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
