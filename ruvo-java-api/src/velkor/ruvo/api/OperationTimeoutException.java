package velkor.ruvo.api;

public class OperationTimeoutException extends TerminalException {
  public OperationTimeoutException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
