package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.testing.Sim;

/** Arms core faults and checks the Java exceptions they become; checks null-argument refusals. */
final class Expect {
  private Expect() {
  }

  /** The next call of `operation` fails with a device error, seen as its Java class. */
  static void terminalFault(String operation, String coreClass, Class<? extends TerminalException> javaClass,
      Executable call) {
    Sim.armFault(operation, coreClass, "failed " + operation, "term-7", 4);
    TerminalException e = assertThrows(javaClass, call);
    assertEquals(javaClass, e.getClass());
    assertEquals("failed " + operation, e.getMessage());
    assertEquals("term-7", e.getIdentifier());
    assertEquals(4, e.getErrorCode());
  }

  /** The next call of `operation` fails with a library error, seen as its Java class. */
  static void libraryFault(String operation, String coreClass, Class<? extends RUVOException> javaClass,
      Executable call) {
    Sim.armFault(operation, coreClass, "refused by " + operation, "", 0);
    RUVOException e = assertThrows(javaClass, call);
    assertEquals(javaClass, e.getClass());
    assertEquals("refused by " + operation, e.getMessage());
  }

  /** The next call of `operation` runs out of memory, seen as a plain RuntimeException. */
  static void allocationFailure(String operation, Executable call) {
    Sim.armFault(operation, "std::bad_alloc", "", "", 0);
    RuntimeException e = assertThrows(RuntimeException.class, call);
    assertEquals(RuntimeException.class, e.getClass());
    assertEquals("std::bad_alloc", e.getMessage());
  }

  /** `call` raises a NullPointerException with exactly `text`. */
  static void nullPointer(String text, Executable call) {
    NullPointerException e = assertThrows(NullPointerException.class, call);
    assertEquals(text, e.getMessage());
  }
}
