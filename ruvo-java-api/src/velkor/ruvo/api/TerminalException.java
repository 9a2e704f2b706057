package velkor.ruvo.api;

/** An error reported by the terminal: message, the terminal's identifier and an error code. */
public class TerminalException extends RUVOException {
  private final String identifier;
  private final int errorCode;

  public TerminalException(String message, String identifier, int errorCode) {
    super(message);
    this.identifier = identifier;
    this.errorCode = errorCode;
  }

  public String getIdentifier() {
    return identifier;
  }

  public int getErrorCode() {
    return errorCode;
  }
}
