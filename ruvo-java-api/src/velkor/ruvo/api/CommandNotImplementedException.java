package velkor.ruvo.api;

public class CommandNotImplementedException extends TerminalException {
  public CommandNotImplementedException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
