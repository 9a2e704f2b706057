package velkor.ruvo.tests.runtime;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.params.provider.Arguments.arguments;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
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

  /** Byte sequences that the check of core text must tell apart, and the text each becomes (null: it ends there). */
  private static final Object[][] SEQUENCES = {
    {"0x01", bytes(0x01), "\u0001"},
    {"0x7F", bytes(0x7F), "\u007F"},
    {"a lone 0x80", bytes(0x80), "\uFFFD"},
    {"0xFF", bytes(0xFF), "\uFFFD"},
    {"a lead byte before ASCII", bytes(0xC3, 'x'), "\uFFFDx"},
    {"a 2-byte sequence", bytes(0xC3, 0xAB), "\u00eb"},
    {"a 4-byte sequence", bytes(0xF0, 0x9F, 0x98, 0x80), "\uD83D\uDE00"},
    {"NUL", bytes(0), null},
  };

  /** Each sequence at each offset of texts of 7, 8, 9 and 16 ASCII bytes: around and across 8-byte words. */
  static Stream<Arguments> sequencesAtEveryOffset() {
    List<Arguments> cases = new ArrayList<>();
    for (int length : new int[] {7, 8, 9, 16}) {
      for (Object[] sequence : SEQUENCES) {
        byte[] inserted = (byte[]) sequence[1];
        for (int at = 0; at + inserted.length <= length; at++) {
          byte[] raw = new byte[length];
          for (int i = 0; i < length; i++) {
            raw[i] = (byte) ('a' + i);
          }
          System.arraycopy(inserted, 0, raw, at, inserted.length);
          int after = at + inserted.length;
          String expected = new String(raw, 0, at, StandardCharsets.US_ASCII);
          if (sequence[2] != null) {
            expected += sequence[2] + new String(raw, after, length - after, StandardCharsets.US_ASCII);
          }
          cases.add(arguments(String.format("%d bytes, %s at %d", length, sequence[0], at), raw, expected));
        }
      }
    }
    return cases.stream();
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("sequencesAtEveryOffset")
  void everyOffsetOfAWordIsChecked(String what, byte[] raw, String expected) {
    assertEquals(expected, identifierOf(raw));
  }

  @Test
  void wordsAfterAValidSequenceAreStillChecked() {
    byte[] valid = bytes(0xC3, 0xAB);
    byte[] ascii = "abcdefghijklmnopq".getBytes(StandardCharsets.US_ASCII);
    assertEquals("\u00ebabcdefghijklmnopq\uFFFDz", identifierOf(concat(valid, ascii, bytes(0xFF, 'z'))));
    assertEquals("\u00ebabcdefghijklmnopq", identifierOf(concat(valid, ascii, bytes(0, 0xFF, 'z'))));
  }

  private static byte[] concat(byte[]... parts) {
    int n = 0;
    for (byte[] p : parts) {
      n += p.length;
    }
    byte[] all = new byte[n];
    n = 0;
    for (byte[] p : parts) {
      System.arraycopy(p, 0, all, n, p.length);
      n += p.length;
    }
    return all;
  }
}
