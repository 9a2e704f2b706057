package velkor.ruvo.testing;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.TerminalException;

/** Checks shared by the tests: refusals of null arguments, and core faults seen from Java. */
public final class Expect {
  private Expect() {
  }

  /** `call` raises a NullPointerException with exactly `text`. */
  public static void nullPointer(String text, Executable call) {
    NullPointerException e = assertThrows(NullPointerException.class, call);
    assertEquals(text, e.getMessage());
  }

  /**
   * The next call of `operation` throws `coreClass`; `call` must raise exactly `javaClass` with the
   * core's message (and, for terminal errors, its identifier and error code).
   */
  public static void coreFault(String operation, String coreClass, Class<? extends Throwable> javaClass,
      Executable call) {
    Sim.armFault(operation, coreClass, "failed " + operation, "dev-7", 5);
    Throwable e = assertThrows(javaClass, call);
    assertEquals(javaClass, e.getClass());
    assertEquals("failed " + operation, e.getMessage());
    if (e instanceof TerminalException) {
      assertEquals("dev-7", ((TerminalException) e).getIdentifier());
      assertEquals(5, ((TerminalException) e).getErrorCode());
    }
  }

  /** The next call of `operation` runs out of memory: a plain RuntimeException with its text. */
  public static void allocationFailure(String operation, Executable call) {
    Sim.armFault(operation, "std::bad_alloc", "", "", 0);
    RuntimeException e = assertThrows(RuntimeException.class, call);
    assertEquals(RuntimeException.class, e.getClass());
    assertEquals("std::bad_alloc", e.getMessage());
  }
}
