package velkor.ruvo.api;

public class FileNotFoundException extends TerminalException {
  public FileNotFoundException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
