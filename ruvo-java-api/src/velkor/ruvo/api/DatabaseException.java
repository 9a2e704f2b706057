package velkor.ruvo.api;

public class DatabaseException extends TerminalException {
  public DatabaseException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
