package velkor.ruvo.tests.runtime;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

class StatusTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void constructorsCopyAndAccessors() {
    long before = Sim.liveCount("Status");
    long status = ruvo_java_nativeJNI.new_Status__SWIG_1("user-7", 4);
    assertEquals("user-7", Sim.lastArgument("Status::Status"));
    long copy = ruvo_java_nativeJNI.new_Status__SWIG_2(status, null);
    assertNotEquals(status, copy);
    ruvo_java_nativeJNI.delete_Status(status);
    assertEquals("user-7", ruvo_java_nativeJNI.Status_getIdentifier(copy, null));
    assertEquals(4, ruvo_java_nativeJNI.Status_getValue(copy, null));
    assertTrue(ruvo_java_nativeJNI.Status_isError(copy, null));
    assertFalse(ruvo_java_nativeJNI.Status_isWarning(copy, null));
    ruvo_java_nativeJNI.delete_Status(copy);
    assertEquals(before, Sim.liveCount("Status"));
  }

  @Test
  void defaultStatusAndUnknownValuesPassUnchanged() {
    long empty = ruvo_java_nativeJNI.new_Status__SWIG_0();
    assertEquals("", ruvo_java_nativeJNI.Status_getIdentifier(empty, null));
    assertEquals(0, ruvo_java_nativeJNI.Status_getValue(empty, null));
    ruvo_java_nativeJNI.delete_Status(empty);
    for (int value : new int[] {-1, 12345, Integer.MIN_VALUE, Integer.MAX_VALUE}) {
      long s = ruvo_java_nativeJNI.new_Status__SWIG_1("", value);
      assertEquals(value, ruvo_java_nativeJNI.Status_getValue(s, null));
      ruvo_java_nativeJNI.delete_Status(s);
    }
  }

  @Test
  void nullArgumentsAreRefusedBeforeAnyCoreCall() {
    long before = Sim.liveCount("Status");
    NullPointerException e =
        assertThrows(NullPointerException.class, () -> ruvo_java_nativeJNI.new_Status__SWIG_1(null, 0));
    assertEquals("null string", e.getMessage());
    e = assertThrows(NullPointerException.class, () -> ruvo_java_nativeJNI.new_Status__SWIG_2(0, null));
    assertEquals("velkor::ruvo::Status const & is null", e.getMessage());
    assertEquals(before, Sim.liveCount("Status"));
    assertEquals(0, Sim.callCount("Status::Status"));
  }

  @Test
  void failingConstructorLeavesNothingBehind() {
    long before = Sim.liveCount("Status");
    Sim.armFault("Status::Status", "Database_exception", "no room", "db-1", 3);
    DatabaseFailure.expect(() -> ruvo_java_nativeJNI.new_Status__SWIG_1("x", 0), "no room", "db-1", 3);
    assertEquals(before, Sim.liveCount("Status"));
  }

  @Test
  void accessorFailuresGiveTheNullValue() {
    long s = ruvo_java_nativeJNI.new_Status__SWIG_1("id", 3);
    Sim.armFault("Status::GetIdentifier", "Argument_exception", "bad", "", 0);
    assertThrows(ArgumentException.class, () -> assertNull(ruvo_java_nativeJNI.Status_getIdentifier(s, null)));
    Sim.armFault("Status::is_error", "Terminal_exception", "gone", "t", 9);
    TerminalException t =
        assertThrows(TerminalException.class, () -> ruvo_java_nativeJNI.Status_isError(s, null));
    assertEquals(9, t.getErrorCode());
    ruvo_java_nativeJNI.delete_Status(s);
  }

  @Test
  void statusSetIteratorsWalkTheirSelectionAndOutliveTheSet() {
    long set = Sim.newStatusSet(3, new int[] {0, 1, 4, 3, 0});
    assertEquals(3, ruvo_java_nativeJNI.StatusSet_getGlobalStatus(set, null));
    long all = ruvo_java_nativeJNI.StatusSet_iterator(set, null);
    long all2 = ruvo_java_nativeJNI.StatusSet_iterator(set, null);
    long errors = ruvo_java_nativeJNI.StatusSet_errorsIterator(set, null);
    long warnings = ruvo_java_nativeJNI.StatusSet_warningsIterator(set, null);
    assertNotEquals(all, all2);
    ruvo_java_nativeJNI.delete_StatusSet(set);
    ruvo_java_nativeJNI.delete_StatusSetIterator(all2);
    assertEquals(List.of(0, 1, 4, 3, 0), values(all));
    assertEquals(List.of(4, 3), values(errors));
    assertEquals(List.of(1), values(warnings));
    for (long it : new long[] {all, errors, warnings}) {
      ruvo_java_nativeJNI.delete_StatusSetIterator(it);
    }
    long fresh = ruvo_java_nativeJNI.new_StatusSet();
    assertEquals(0, ruvo_java_nativeJNI.StatusSet_getGlobalStatus(fresh, null));
    long it = ruvo_java_nativeJNI.StatusSet_iterator(fresh, null);
    assertFalse(ruvo_java_nativeJNI.StatusSetIterator_hasNext(it, null));
    ruvo_java_nativeJNI.delete_StatusSetIterator(it);
    ruvo_java_nativeJNI.delete_StatusSet(fresh);
  }

  @Test
  void statusFromAnIteratorKeepsItsValuesAfterItsSetAndIteratorAreGone() {
    long set = Sim.newStatusSet(0, new int[] {7});
    long it = ruvo_java_nativeJNI.StatusSet_iterator(set, null);
    long status = ruvo_java_nativeJNI.StatusSetIterator_next(it, null);
    ruvo_java_nativeJNI.delete_StatusSetIterator(it);
    ruvo_java_nativeJNI.delete_StatusSet(set);
    assertEquals("item-0", ruvo_java_nativeJNI.Status_getIdentifier(status, null));
    assertEquals(7, ruvo_java_nativeJNI.Status_getValue(status, null));
    ruvo_java_nativeJNI.delete_Status(status);
  }

  @Test
  void iteratorFailuresLeaveNothingAllocated() {
    long set = Sim.newStatusSet(0, new int[] {0});
    long iterators = Sim.liveCount("Status_set_iterator");
    Sim.armFault("Status_set::errors_iterator", "Argument_exception", "no errors", "", 0);
    ArgumentException e = assertThrows(ArgumentException.class,
        () -> ruvo_java_nativeJNI.StatusSet_errorsIterator(set, null));
    assertEquals("no errors", e.getMessage());
    assertEquals(iterators, Sim.liveCount("Status_set_iterator"));

    long it = ruvo_java_nativeJNI.StatusSet_iterator(set, null);
    long statuses = Sim.liveCount("Status");
    Sim.armFault("Status_set_iterator::next", "Terminal_exception", "lost", "term-1", -2);
    DatabaseFailure.expectTerminal(() -> ruvo_java_nativeJNI.StatusSetIterator_next(it, null), "lost", "term-1", -2);
    assertEquals(statuses, Sim.liveCount("Status"));
    Sim.armFault("Status_set_iterator::has_next", "Terminal_exception", "lost", "term-1", 1);
    assertThrows(TerminalException.class, () -> ruvo_java_nativeJNI.StatusSetIterator_hasNext(it, null));
    ruvo_java_nativeJNI.delete_StatusSetIterator(it);
    ruvo_java_nativeJNI.delete_StatusSet(set);
  }

  private static List<Integer> values(long iterator) {
    List<Integer> values = new ArrayList<>();
    while (ruvo_java_nativeJNI.StatusSetIterator_hasNext(iterator, null)) {
      long s = ruvo_java_nativeJNI.StatusSetIterator_next(iterator, null);
      values.add(ruvo_java_nativeJNI.Status_getValue(s, null));
      ruvo_java_nativeJNI.delete_Status(s);
    }
    return values;
  }
}
