package velkor.ruvo.tests.logentries;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.charset.StandardCharsets;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.OperationTimeoutException;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.TolmAuthenticationLogEntry;
import velkor.ruvo.api.TolmIdentificationLogEntry;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLogEntries;

/** A retrieved log read through its interpreter: iterators, raw lines, text and XML. */
class LogInterpreterTest {
  private static final String INTERPRETER = "Log_interpreter::";

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @AfterEach
  void nothingLeftBehind() {
    for (String cls : new String[] {"Log_interpreter", "Log_iterator", "Tolm_authentication_log_entry",
        "Tolm_bio_events_log_entry", "Tolm_identification_log_entry"}) {
      assertEquals(0, Sim.liveCount(cls), cls);
    }
  }

  private static long interpreterOver(byte[]... lines) {
    return SimLogEntries.newInterpreter(new long[0], lines);
  }

  @Test
  void rawLinesComeBackInOrderByteForByte() {
    byte[] every = new byte[256];
    for (int i = 0; i < 256; i++) {
      every[i] = (byte) i;
    }
    byte[][] lines = {{1, 2, 3}, new byte[0], every, {0}};
    long interpreter = interpreterOver(lines);
    Object[] raw = ruvo_java_nativeJNI.LogInterpreter_getLogAsRawBinary(interpreter, null);
    assertEquals(Object.class, raw.getClass().getComponentType());
    assertEquals(lines.length, raw.length);
    for (int i = 0; i < lines.length; i++) {
      assertArrayEquals(lines[i], assertInstanceOf(byte[].class, raw[i]), "line " + i);
    }
    // Each call asks the core again.
    ruvo_java_nativeJNI.LogInterpreter_getLogAsRawBinary(interpreter, null);
    assertEquals(2, Sim.callCount(INTERPRETER + "get_log_as_raw_binary"));
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
  }

  @Test
  void aLogWithoutLinesHasNoRawLinesButATextAndAnXmlForm() {
    long interpreter = interpreterOver();
    assertEquals(0, ruvo_java_nativeJNI.LogInterpreter_getLogAsRawBinary(interpreter, null).length);
    assertEquals("log v1, 0 lines\n",
        new String(ruvo_java_nativeJNI.LogInterpreter_serializeAsText(interpreter, null, 0), StandardCharsets.UTF_8));
    assertEquals("<log></log>",
        new String(ruvo_java_nativeJNI.LogInterpreter_serializeAsXml(interpreter, null), StandardCharsets.UTF_8));
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
  }

  @Test
  void textAndXmlCarryTheCoreDocumentsUnchanged() {
    long interpreter = interpreterOver(new byte[] {0x0a, (byte) 0xff}, new byte[0]);
    assertEquals("log v1, 2 lines\n0 0aff\n1 \n",
        new String(ruvo_java_nativeJNI.LogInterpreter_serializeAsText(interpreter, null, 0), StandardCharsets.UTF_8));
    assertEquals("0", Sim.lastArgument(INTERPRETER + "serialize_as_text"));
    assertEquals("<log><line>0aff</line><line></line></log>",
        new String(ruvo_java_nativeJNI.LogInterpreter_serializeAsXml(interpreter, null), StandardCharsets.UTF_8));
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
  }

  @Test
  void anUnknownTextFormatReachesTheCoreUnchanged() {
    long interpreter = interpreterOver(new byte[] {1});
    for (int format : new int[] {1, -1, 1000}) {
      ArgumentException e = assertThrows(ArgumentException.class,
          () -> ruvo_java_nativeJNI.LogInterpreter_serializeAsText(interpreter, null, format));
      assertEquals("unknown text log format", e.getMessage());
      assertEquals(Integer.toString(format), Sim.lastArgument(INTERPRETER + "serialize_as_text"));
    }
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
  }

  @Test
  void eachIteratorCallGivesAnIndependentIterator() {
    long auth = Entries.authentication("7");
    long ident = Entries.identification("8");
    long interpreter = SimLogEntries.newInterpreter(new long[] {auth, ident}, new byte[0][]);
    long first = ruvo_java_nativeJNI.LogInterpreter_iterator(interpreter, null);
    long second = ruvo_java_nativeJNI.LogInterpreter_iterator(interpreter, null);
    assertNotEquals(0, first);
    assertNotEquals(first, second);
    assertEquals(2, Sim.liveCount("Log_iterator"));
    // Walking one moves only that one.
    Object taken = ruvo_java_nativeJNI.LogIterator_next(first, null);
    assertInstanceOf(TolmAuthenticationLogEntry.class, taken).delete();
    assertInstanceOf(TolmAuthenticationLogEntry.class, ruvo_java_nativeJNI.LogIterator_next(second, null)).delete();
    ruvo_java_nativeJNI.delete_LogIterator(first);
    // An iterator outlives its interpreter here: the binding ties no lifetimes.
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
    assertTrue(ruvo_java_nativeJNI.LogIterator_hasNext(second, null));
    assertInstanceOf(TolmIdentificationLogEntry.class, ruvo_java_nativeJNI.LogIterator_next(second, null)).delete();
    assertFalse(ruvo_java_nativeJNI.LogIterator_hasNext(second, null));
    ruvo_java_nativeJNI.delete_LogIterator(second);
    ruvo_java_nativeJNI.delete_LogEntry(auth);
    ruvo_java_nativeJNI.delete_LogEntry(ident);
    ruvo_java_nativeJNI.delete_LogIterator(0);
    ruvo_java_nativeJNI.delete_LogInterpreter(0);
  }

