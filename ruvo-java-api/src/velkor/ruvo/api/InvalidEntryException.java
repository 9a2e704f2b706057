package velkor.ruvo.api;

public class InvalidEntryException extends TerminalException {
  public InvalidEntryException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
