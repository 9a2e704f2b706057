package velkor.ruvo.api;

public class TerminalProtocolException extends TerminalException {
  public TerminalProtocolException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
