package velkor.ruvo.api;

public class CommandException extends TerminalException {
  public CommandException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
