package velkor.ruvo.tests.runtime;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.nio.charset.StandardCharsets;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/** Strings between Java and the core, through TimeRange and Status. */
class StringConversionTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static String identifierOf(byte[] raw) {
    long status = Sim.newStatusWithRawIdentifier(raw, 0);
    try {
      return ruvo_java_nativeJNI.Status_getIdentifier(status, null);
    } finally {
      ruvo_java_nativeJNI.delete_Status(status);
    }
  }

  private static byte[] bytes(int... values) {
    byte[] b = new byte[values.length];
    for (int i = 0; i < values.length; i++) {
      b[i] = (byte) values[i];
    }
    return b;
  }

  @ParameterizedTest
  @ValueSource(strings = {"", "08:00", "Zoë – café ☕", "\u0000inside", "tail\u0000", "\uD83D\uDE00 surrogates"})
  void javaStringsRoundTripUnchanged(String text) {
    long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_1(text, text + "!");
    assertEquals(text, ruvo_java_nativeJNI.TimeRange_getStartTime(range, null));
    assertEquals(text + "!", ruvo_java_nativeJNI.TimeRange_getEndTime(range, null));
    ruvo_java_nativeJNI.TimeRange_setStartTime(range, null, "x" + text);
    assertEquals("x" + text, ruvo_java_nativeJNI.TimeRange_getStartTime(range, null));
    ruvo_java_nativeJNI.delete_TimeRange(range);
  }

  @Test
  void nullStringsAreRefusedInArgumentOrder() {
    long before = Sim.liveCount("Time_range");
    NullPointerException e = assertThrows(NullPointerException.class,
        () -> ruvo_java_nativeJNI.new_TimeRange__SWIG_1(null, null));
    assertEquals("null string", e.getMessage());
    e = assertThrows(NullPointerException.class, () -> ruvo_java_nativeJNI.new_TimeRange__SWIG_1("08:00", null));
    assertEquals("null string", e.getMessage());
    assertEquals(before, Sim.liveCount("Time_range"));
    assertEquals(0, Sim.callCount("Time_range::Time_range"));

    long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_1("08:00", "09:00");
    assertThrows(NullPointerException.class, () -> ruvo_java_nativeJNI.TimeRange_setEndTime(range, null, null));
    assertEquals(0, Sim.callCount("Time_range::set_end_time"));
    assertEquals("09:00", ruvo_java_nativeJNI.TimeRange_getEndTime(range, null));
    ruvo_java_nativeJNI.delete_TimeRange(range);
    ruvo_java_nativeJNI.delete_TimeRange(0);
  }

  @Test
  void aZeroReceiverIsRefusedWithoutACoreCall() {
    NullPointerException e =
        assertThrows(NullPointerException.class, () -> ruvo_java_nativeJNI.TimeRange_getStartTime(0, null));
    assertEquals("velkor::ruvo::Time_range receiver is null", e.getMessage());
    assertEquals(0, Sim.callCount("Time_range::get_start_time"));
  }

  @Test
  void aReturnedStringKeepsItsValueAfterTheRangeChangesOrGoes() {
    long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_0();
    assertEquals("", ruvo_java_nativeJNI.TimeRange_getStartTime(range, null));
    ruvo_java_nativeJNI.TimeRange_setStartTime(range, null, "07:30");
    String start = ruvo_java_nativeJNI.TimeRange_getStartTime(range, null);
    ruvo_java_nativeJNI.TimeRange_setStartTime(range, null, "09:30");
    ruvo_java_nativeJNI.delete_TimeRange(range);
    assertEquals("07:30", start);
  }

  @Test
  void coreTextEndsAtItsFirstNulByte() {
    assertEquals("abc", identifierOf(bytes('a', 'b', 'c', 0, 'd')));
    assertEquals("", identifierOf(bytes(0, 'x')));
  }

  @Test
  void validModifiedUtf8FromTheCorePassesUnchanged() {
    byte[] modified = {'Z', 'o', (byte) 0xC3, (byte) 0xAB};
    assertEquals("Zoë", identifierOf(modified));
    // a surrogate pair written as two 3-byte sequences is already modified UTF-8
    assertEquals("\uD83D\uDE00",
        identifierOf(bytes(0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80)));
    assertEquals("Zoë – café ☕ ", identifierOf("Zoë – café ☕ ".getBytes(StandardCharsets.UTF_8)));
  }

  @Test
  void standardUtf8AboveTheBmpBecomesASurrogatePair() {
    assertEquals("smile \uD83D\uDE00!", identifierOf("smile \uD83D\uDE00!".getBytes(StandardCharsets.UTF_8)));
    assertEquals("\uDBFF\uDFFF", identifierOf(bytes(0xF4, 0x8F, 0xBF, 0xBF)));
  }

  @Test
  void bytesThatAreNotUtf8BecomeReplacementCharacters() {
    assertEquals("a\uFFFDb", identifierOf(bytes('a', 0xFF, 'b')));
    assertEquals("caf\uFFFD", identifierOf(bytes('c', 'a', 'f', 0xE9)));  // Latin-1 é
    assertEquals("\uFFFD\uFFFD", identifierOf(bytes(0xC0, 0xAF)));  // overlong '/'
    assertEquals("\uFFFD\uFFFD\uFFFD x", identifierOf(bytes(0xF0, 0x9F, 0x98, ' ', 'x')));  // cut 4-byte form
    assertEquals("\uFFFD\uFFFD\uFFFD\uFFFD", identifierOf(bytes(0xF5, 0x80, 0x80, 0x80)));  // beyond U+10FFFF
  }
}
