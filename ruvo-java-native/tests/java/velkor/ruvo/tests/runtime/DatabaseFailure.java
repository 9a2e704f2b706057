package velkor.ruvo.tests.runtime;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.TerminalException;

/** Checks of the three values a terminal exception carries. */
final class DatabaseFailure {
  private DatabaseFailure() {
  }

  static void expect(Executable call, String message, String identifier, int code) {
    DatabaseException e = assertThrows(DatabaseException.class, call);
    check(e, message, identifier, code);
  }

  static void expectTerminal(Executable call, String message, String identifier, int code) {
    TerminalException e = assertThrows(TerminalException.class, call);
    assertEquals(TerminalException.class, e.getClass());
    check(e, message, identifier, code);
  }

  private static void check(TerminalException e, String message, String identifier, int code) {
    assertEquals(message, e.getMessage());
    assertEquals(identifier, e.getIdentifier());
    assertEquals(code, e.getErrorCode());
  }
}
