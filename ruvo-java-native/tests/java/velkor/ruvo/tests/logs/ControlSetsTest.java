package velkor.ruvo.tests.logs;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.BiometricException;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.TerminalLogsException;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;

/** User-control checks and references: construction, every flag on its own, field names, faults, ownership. */
class ControlSetsTest {
  static Stream<Controls> sets() {
    return Stream.of(Controls.CHECK, Controls.REFERENCE);
  }

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @ParameterizedTest
  @MethodSource("sets")
  void defaultSetHasNoFlagAndNoFieldAndIsFreedOnce(Controls set) {
    long before = Sim.liveCount(set.coreClass);
    long one = set.create.get();
    long two = set.create.get();
    assertNotEquals(0, one);
    assertNotEquals(one, two);
    assertEquals(before + 2, Sim.liveCount(set.coreClass));
    assertArrayEquals(new boolean[set.count()], set.read(one));
    String[] fields = set.availableFields.get(one, null);
    assertEquals(0, fields.length);
    set.delete.free(one);
    // Freeing one leaves the other readable.
    assertArrayEquals(new boolean[set.count()], set.read(two));
    set.delete.free(two);
    set.delete.free(0);
    assertEquals(before, Sim.liveCount(set.coreClass));
  }

  @ParameterizedTest
  @MethodSource("sets")
  void eachGetterReportsItsOwnFlagOnly(Controls set) {
    for (int on = 0; on < set.count(); on++) {
      long handle = set.withOnly(on, new byte[0][]);
      boolean[] expected = new boolean[set.count()];
      expected[on] = true;
      assertArrayEquals(expected, set.read(handle), "flag " + on);
      // Exactly 1 or 0 as the jboolean byte.
      for (int i = 0; i < set.count(); i++) {
        assertEquals(i == on ? 1 : 0, SimConfiguration.callFlagGetter(set.exportNames[i], handle));
      }
      // Reading leaves the set as it was.
      assertArrayEquals(expected, set.read(handle));
      set.delete.free(handle);
    }
    boolean[] all = new boolean[set.count()];
    java.util.Arrays.fill(all, true);
    long handle = set.make.make(all, new byte[0][]);
    assertArrayEquals(all, set.read(handle));
    set.delete.free(handle);
  }

  @ParameterizedTest
  @MethodSource("sets")
  void everyReadIsOneCoreCall(Controls set) {
    long handle = set.withOnly(0, Controls.bytes("a"));
    for (int i = 0; i < set.count(); i++) {
      set.flags[i].get(handle, null);
      set.flags[i].get(handle, null);
      assertEquals(2, Sim.callCount(set.operations[i]), set.operations[i]);
    }
    String[] first = set.availableFields.get(handle, null);
    String[] second = set.availableFields.get(handle, null);
    assertNotSame(first, second);
    assertArrayEquals(first, second);
    assertEquals(2, Sim.callCount(set.coreClass + "::get_available_fields"));
    set.delete.free(handle);
  }

  @ParameterizedTest
  @MethodSource("sets")
  void fieldNamesComeInTheCoreOrderCutAtAZeroByte(Controls set) {
    long handle = set.withOnly(-1, Controls.bytes("pin_check", "", "bio\0tail", "id_check_DB", "\u00e9"));
    String[] fields = set.availableFields.get(handle, null);
    // The last name is one byte that is not valid modified UTF-8 on its own: it arrives replaced.
    assertArrayEquals(new String[] {"pin_check", "", "bio", "id_check_DB", "\uFFFD"}, fields);
    set.delete.free(handle);
  }

  @ParameterizedTest
  @MethodSource("sets")
  void coreFaultsReachJavaAndLeaveNothing(Controls set) {
    long before = Sim.liveCount(set.coreClass);
    String constructor = set.coreClass + "::" + set.coreClass;
    Expect.coreFault(constructor, "Database_exception", DatabaseException.class, () -> set.create.get());
    Expect.allocationFailure(constructor, () -> set.create.get());
    assertEquals(before, Sim.liveCount(set.coreClass));

    long handle = set.withOnly(0, Controls.bytes("x"));
    for (int i = 0; i < set.count(); i++) {
      final int index = i;
      Expect.coreFault(set.operations[i], "Terminal_logs_exception", TerminalLogsException.class,
          () -> set.flags[index].get(handle, null));
      Expect.coreFault(set.operations[i], "Biometric_exception", BiometricException.class,
          () -> set.flags[index].get(handle, null));
    }
    Expect.coreFault(set.coreClass + "::get_available_fields", "Argument_exception", ArgumentException.class,
        () -> set.availableFields.get(handle, null));
    // Still intact after the faults.
    assertTrue(set.flags[0].get(handle, null));
    assertFalse(set.flags[1].get(handle, null));
    set.delete.free(handle);
    assertEquals(before, Sim.liveCount(set.coreClass));
  }

  @ParameterizedTest
  @MethodSource("sets")
  void aNullHandleIsRefusedBeforeTheCore(Controls set) {
    String text = "velkor::ruvo::" + set.coreClass + " receiver is null";
    for (int i = 0; i < set.count(); i++) {
      final int index = i;
      Expect.nullPointer(text, () -> set.flags[index].get(0, null));
      assertEquals(0, Sim.callCount(set.operations[i]));
    }
    Expect.nullPointer(text, () -> set.availableFields.get(0, null));
  }
}
