package velkor.ruvo.api;

public class OTPException extends TerminalException {
  public OTPException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
