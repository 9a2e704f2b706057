package velkor.ruvo.api;

public class EncoderException extends TerminalException {
  public EncoderException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
