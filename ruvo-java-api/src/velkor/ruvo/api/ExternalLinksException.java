package velkor.ruvo.api;

public class ExternalLinksException extends TerminalException {
  public ExternalLinksException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
