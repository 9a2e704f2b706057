package velkor.ruvo.tests.runtime;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.params.provider.Arguments.arguments;

import java.nio.charset.StandardCharsets;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.MethodSource;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/** Every core exception becomes the Java exception of the same meaning, in the table's order. */
class ExceptionTranslationTest {
  private long status;

  @BeforeEach
  void setUp() {
    Sim.reset();
    status = ruvo_java_nativeJNI.new_Status__SWIG_1("id", 0);
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_Status(status);
  }

  private Throwable failingGetValue(String coreClass, String message, String identifier, int code) {
    Sim.armFault("Status::GetValue", coreClass, message, identifier, code);
    return assertThrows(Throwable.class, () -> assertEquals(0, ruvo_java_nativeJNI.Status_getValue(status, null)));
  }

  private Throwable failingGetValue(String coreClass, byte[] message, byte[] identifier, int code) {
    Sim.armFaultWithRawTexts("Status::GetValue", coreClass, message, identifier, code);
    return assertThrows(Throwable.class, () -> assertEquals(0, ruvo_java_nativeJNI.Status_getValue(status, null)));
  }

  @ParameterizedTest
  @CsvSource({
    "Terminal_protocol_exception, TerminalProtocolException",
    "Terminal_logs_exception, TerminalLogsException",
    "Security_exception, SecurityException",
    "Otp_exception, OTPException",
    "Operation_timeout_exception, OperationTimeoutException",
    "Operation_not_supported_exception, OperationNotSupportedException",
    "Invalid_entry_exception, InvalidEntryException",
    "File_not_found_exception, FileNotFoundException",
    "File_already_exists_exception, FileAlreadyExistsException",
    "External_links_exception, ExternalLinksException",
    "Encoder_exception, EncoderException",
    "Distant_session_exception, DistantSessionException",
    "Database_exception, DatabaseException",
    "Command_not_implemented_exception, CommandNotImplementedException",
    "Command_exception, CommandException",
    "Biometric_exception, BiometricException",
    "Terminal_exception, TerminalException",
    // classes no row names reach the row of their nearest listed base
    "Derived_operation_timeout_exception, OperationTimeoutException",
    "Unlisted_terminal_exception, TerminalException",
  })
  void terminalErrorsCarryMessageIdentifierAndCode(String coreClass, String javaClass) {
    Throwable t = failingGetValue(coreClass, "device said no", "T-0042", -7);
    assertEquals("velkor.ruvo.api." + javaClass, t.getClass().getName());
    TerminalException e = (TerminalException) t;
    assertEquals("device said no", e.getMessage());
    assertEquals("T-0042", e.getIdentifier());
    assertEquals(-7, e.getErrorCode());
  }

  @ParameterizedTest
  @CsvSource({
    "Not_connected_exception, NotConnectedException",
    "Connection_failed_exception, ConnectionFailedException",
    "Communication_timeout_exception, CommunicationTimeoutException",
    "Communication_exception, CommunicationException",
    "Out_of_memory_exception, OutOfMemoryException",
    "Argument_null_exception, ArgumentNullException",
    "Argument_out_of_range_exception, ArgumentOutOfRangeException",
    "Argument_exception, ArgumentException",
    "Ruvo_runtime_exception, RUVORuntimeException",
    "Ruvo_operation_exception, RUVOOperationException",
    "Ruvo_exception, RUVOException",
    "Unlisted_ruvo_exception, RUVOException",
  })
  void libraryErrorsCarryTheirMessage(String coreClass, String javaClass) {
    Throwable t = failingGetValue(coreClass, "bad argument", "not used", 5);
    assertEquals("velkor.ruvo.api." + javaClass, t.getClass().getName());
    assertEquals("bad argument", t.getMessage());
    assertFalse(t instanceof TerminalException);
  }

