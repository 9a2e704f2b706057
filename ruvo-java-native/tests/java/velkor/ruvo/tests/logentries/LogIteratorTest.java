package velkor.ruvo.tests.logentries;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.function.ToLongFunction;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.OperationTimeoutException;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.TolmAuthenticationLogEntry;
import velkor.ruvo.api.TolmBioEventsLogEntry;
import velkor.ruvo.api.TolmIdentificationLogEntry;
import velkor.ruvo.api.VexaTransactionLogEntry;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLogEntries;

/** Walking a log: each entry as an object of its own class, its kind, ownership, the end, faults. */
class LogIteratorTest {
  private long interpreter;
  private long iterator;
  private long[] entries;

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @AfterEach
  void release() {
    ruvo_java_nativeJNI.delete_LogIterator(iterator);
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
    for (long entry : entries) {
      ruvo_java_nativeJNI.delete_LogEntry(entry);
    }
    for (String cls : new String[] {"Log_interpreter", "Log_iterator", "Tolm_authentication_log_entry",
        "Tolm_bio_events_log_entry", "Tolm_identification_log_entry", "Vexa_transaction_log_entry"}) {
      assertEquals(0, Sim.liveCount(cls), cls);
    }
  }

  private void walk(long... chosen) {
    entries = chosen;
    interpreter = SimLogEntries.newInterpreter(chosen, new byte[0][]);
    iterator = ruvo_java_nativeJNI.LogInterpreter_iterator(interpreter, null);
  }

  /** One row: the Java class an entry becomes and how to read its holder and its base handle. */
  record Row<T>(Class<T> javaClass, ToLongFunction<T> handle, ToLongFunction<Long> upcast) {
  }

  @Test
  void eachEntryBecomesAnObjectOfItsClassOverItsOwnHolder() {
    walk(Entries.authentication("1"), Entries.bioEvents("2"), Entries.identification("3"),
        SimLogEntries.transactionEntry());
    Row<?>[] rows = {
        new Row<>(TolmAuthenticationLogEntry.class, TolmAuthenticationLogEntry::getCPtr,
            ruvo_java_nativeJNI::TolmAuthenticationLogEntry_SWIGSmartPtrUpcast),
        new Row<>(TolmBioEventsLogEntry.class, TolmBioEventsLogEntry::getCPtr,
            ruvo_java_nativeJNI::TolmBioEventsLogEntry_SWIGSmartPtrUpcast),
        new Row<>(TolmIdentificationLogEntry.class, TolmIdentificationLogEntry::getCPtr,
            ruvo_java_nativeJNI::TolmIdentificationLogEntry_SWIGSmartPtrUpcast),
        new Row<>(VexaTransactionLogEntry.class, VexaTransactionLogEntry::getCPtr,
            ruvo_java_nativeJNI::VexaTransactionLogEntry_SWIGSmartPtrUpcast)};
    int[] kinds = {0, 1, 2, 3};
    for (int i = 0; i < rows.length; i++) {
      assertTrue(ruvo_java_nativeJNI.LogIterator_hasNext(iterator, null));
      check(rows[i], ruvo_java_nativeJNI.LogIterator_next(iterator, null), entries[i], kinds[i]);
    }
    assertFalse(ruvo_java_nativeJNI.LogIterator_hasNext(iterator, null));
  }

  private static <T> void check(Row<T> row, Object next, long original, int kind) {
    T entry = assertInstanceOf(row.javaClass, next);
    // Shared by the test's holder, the interpreter, the iterator and the new object's holder.
    assertEquals(4, SimLogEntries.useCount(original), row.javaClass.getSimpleName());
    long base = row.upcast.applyAsLong(row.handle.applyAsLong(entry));
    assertEquals(kind, ruvo_java_nativeJNI.LogEntry_getLogEntryType(base, null));
    assertEquals(5, SimLogEntries.useCount(original));
    ruvo_java_nativeJNI.delete_LogEntry(base);
    // The object owns its holder: deleting it gives the reference back.
    try {
      row.javaClass.getMethod("delete").invoke(entry);
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(e);
    }
    assertEquals(3, SimLogEntries.useCount(original));
  }

