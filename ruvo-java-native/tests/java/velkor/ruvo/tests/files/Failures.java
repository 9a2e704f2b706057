package velkor.ruvo.tests.files;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.testing.Sim;

/** Arms a core fault and checks the Java exception it becomes. */
final class Failures {
  private Failures() {
  }

  /** The next call of `operation` fails with a Database_exception, seen as its Java class. */
  static void expectDatabaseFailure(String operation, Executable call) {
    Sim.armFault(operation, "Database_exception", "failed " + operation, "dev-9", 3);
    TerminalException e = assertThrows(velkor.ruvo.api.DatabaseException.class, call);
    assertEquals("failed " + operation, e.getMessage());
    assertEquals("dev-9", e.getIdentifier());
    assertEquals(3, e.getErrorCode());
  }

  /** The next call of `operation` runs out of memory, seen as a RuntimeException. */
  static void expectAllocationFailure(String operation, Executable call) {
    Sim.armFault(operation, "std::bad_alloc", "", "", 0);
    RuntimeException e = assertThrows(RuntimeException.class, call);
    assertEquals(RuntimeException.class, e.getClass());
    assertEquals("std::bad_alloc", e.getMessage());
  }

  /** Asserts that `call` raises a NullPointerException with exactly `text`. */
  static void expectNull(String text, Executable call) {
    NullPointerException e = assertThrows(NullPointerException.class, call);
    assertEquals(text, e.getMessage());
  }
}
