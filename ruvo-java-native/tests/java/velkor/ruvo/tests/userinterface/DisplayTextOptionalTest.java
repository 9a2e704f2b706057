package velkor.ruvo.tests.userinterface;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

class DisplayTextOptionalTest {
  private static final String CLASS = "Display_text_optional";

  /** One value of the options: its core name and its three natives. */
  private interface Setter {
    void set(long self, long value);
  }

  private interface Getter {
    long get(long self);
  }

  private interface Test_ {
    boolean isSet(long self);
  }

  private static final class Value {
    final String name;
    final Setter set;
    final Getter get;
    final Test_ isSet;

    Value(String name, Setter set, Getter get, Test_ isSet) {
      this.name = name;
      this.set = set;
      this.get = get;
      this.isSet = isSet;
    }
  }

  private static final Value[] VALUES = {
      new Value("background_color", (h, v) -> ruvo_java_nativeJNI.DisplayTextOptional_setBackgroundColor(h, null, v),
          h -> ruvo_java_nativeJNI.DisplayTextOptional_getBackgroundColor(h, null),
          h -> ruvo_java_nativeJNI.DisplayTextOptional_isBackgroundColorSet(h, null)),
      new Value("text_color", (h, v) -> ruvo_java_nativeJNI.DisplayTextOptional_setTextColor(h, null, v),
          h -> ruvo_java_nativeJNI.DisplayTextOptional_getTextColor(h, null),
          h -> ruvo_java_nativeJNI.DisplayTextOptional_isTextColorSet(h, null)),
      new Value("font_size", (h, v) -> ruvo_java_nativeJNI.DisplayTextOptional_setFontSize(h, null, v),
          h -> ruvo_java_nativeJNI.DisplayTextOptional_getFontSize(h, null),
          h -> ruvo_java_nativeJNI.DisplayTextOptional_isFontSizeSet(h, null)),
  };

  private long options;

  @BeforeEach
  void create() {
    Sim.reset();
    options = ruvo_java_nativeJNI.new_DisplayTextOptional();
  }

  @AfterEach
  void free() {
    ruvo_java_nativeJNI.delete_DisplayTextOptional(options);
  }

  @Test
  void valuesAreCutInAndUnsignedOut() {
    long[][] cases = {{(1L << 32) + 5, 5}, {-1, 4294967295L}, {1L << 32, 0}, {0xFF8800, 0xFF8800}};
    for (Value value : VALUES) {
      assertFalse(value.isSet.isSet(options));
      for (long[] c : cases) {
        value.set.set(options, c[0]);
        assertEquals(Long.toString(c[1]), Sim.lastArgument(CLASS + "::set_" + value.name));
        assertEquals(c[1], value.get.get(options));
        assertTrue(value.isSet.isSet(options));
      }
    }
  }

  @Test
  void eachSetterReachesOnlyItsValueAndResetClearsAll() {
    VALUES[1].set.set(options, 0x123456);
    assertFalse(VALUES[0].isSet.isSet(options));
    assertTrue(VALUES[1].isSet.isSet(options));
    assertFalse(VALUES[2].isSet.isSet(options));
    VALUES[2].set.set(options, 18);
    ruvo_java_nativeJNI.DisplayTextOptional_reset(options, null);
    for (Value value : VALUES) {
      assertFalse(value.isSet.isSet(options));
      assertEquals(0, value.get.get(options));
    }
  }

  @Test
  void coreFaultsAreTranslated() {
    VALUES[2].set.set(options, 18);
    Expect.coreFault(CLASS + "::get_font_size", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.DisplayTextOptional_getFontSize(options, null));
    Expect.coreFault(CLASS + "::is_font_size_set", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.DisplayTextOptional_isFontSizeSet(options, null));
    Expect.coreFault(CLASS + "::set_text_color", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.DisplayTextOptional_setTextColor(options, null, 1));
    Expect.coreFault(CLASS + "::reset", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.DisplayTextOptional_reset(options, null));
    assertEquals(18, VALUES[2].get.get(options));
    assertFalse(VALUES[1].isSet.isSet(options));
  }

  @Test
  void holderLifetime() {
    long before = Sim.liveCount(CLASS);
    long more = ruvo_java_nativeJNI.new_DisplayTextOptional();
    assertEquals(before + 1, Sim.liveCount(CLASS));
    ruvo_java_nativeJNI.delete_DisplayTextOptional(more);
    ruvo_java_nativeJNI.delete_DisplayTextOptional(0);
    assertEquals(before, Sim.liveCount(CLASS));
    Expect.allocationFailure(CLASS + "::" + CLASS, ruvo_java_nativeJNI::new_DisplayTextOptional);
    assertEquals(before, Sim.liveCount(CLASS));
  }

  @Test
  void zeroSelfIsRefusedWithoutCoreCall() {
    Expect.nullPointer("velkor::ruvo::Display_text_optional receiver is null",
        () -> ruvo_java_nativeJNI.DisplayTextOptional_setFontSize(0, null, 3));
    Expect.nullPointer("velkor::ruvo::Display_text_optional receiver is null",
        () -> ruvo_java_nativeJNI.DisplayTextOptional_reset(0, null));
    assertEquals(0, Sim.callCount(CLASS + "::set_font_size") + Sim.callCount(CLASS + "::reset"));
  }
}