  @Test
  void anEntryOfTwoClassesTakesTheEarlierRow() {
    walk(SimLogEntries.twofoldEntry());
    Object next = ruvo_java_nativeJNI.LogIterator_next(iterator, null);
    assertInstanceOf(TolmBioEventsLogEntry.class, next).delete();
  }

  @Test
  void anUnknownEntryOrAnEmptyPointerIsRefusedAndKeepsNoReference() {
    walk(SimLogEntries.foreignEntry(9), 0);
    Exception e = assertThrows(Exception.class, () -> ruvo_java_nativeJNI.LogIterator_next(iterator, null));
    assertEquals(Exception.class, e.getClass());
    assertEquals("Unknown Log_entry type", e.getMessage());
    assertEquals(3, SimLogEntries.useCount(entries[0]));
    e = assertThrows(Exception.class, () -> ruvo_java_nativeJNI.LogIterator_next(iterator, null));
    assertEquals(Exception.class, e.getClass());
    assertEquals("Unknown Log_entry type", e.getMessage());
  }

  @Test
  void theEndOfTheLogIsTheCoresAnswer() {
    walk(Entries.authentication("1"));
    assertInstanceOf(TolmAuthenticationLogEntry.class, ruvo_java_nativeJNI.LogIterator_next(iterator, null)).delete();
    assertFalse(ruvo_java_nativeJNI.LogIterator_hasNext(iterator, null));
    InvalidEntryException e =
        assertThrows(InvalidEntryException.class, () -> ruvo_java_nativeJNI.LogIterator_next(iterator, null));
    assertEquals("no further log entry", e.getMessage());
  }

  @Test
  void anEmptyLogHasNothingNext() {
    walk();
    assertFalse(ruvo_java_nativeJNI.LogIterator_hasNext(iterator, null));
    assertThrows(InvalidEntryException.class, () -> ruvo_java_nativeJNI.LogIterator_next(iterator, null));
  }

  @Test
  void entryKindsPassUnchanged() {
    walk(SimLogEntries.foreignEntry(1000), SimLogEntries.foreignEntry(-5), Entries.authentication("x"));
    assertEquals(1000, ruvo_java_nativeJNI.LogEntry_getLogEntryType(entries[0], null));
    assertEquals(-5, ruvo_java_nativeJNI.LogEntry_getLogEntryType(entries[1], null));
    assertEquals(0, ruvo_java_nativeJNI.LogEntry_getLogEntryType(entries[2], null));
  }

  @Test
  void coreFaultsGiveTheirNullValueAndTakeNothing() {
    walk(Entries.authentication("1"));
    Expect.coreFault("Log_iterator::next", "Operation_timeout_exception", OperationTimeoutException.class,
        () -> assertNull(ruvo_java_nativeJNI.LogIterator_next(iterator, null)));
    assertEquals(3, SimLogEntries.useCount(entries[0]));
    Expect.coreFault("Log_iterator::has_next", "Ruvo_exception", RUVOException.class,
        () -> assertFalse(ruvo_java_nativeJNI.LogIterator_hasNext(iterator, null)));
    Expect.coreFault("Log_entry::get_type", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.LogEntry_getLogEntryType(entries[0], null)));
    // A failed next did not move the walk.
    assertTrue(ruvo_java_nativeJNI.LogIterator_hasNext(iterator, null));
    assertInstanceOf(TolmAuthenticationLogEntry.class, ruvo_java_nativeJNI.LogIterator_next(iterator, null)).delete();
  }

  @Test
  void nullHandlesAreRefused() {
    walk();
    Expect.nullPointer("velkor::ruvo::Log_iterator receiver is null",
        () -> ruvo_java_nativeJNI.LogIterator_next(0, null));
    Expect.nullPointer("velkor::ruvo::Log_iterator receiver is null",
        () -> ruvo_java_nativeJNI.LogIterator_hasNext(0, null));
    Expect.nullPointer("velkor::ruvo::Log_entry receiver is null",
        () -> ruvo_java_nativeJNI.LogEntry_getLogEntryType(0, null));
    assertEquals(0, Sim.callCount("Log_iterator::next"));
  }
}