  @Test
  void standardExceptionsBecomeRuntimeExceptionsWithTheirText() {
    Throwable t = failingGetValue("std::runtime_error", "disk on fire", "", 0);
    assertSame(RuntimeException.class, t.getClass());
    assertEquals("disk on fire", t.getMessage());
    // out of memory inside the core is a standard exception too, not an OutOfMemoryError
    t = failingGetValue("std::bad_alloc", "", "", 0);
    assertSame(RuntimeException.class, t.getClass());
    assertEquals("std::bad_alloc", t.getMessage());
  }

  /** Bytes of core text (written one char per byte) and the Java text they arrive as. */
  static Stream<Arguments> coreTexts() {
    return Stream.of(
        arguments("ASCII", "disk on fire", "disk on fire"),
        arguments("UTF-8 within the BMP", "Zo\u00c3\u00ab \u00e2\u0098\u0095", "Zo\u00eb \u2615"),
        arguments("a byte that is not UTF-8", "caf\u00e9", "caf\uFFFD"),
        arguments("a 4-byte sequence", "smile \u00f0\u009f\u0098\u0080!", "smile \uD83D\uDE00!"),
        arguments("both, then more text", "caf\u00e9 smile \u00f0\u009f\u0098\u0080 end",
            "caf\uFFFD smile \uD83D\uDE00 end"),
        arguments("a cut 4-byte sequence", "\u00f0\u009f\u0098 x", "\uFFFD\uFFFD\uFFFD x"),
        arguments("an embedded NUL, where the text ends", "abc\u0000d\u00e9f", "abc"));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("coreTexts")
  void coreTextReachesJavaTheSameWayThroughEveryKindOfRow(String what, String latin1, String expected) {
    byte[] raw = latin1.getBytes(StandardCharsets.ISO_8859_1);
    Throwable t = failingGetValue("std::runtime_error", raw, raw, 0);
    assertSame(RuntimeException.class, t.getClass());
    assertEquals(expected, t.getMessage());
    TerminalException e = (TerminalException) failingGetValue("Database_exception", raw, raw, 9);
    assertEquals(expected, e.getMessage());
    assertEquals(expected, e.getIdentifier());
    assertEquals(9, e.getErrorCode());
    t = failingGetValue("Not_connected_exception", raw, raw, 0);
    assertSame(NotConnectedException.class, t.getClass());
    assertEquals(expected, t.getMessage());
  }

  @Test
  void anythingElseIsAnUnknownException() {
    Throwable t = failingGetValue("non_standard", "", "", 42);
    assertSame(RuntimeException.class, t.getClass());
    assertEquals("Unknown exception", t.getMessage());
  }

  @Test
  void emptyTextsStayEmpty() {
    TerminalException e = (TerminalException) failingGetValue("Database_exception", "", "", 0);
    assertEquals("", e.getMessage());
    assertEquals("", e.getIdentifier());
  }

  @Test
  void eachResultKindReturnsItsNullValue() {
    Sim.armFault("Status::GetIdentifier", "Ruvo_exception", "x", "", 0);
    assertThrows(RuntimeException.class, () -> assertNull(ruvo_java_nativeJNI.Status_getIdentifier(status, null)));
    Sim.armFault("Status::is_warning", "Ruvo_exception", "x", "", 0);
    assertThrows(RuntimeException.class, () -> assertFalse(ruvo_java_nativeJNI.Status_isWarning(status, null)));
    long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_1("08:00", "12:00");
    Sim.armFault("Time_range::set_end_time", "Ruvo_exception", "x", "", 0);
    assertThrows(RuntimeException.class, () -> ruvo_java_nativeJNI.TimeRange_setEndTime(range, null, "13:00"));
    assertEquals("12:00", ruvo_java_nativeJNI.TimeRange_getEndTime(range, null));
    ruvo_java_nativeJNI.delete_TimeRange(range);
  }

  @Test
  void theTranslationKeepsNoStateBetweenCalls() {
    for (int i = 0; i < 3; i++) {
      failingGetValue("Security_exception", "m" + i, "i" + i, i);
      assertEquals(0, ruvo_java_nativeJNI.Status_getValue(status, null));
    }
  }
}
