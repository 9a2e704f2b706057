package velkor.ruvo.api;

public class OperationNotSupportedException extends TerminalException {
  public OperationNotSupportedException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
