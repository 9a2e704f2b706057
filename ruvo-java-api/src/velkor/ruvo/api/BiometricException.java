package velkor.ruvo.api;

public class BiometricException extends TerminalException {
  public BiometricException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
