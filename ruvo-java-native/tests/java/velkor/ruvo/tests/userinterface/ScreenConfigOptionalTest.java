package velkor.ruvo.tests.userinterface;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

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

class ScreenConfigOptionalTest {
  private static final String CLASS = "Screen_config_optional";

  private static final String[] SETTERS = {"set_text_line_1", "set_text_line_2", "set_text_line_3"};

  @SuppressWarnings("unchecked")
  private static final BiConsumer<Long, String>[] SET = new BiConsumer[] {
      (BiConsumer<Long, String>) (h, t) -> ruvo_java_nativeJNI.ScreenConfigOptional_setTextLine1(h, null, t),
      (BiConsumer<Long, String>) (h, t) -> ruvo_java_nativeJNI.ScreenConfigOptional_setTextLine2(h, null, t),
      (BiConsumer<Long, String>) (h, t) -> ruvo_java_nativeJNI.ScreenConfigOptional_setTextLine3(h, null, t)};

  @SuppressWarnings("unchecked")
  private static final LongFunction<String>[] GET = new LongFunction[] {
      (LongFunction<String>) h -> ruvo_java_nativeJNI.ScreenConfigOptional_getTextLine1(h, null),
      (LongFunction<String>) h -> ruvo_java_nativeJNI.ScreenConfigOptional_getTextLine2(h, null),
      (LongFunction<String>) h -> ruvo_java_nativeJNI.ScreenConfigOptional_getTextLine3(h, null)};

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static String[] lines(long screen) {
    return new String[] {GET[0].apply(screen), GET[1].apply(screen), GET[2].apply(screen)};
  }

  @Test
  void freshObjectHasEmptyLinesAndNoFontSize() {
    long before = Sim.liveCount(CLASS);
    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    assertEquals(before + 1, Sim.liveCount(CLASS));
    assertEquals("[, , ]", java.util.Arrays.toString(lines(screen)));
    assertFalse(ruvo_java_nativeJNI.ScreenConfigOptional_isFontSizeSet(screen, null));
    assertEquals(0, ruvo_java_nativeJNI.ScreenConfigOptional_getFontSize(screen, null));
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
    assertEquals(before, Sim.liveCount(CLASS));
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(0);
    assertEquals(before, Sim.liveCount(CLASS));
  }

  @Test
  void eachLineNativeReachesOnlyItsOwnLine() {
    for (int line = 0; line < 3; line++) {
      Sim.reset();
      long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
      SET[line].accept(screen, "line " + (line + 1));
      for (int other = 0; other < 3; other++) {
        assertEquals(other == line ? 1 : 0, Sim.callCount(CLASS + "::" + SETTERS[other]));
        assertEquals(other == line ? "line " + (line + 1) : "", lines(screen)[other]);
      }
      ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
    }
  }

  @Test
  void nullTextIsRefusedAndTheLineKept() {
    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    for (int line = 0; line < 3; line++) {
      SET[line].accept(screen, "kept");
      final int n = line;
      Expect.nullPointer("null string", () -> SET[n].accept(screen, null));
      assertEquals(1, Sim.callCount(CLASS + "::" + SETTERS[line]));
      assertEquals("kept", lines(screen)[line]);
    }
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
  }

  @ParameterizedTest
  @ValueSource(strings = {"", "Welcome", "Bienvenue \u00e9\u20ac", "emoji \ud83d\ude00", "nul\u0000inside"})
  void textsTravelUnchanged(String text) {
    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    for (int line = 0; line < 3; line++) {
      SET[line].accept(screen, text);
      assertEquals(text, lines(screen)[line]);
    }
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
  }

  @Test
  void fontSizeIsCutToThirtyTwoBitsAndComesBackUnsigned() {
    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    long[][] cases = {{4294967296L, 0}, {-1, 4294967295L}, {4294967296L + 5, 5}, {4294967295L, 4294967295L}, {12, 12}};
    for (long[] c : cases) {
      ruvo_java_nativeJNI.ScreenConfigOptional_setFontSize(screen, null, c[0]);
      assertEquals(Long.toString(c[1]), Sim.lastArgument(CLASS + "::set_font_size"));
      assertEquals(c[1], ruvo_java_nativeJNI.ScreenConfigOptional_getFontSize(screen, null));
      assertTrue(ruvo_java_nativeJNI.ScreenConfigOptional_isFontSizeSet(screen, null));
    }
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
  }

  @Test
  void resetClearsLinesAndFontSize() {
    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    for (int line = 0; line < 3; line++) {
      SET[line].accept(screen, "x");
    }
    ruvo_java_nativeJNI.ScreenConfigOptional_setFontSize(screen, null, 20);
    ruvo_java_nativeJNI.ScreenConfigOptional_reset(screen, null);
    assertEquals("[, , ]", java.util.Arrays.toString(lines(screen)));
    assertFalse(ruvo_java_nativeJNI.ScreenConfigOptional_isFontSizeSet(screen, null));
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
  }

  @Test
  void coreFaultsAreTranslated() {
    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    Expect.coreFault(CLASS + "::get_text_line_2", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ScreenConfigOptional_getTextLine2(screen, null));
    Expect.coreFault(CLASS + "::set_text_line_3", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ScreenConfigOptional_setTextLine3(screen, null, "x"));
    Expect.coreFault(CLASS + "::reset", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ScreenConfigOptional_reset(screen, null));
    Expect.coreFault(CLASS + "::is_font_size_set", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ScreenConfigOptional_isFontSizeSet(screen, null));
    Expect.coreFault(CLASS + "::get_font_size", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ScreenConfigOptional_getFontSize(screen, null));
    assertEquals("", ruvo_java_nativeJNI.ScreenConfigOptional_getTextLine3(screen, null));
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
  }

  @Test
  void failedCreationLeavesNothingAllocated() {
    long before = Sim.liveCount(CLASS);
    Expect.allocationFailure(CLASS + "::" + CLASS, () -> ruvo_java_nativeJNI.new_ScreenConfigOptional());
    assertEquals(before, Sim.liveCount(CLASS));
    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    assertNotEquals(0, screen);
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
  }

  @Test
  void zeroSelfIsRefusedWithoutCoreCall() {
    Expect.nullPointer("velkor::ruvo::Screen_config_optional receiver is null",
        () -> ruvo_java_nativeJNI.ScreenConfigOptional_getTextLine1(0, null));
    Expect.nullPointer("velkor::ruvo::Screen_config_optional receiver is null",
        () -> ruvo_java_nativeJNI.ScreenConfigOptional_reset(0, null));
    assertEquals(0, Sim.callCount(CLASS + "::get_text_line_1") + Sim.callCount(CLASS + "::reset"));
  }
}
