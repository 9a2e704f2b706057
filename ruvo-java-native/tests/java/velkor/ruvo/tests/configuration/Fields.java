package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;
import velkor.ruvo.testing.Expect;

/** Round trips of one field of a value through its two natives, by the Java type of the field. */
final class Fields {
  interface TextGetter {
    String get(long handle, Object proxy);
  }

  interface TextSetter {
    void set(long handle, Object proxy, String value);
  }

  interface IntGetter {
    int get(long handle, Object proxy);
  }

  interface IntSetter {
    void set(long handle, Object proxy, int value);
  }

  interface LongGetter {
    long get(long handle, Object proxy);
  }

  interface LongSetter {
    void set(long handle, Object proxy, long value);
  }

  interface FlagGetter {
    boolean get(long handle, Object proxy);
  }

  interface FlagSetter {
    void set(long handle, Object proxy, boolean value);
  }

  /** Values that no enumerator need name: every one crosses unchanged. */
  static final int[] INTS = {0, 1, 2, -1, 115200, 1000, Integer.MIN_VALUE, Integer.MAX_VALUE};

  /** A Java long given for an unsigned int, and the unsigned int the core receives. */
  static final long[][] UINT_CUTS = {{0, 0}, {2013, 2013}, {65536, 65536}, {4294967295L, 4294967295L},
      {-1, 4294967295L}, {4294967296L, 0}, {4294967297L, 1}, {Long.MIN_VALUE, 0}, {Long.MAX_VALUE, 4294967295L}};

  private static final String[] TEXTS = {"198.51.100.10", "", "Caf\u00E9 \u0000 end \uD83D\uDE00", "  spaced  "};

  private Fields() {
  }

  /** Texts pass as given, empty included; a null is refused before the core and changes nothing. */
  static void text(long handle, TextGetter get, TextSetter set, String setOperation) {
    for (String value : TEXTS) {
      set.set(handle, null, value);
      assertEquals(value, get.get(handle, null));
    }
    set.set(handle, null, "kept");
    assertEquals("kept", Sim.lastArgument(setOperation));
    long calls = Sim.callCount(setOperation);
    Expect.nullPointer("null string", () -> set.set(handle, null, null));
    assertEquals(calls, Sim.callCount(setOperation));
    assertEquals("kept", get.get(handle, null));
  }

  /** Enumerations and ints cross as their 32-bit value, with no check, both ways. */
  static void value(long handle, IntGetter get, IntSetter set, String setOperation) {
    for (int value : INTS) {
      set.set(handle, null, value);
      assertEquals(Integer.toString(value), Sim.lastArgument(setOperation));
      assertEquals(value, get.get(handle, null));
    }
  }

  /** Unsigned ints are cut to their low 32 bits on the way in and never read back negative. */
  static void uint(long handle, LongGetter get, LongSetter set, String setOperation) {
    for (long[] cut : UINT_CUTS) {
      set.set(handle, null, cut[0]);
      assertEquals(Long.toString(cut[1]), Sim.lastArgument(setOperation));
      assertEquals(cut[1], get.get(handle, null));
    }
  }

  /**
   * Flags: true and false from Java; through the exports of the class named `exportClass`, any
   * non-zero jboolean byte is true and the getter answers exactly 1 or 0.
   */
  static void flag(long handle, FlagGetter get, FlagSetter set, String exportClass, String field,
      String setOperation) {
    set.set(handle, null, true);
    assertTrue(get.get(handle, null));
    set.set(handle, null, false);
    assertFalse(get.get(handle, null));
    String setter = exportClass + "_1set" + field;
    String getter = exportClass + "_1get" + field;
    for (int raw : new int[] {2, 255, 1, 128}) {
      SimConfiguration.callFlagSetter(setter, handle, 0);
      assertEquals("false", Sim.lastArgument(setOperation));
      assertEquals(0, SimConfiguration.callFlagGetter(getter, handle));
      SimConfiguration.callFlagSetter(setter, handle, raw);
      assertEquals("true", Sim.lastArgument(setOperation));
      assertEquals(1, SimConfiguration.callFlagGetter(getter, handle));
      assertTrue(get.get(handle, null));
    }
  }
}
