package velkor.ruvo.tests.userinterface;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.function.BiConsumer;
import java.util.function.LongFunction;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** The keypad input value and the options of a keypad reading. */
class KeypadOptionsTest {
  private static final String INPUT = "Keypad_input";
  private static final String OPTIONS = "Read_keypad_optional";

  @SuppressWarnings("unchecked")
  private static final BiConsumer<Long, String>[] SET = new BiConsumer[] {
      (BiConsumer<Long, String>) (h, t) -> ruvo_java_nativeJNI.ReadKeypadOptional_setTextLine1(h, null, t),
      (BiConsumer<Long, String>) (h, t) -> ruvo_java_nativeJNI.ReadKeypadOptional_setTextLine2(h, null, t),
      (BiConsumer<Long, String>) (h, t) -> ruvo_java_nativeJNI.ReadKeypadOptional_setTextLine3(h, null, t)};

  @SuppressWarnings("unchecked")
  private static final LongFunction<String>[] GET = new LongFunction[] {
      (LongFunction<String>) h -> ruvo_java_nativeJNI.ReadKeypadOptional_getTextLine1(h, null),
      (LongFunction<String>) h -> ruvo_java_nativeJNI.ReadKeypadOptional_getTextLine2(h, null),
      (LongFunction<String>) h -> ruvo_java_nativeJNI.ReadKeypadOptional_getTextLine3(h, null)};

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @ParameterizedTest
  @ValueSource(strings = {"", "1234", "caf\u00e9 \u20ac \ud83d\ude00", "a\u0000b"})
  void keypadTextTravelsUnchanged(String text) {
    long input = ruvo_java_nativeJNI.new_KeypadInput();
    assertEquals("", ruvo_java_nativeJNI.KeypadInput_getInputText(input, null));
    ruvo_java_nativeJNI.KeypadInput_setInputText(input, null, text);
    assertEquals(text, ruvo_java_nativeJNI.KeypadInput_getInputText(input, null));
    ruvo_java_nativeJNI.delete_KeypadInput(input);
  }

  @Test
  void keypadInputRefusesNullAndTranslatesFaults() {
    long before = Sim.liveCount(INPUT);
    long input = ruvo_java_nativeJNI.new_KeypadInput();
    ruvo_java_nativeJNI.KeypadInput_setInputText(input, null, "kept");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.KeypadInput_setInputText(input, null, null));
    assertEquals(1, Sim.callCount(INPUT + "::set_input_text"));
    Expect.coreFault(INPUT + "::get_input_text", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.KeypadInput_getInputText(input, null));
    Expect.coreFault(INPUT + "::set_input_text", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.KeypadInput_setInputText(input, null, "lost"));
    assertEquals("kept", ruvo_java_nativeJNI.KeypadInput_getInputText(input, null));
    Expect.nullPointer("velkor::ruvo::Keypad_input receiver is null",
        () -> ruvo_java_nativeJNI.KeypadInput_getInputText(0, null));
    ruvo_java_nativeJNI.delete_KeypadInput(input);
    ruvo_java_nativeJNI.delete_KeypadInput(0);
    assertEquals(before, Sim.liveCount(INPUT));
    Expect.allocationFailure(INPUT + "::" + INPUT, ruvo_java_nativeJNI::new_KeypadInput);
    assertEquals(before, Sim.liveCount(INPUT));
  }

  @ParameterizedTest
  @ValueSource(strings = {"", "Enter code", "Code d'acc\u00e8s \u20ac", "x\u0000y"})
  void keypadLinesTravelUnchangedAndStayApart(String text) {
    long options = ruvo_java_nativeJNI.new_ReadKeypadOptional();
    for (int line = 0; line < 3; line++) {
      SET[line].accept(options, text + line);
      for (int other = 0; other < 3; other++) {
        assertEquals(other <= line ? text + other : "", GET[other].apply(options));
      }
    }
    ruvo_java_nativeJNI.ReadKeypadOptional_reset(options, null);
    for (int line = 0; line < 3; line++) {
      assertEquals("", GET[line].apply(options));
    }
    ruvo_java_nativeJNI.delete_ReadKeypadOptional(options);
  }

  @Test
  void keypadLinesRefuseNullAndTranslateFaults() {
    long before = Sim.liveCount(OPTIONS);
    long options = ruvo_java_nativeJNI.new_ReadKeypadOptional();
    for (int line = 0; line < 3; line++) {
      final int n = line;
      SET[line].accept(options, "kept");
      Expect.nullPointer("null string", () -> SET[n].accept(options, null));
      assertEquals(1, Sim.callCount(OPTIONS + "::set_text_line_" + (line + 1)));
      assertEquals("kept", GET[line].apply(options));
    }
    Expect.coreFault(OPTIONS + "::get_text_line_3", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ReadKeypadOptional_getTextLine3(options, null));
    Expect.coreFault(OPTIONS + "::reset", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ReadKeypadOptional_reset(options, null));
    assertEquals("kept", GET[0].apply(options));
    Expect.nullPointer("velkor::ruvo::Read_keypad_optional receiver is null",
        () -> ruvo_java_nativeJNI.ReadKeypadOptional_setTextLine1(0, null, "x"));
    ruvo_java_nativeJNI.delete_ReadKeypadOptional(options);
    ruvo_java_nativeJNI.delete_ReadKeypadOptional(0);
    assertEquals(before, Sim.liveCount(OPTIONS));
    Expect.allocationFailure(OPTIONS + "::" + OPTIONS, ruvo_java_nativeJNI::new_ReadKeypadOptional);
    assertEquals(before, Sim.liveCount(OPTIONS));
  }
}
