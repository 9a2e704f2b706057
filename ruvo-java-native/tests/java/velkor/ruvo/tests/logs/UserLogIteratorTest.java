package velkor.ruvo.tests.logs;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.OperationTimeoutException;
import velkor.ruvo.api.TerminalProtocolException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLogs;

/** User-log iterators: records in order and unchanged, the end of the walk, faults, ownership. */
class UserLogIteratorTest {
  private static final String ITERATOR = "User_log_iterator";

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void recordsComeOutInOrderWithTheirExactBytes() {
    byte[] every = new byte[256];
    for (int i = 0; i < 256; i++) {
      every[i] = (byte) i;
    }
    byte[][] records = {{1, 2, 3}, new byte[0], every, {0, 0}, {-1}};
    long before = Sim.liveCount(ITERATOR);
    long iterator = SimLogs.newUserLogIterator(records);
    byte[][] read = new byte[records.length][];
    int n = 0;
    while (ruvo_java_nativeJNI.UserLogIterator_hasNext(iterator, null)) {
      read[n++] = ruvo_java_nativeJNI.UserLogIterator_next(iterator, null);
    }
    assertEquals(records.length, n);
    ruvo_java_nativeJNI.delete_UserLogIterator(iterator);
    assertEquals(before, Sim.liveCount(ITERATOR));
    // The arrays are Java's own: still whole after the iterator is gone.
    for (int i = 0; i < records.length; i++) {
      assertArrayEquals(records[i], read[i], "record " + i);
    }
    ruvo_java_nativeJNI.delete_UserLogIterator(0);
  }

  @Test
  void askingTwiceMakesTwoCallsAndDoesNotMove() {
    long iterator = SimLogs.newUserLogIterator(new byte[][] {{9}});
    assertTrue(ruvo_java_nativeJNI.UserLogIterator_hasNext(iterator, null));
    assertTrue(ruvo_java_nativeJNI.UserLogIterator_hasNext(iterator, null));
    assertEquals(2, Sim.callCount(ITERATOR + "::has_next"));
    assertArrayEquals(new byte[] {9}, ruvo_java_nativeJNI.UserLogIterator_next(iterator, null));
    assertFalse(ruvo_java_nativeJNI.UserLogIterator_hasNext(iterator, null));
    ruvo_java_nativeJNI.delete_UserLogIterator(iterator);
  }

  @Test
  void nextPastTheEndStillAsksTheCore() {
    long empty = SimLogs.newUserLogIterator(new byte[0][]);
    assertFalse(ruvo_java_nativeJNI.UserLogIterator_hasNext(empty, null));
    ArgumentOutOfRangeException e = org.junit.jupiter.api.Assertions.assertThrows(ArgumentOutOfRangeException.class,
        () -> ruvo_java_nativeJNI.UserLogIterator_next(empty, null));
    assertEquals("no record left in the user log", e.getMessage());
    assertEquals(1, Sim.callCount(ITERATOR + "::next"));
    ruvo_java_nativeJNI.delete_UserLogIterator(empty);
  }

  @Test
  void coreFaultsReachJava() {
    long iterator = SimLogs.newUserLogIterator(new byte[][] {{1}, {2}});
    Expect.coreFault(ITERATOR + "::has_next", "Terminal_protocol_exception", TerminalProtocolException.class,
        () -> ruvo_java_nativeJNI.UserLogIterator_hasNext(iterator, null));
    Expect.coreFault(ITERATOR + "::next", "Derived_operation_timeout_exception", OperationTimeoutException.class,
        () -> ruvo_java_nativeJNI.UserLogIterator_next(iterator, null));
    Expect.allocationFailure(ITERATOR + "::next", () -> ruvo_java_nativeJNI.UserLogIterator_next(iterator, null));
    // The faults took no record.
    assertArrayEquals(new byte[] {1}, ruvo_java_nativeJNI.UserLogIterator_next(iterator, null));
    assertArrayEquals(new byte[] {2}, ruvo_java_nativeJNI.UserLogIterator_next(iterator, null));
    ruvo_java_nativeJNI.delete_UserLogIterator(iterator);
  }

  @Test
  void aNullHandleIsRefusedBeforeTheCore() {
    Expect.nullPointer("velkor::ruvo::User_log_iterator receiver is null",
        () -> ruvo_java_nativeJNI.UserLogIterator_hasNext(0, null));
    Expect.nullPointer("velkor::ruvo::User_log_iterator receiver is null",
        () -> ruvo_java_nativeJNI.UserLogIterator_next(0, null));
    assertEquals(0, Sim.callCount(ITERATOR + "::has_next"));
    assertEquals(0, Sim.callCount(ITERATOR + "::next"));
  }
}