  @Test
  void authenticationAndIdentificationIteratorsKeepTheirOwnEntries() {
    long a1 = Entries.authentication("a1");
    long b = Entries.bioEvents("b");
    long i1 = Entries.identification("i1");
    long a2 = Entries.authentication("a2");
    long interpreter = SimLogEntries.newInterpreter(new long[] {a1, b, i1, a2}, new byte[0][]);
    long auth = ruvo_java_nativeJNI.LogInterpreter_authenticationIterator(interpreter, null);
    long ident = ruvo_java_nativeJNI.LogInterpreter_identificationIterator(interpreter, null);
    for (String expected : new String[] {"a1", "a2"}) {
      TolmAuthenticationLogEntry e =
          assertInstanceOf(TolmAuthenticationLogEntry.class, ruvo_java_nativeJNI.LogIterator_next(auth, null));
      assertEquals(expected,
          ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getUserId(TolmAuthenticationLogEntry.getCPtr(e), e));
      e.delete();
    }
    assertFalse(ruvo_java_nativeJNI.LogIterator_hasNext(auth, null));
    TolmIdentificationLogEntry e =
        assertInstanceOf(TolmIdentificationLogEntry.class, ruvo_java_nativeJNI.LogIterator_next(ident, null));
    assertEquals("i1", ruvo_java_nativeJNI.TolmIdentificationLogEntry_getUserId(TolmIdentificationLogEntry.getCPtr(e), e));
    e.delete();
    assertFalse(ruvo_java_nativeJNI.LogIterator_hasNext(ident, null));
    ruvo_java_nativeJNI.delete_LogIterator(auth);
    ruvo_java_nativeJNI.delete_LogIterator(ident);
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
    for (long holder : new long[] {a1, b, i1, a2}) {
      ruvo_java_nativeJNI.delete_LogEntry(holder);
    }
  }

  @Test
  void coreFaultsGiveZeroOrNullAndLeaveNothing() {
    long interpreter = interpreterOver(new byte[] {1});
    Expect.coreFault(INTERPRETER + "iterator", "Operation_timeout_exception", OperationTimeoutException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.LogInterpreter_iterator(interpreter, null)));
    Expect.coreFault(INTERPRETER + "authentication_iterator", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.LogInterpreter_authenticationIterator(interpreter, null)));
    Expect.coreFault(INTERPRETER + "identification_iterator", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.LogInterpreter_identificationIterator(interpreter, null)));
    Expect.coreFault(INTERPRETER + "get_log_as_raw_binary", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(null, ruvo_java_nativeJNI.LogInterpreter_getLogAsRawBinary(interpreter, null)));
    Expect.coreFault(INTERPRETER + "serialize_as_text", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(null, ruvo_java_nativeJNI.LogInterpreter_serializeAsText(interpreter, null, 0)));
    Expect.coreFault(INTERPRETER + "serialize_as_xml", "Operation_timeout_exception",
        OperationTimeoutException.class,
        () -> assertEquals(null, ruvo_java_nativeJNI.LogInterpreter_serializeAsXml(interpreter, null)));
    Expect.allocationFailure(INTERPRETER + "iterator",
        () -> ruvo_java_nativeJNI.LogInterpreter_iterator(interpreter, null));
    assertEquals(0, Sim.liveCount("Log_iterator"));
    // The interpreter is still whole.
    assertEquals(1, ruvo_java_nativeJNI.LogInterpreter_getLogAsRawBinary(interpreter, null).length);
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
  }

  @Test
  void aNullInterpreterIsRefused() {
    String text = "velkor::ruvo::Log_interpreter receiver is null";
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.LogInterpreter_iterator(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.LogInterpreter_getLogAsRawBinary(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.LogInterpreter_serializeAsText(0, null, 0));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.LogInterpreter_serializeAsXml(0, null));
  }
}
