package velkor.ruvo.api;

/** Variant without the (message, identifier, code) constructor. */
public class CommandException extends TerminalException {
  public CommandException(String message) {
    super(message, "", 0);
  }
}
