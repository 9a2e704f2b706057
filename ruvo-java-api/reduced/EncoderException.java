package velkor.ruvo.api;

/** Variant whose constructor fails. */
public class EncoderException extends TerminalException {
  public EncoderException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
    throw new IllegalStateException("constructor failure");
  }
}
