package velkor.ruvo.api;

public class FileAlreadyExistsException extends TerminalException {
  public FileAlreadyExistsException(String message, String identifier, int errorCode) {
    super(message, identifier, errorCode);
  }
}
