package velkor.ruvo.api;

public class TerminalLogsException extends TerminalException {
  public TerminalLogsException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
