package velkor.ruvo.tests.database;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** Arms core faults and checks what Java sees of them. */
final class Faults {
  private Faults() {
  }

  /** A core exception class and the Java exception it becomes. */
  record Fault(String coreClass, Class<? extends Throwable> javaClass) {
    boolean carriesIdentifier() {
      return TerminalException.class.isAssignableFrom(javaClass);
    }
  }

  static final Fault DATABASE = new Fault("Database_exception", velkor.ruvo.api.DatabaseException.class);
  static final Fault BIOMETRIC = new Fault("Biometric_exception", velkor.ruvo.api.BiometricException.class);
  static final Fault ARGUMENT = new Fault("Argument_exception", velkor.ruvo.api.ArgumentException.class);
  static final Fault OUT_OF_RANGE =
      new Fault("Argument_out_of_range_exception", velkor.ruvo.api.ArgumentOutOfRangeException.class);
  static final Fault MEMORY = new Fault("Out_of_memory_exception", velkor.ruvo.api.OutOfMemoryException.class);
  static final Fault ALLOCATION = new Fault("std::bad_alloc", RuntimeException.class);
  static final Fault UNKNOWN = new Fault("non_standard", RuntimeException.class);

  static void arm(String operation, Fault fault) {
    Sim.armFault(operation, fault.coreClass(), "failed " + operation, "dev-7", 5);
  }

  /** The Java exception of `fault`, with the texts the core gave it. */
  static void check(String operation, Fault fault, Throwable thrown) {
    assertNotNull(thrown, operation + " raised nothing");
    assertEquals(fault.javaClass(), thrown.getClass(), operation);
    if (fault.coreClass().equals("std::bad_alloc")) {
      assertEquals("std::bad_alloc", thrown.getMessage());
    } else if (fault.coreClass().equals("non_standard")) {
      assertEquals("Unknown exception", thrown.getMessage());
    } else {
      assertEquals("failed " + operation, thrown.getMessage());
      assertInstanceOf(RUVOException.class, thrown);
    }
    if (fault.carriesIdentifier()) {
      assertEquals("dev-7", ((TerminalException) thrown).getIdentifier());
      assertEquals(5, ((TerminalException) thrown).getErrorCode());
    }
  }

  /** The next call of `operation` throws `fault`; `call` must raise its Java exception. */
  static void expect(String operation, Fault fault, Executable call) {
    arm(operation, fault);
    check(operation, fault, assertThrows(Throwable.class, call));
  }

  /**
   * The same through SimServices.callBinding, which also shows the value the native returned
   * with the exception pending: it must be `nullValue`.
   */
  static void expectReturning(Object nullValue, String operation, Fault fault, String nativeName, String shape,
      Object... args) {
    arm(operation, fault);
    Object[] outcome = SimServices.callBinding(nativeName, shape, args);
    check(operation, fault, (Throwable) outcome[1]);
    assertEquals(nullValue, outcome[0], nativeName + " after a failure");
  }

  /** Calls an export directly: {the value it returned, the exception it left (cleared)}. */
  static Object[] call(String nativeName, String shape, Object... args) {
    return SimServices.callBinding(nativeName, shape, args);
  }

  /** Asserts that `call` raises a NullPointerException with exactly `text`. */
  static void expectNull(String text, Executable call) {
    NullPointerException e = assertThrows(NullPointerException.class, call);
    assertEquals(text, e.getMessage());
  }
}
