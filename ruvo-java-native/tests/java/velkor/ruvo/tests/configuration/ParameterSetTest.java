package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.CommunicationTimeoutException;
import velkor.ruvo.api.TerminalProtocolException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;
import velkor.ruvo.testing.Expect;

/** Parameter sets addressed by key, and their iterators. */
class ParameterSetTest {
  private static final String[] CLASSES = {"Parameter", "Parameter_set", "Parameter_set_iterator"};

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static long[] live() {
    long[] counts = new long[CLASSES.length];
    for (int i = 0; i < CLASSES.length; i++) {
      counts[i] = Sim.liveCount(CLASSES[i]);
    }
    return counts;
  }

  private static void assertLive(long[] expected) {
    for (int i = 0; i < CLASSES.length; i++) {
      assertEquals(expected[i], Sim.liveCount(CLASSES[i]), CLASSES[i]);
    }
  }

  private static void add(long set, String key, String value) {
    long parameter = ruvo_java_nativeJNI.new_Parameter__SWIG_2(key, value);
    ruvo_java_nativeJNI.ParameterSet_add(set, null, parameter, null);
    // The set keeps its own copy: the caller's parameter can go at once.
    ruvo_java_nativeJNI.delete_Parameter(parameter);
  }

  /** Walks the set through a new iterator: "key=value" per parameter, in order. */
  private static List<String> walk(long set) {
    List<String> seen = new ArrayList<>();
    long iterator = ruvo_java_nativeJNI.ParameterSet_iterator(set, null);
    while (ruvo_java_nativeJNI.ParameterSetIterator_hasNext(iterator, null)) {
      long parameter = ruvo_java_nativeJNI.ParameterSetIterator_next(iterator, null);
      seen.add(ruvo_java_nativeJNI.Parameter_getKey(parameter, null) + "="
          + ruvo_java_nativeJNI.Parameter_getValue(parameter, null));
      ruvo_java_nativeJNI.delete_Parameter(parameter);
    }
    ruvo_java_nativeJNI.delete_ParameterSetIterator(iterator);
    return seen;
  }

  @Test
  void setsAreAddressedByKeyAndWalkedInOrder() {
    long[] before = live();
    long set = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    assertEquals(0, ruvo_java_nativeJNI.ParameterSet_count(set, null));
    assertEquals(List.of(), walk(set));
    add(set, "LCD_configuration.brightness", "80");
    add(set, "app/G.U.I/volume", "500");
    add(set, "in_channel.SSL_conn_mode", "0");
    assertEquals(3, ruvo_java_nativeJNI.ParameterSet_count(set, null));
    assertEquals("500", ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, "app/G.U.I/volume"));
    assertTrue(ruvo_java_nativeJNI.ParameterSet_contains(set, null, "in_channel.SSL_conn_mode"));
    assertFalse(ruvo_java_nativeJNI.ParameterSet_contains(set, null, "in_channel"));
    assertEquals(List.of("LCD_configuration.brightness=80", "app/G.U.I/volume=500", "in_channel.SSL_conn_mode=0"),
        walk(set));

    // A key the set holds keeps its place and takes the new value.
    add(set, "LCD_configuration.brightness", "20");
    assertEquals(3, ruvo_java_nativeJNI.ParameterSet_count(set, null));
    assertEquals(List.of("LCD_configuration.brightness=20", "app/G.U.I/volume=500", "in_channel.SSL_conn_mode=0"),
        walk(set));

    assertTrue(ruvo_java_nativeJNI.ParameterSet_remove(set, null, "app/G.U.I/volume"));
    assertFalse(ruvo_java_nativeJNI.ParameterSet_remove(set, null, "app/G.U.I/volume"));
    assertEquals(List.of("LCD_configuration.brightness=20", "in_channel.SSL_conn_mode=0"), walk(set));
    ruvo_java_nativeJNI.ParameterSet_clear(set, null);
    assertEquals(0, ruvo_java_nativeJNI.ParameterSet_count(set, null));
    assertEquals(List.of(), walk(set));
    ruvo_java_nativeJNI.delete_ParameterSet(set);
    ruvo_java_nativeJNI.delete_ParameterSet(0);
    ruvo_java_nativeJNI.delete_ParameterSetIterator(0);
    assertLive(before);
  }

  @Test
  void emptyKeysAndTextsPassAsGiven() {
    long set = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    add(set, "", "empty key");
    add(set, "empty value", "");
    add(set, "k\u0000\u00E9", "v\u0000\uD83D\uDE00");
    assertEquals("empty key", ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, ""));
    assertEquals("", ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, "empty value"));
    assertEquals("v\u0000\uD83D\uDE00", ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, "k\u0000\u00E9"));
    assertEquals("k\u0000\u00E9", Sim.lastArgument("Parameter_set::get_parameter"));
    assertTrue(ruvo_java_nativeJNI.ParameterSet_contains(set, null, ""));
    assertTrue(ruvo_java_nativeJNI.ParameterSet_remove(set, null, ""));
    assertFalse(ruvo_java_nativeJNI.ParameterSet_contains(set, null, ""));

    long raw = ruvo_java_nativeJNI.new_Parameter__SWIG_1("raw");
    SimConfiguration.setRawText("Parameter.value", raw, new byte[] {'o', 'n', 0, 'x'});
    ruvo_java_nativeJNI.ParameterSet_add(set, null, raw, null);
    ruvo_java_nativeJNI.delete_Parameter(raw);
    assertEquals("on", ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, "raw"));
    ruvo_java_nativeJNI.delete_ParameterSet(set);
  }

  @Test
  void copiesAreIndependentOfTheirSource() {
    long[] before = live();
    long source = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    add(source, "a", "1");
    add(source, "b", "2");
    long copy = ruvo_java_nativeJNI.new_ParameterSet__SWIG_1(source, null);
    assertNotEquals(source, copy);
    add(source, "c", "3");
    ruvo_java_nativeJNI.ParameterSet_remove(copy, null, "a");
    ruvo_java_nativeJNI.delete_ParameterSet(source);
    assertEquals(List.of("b=2"), walk(copy));
    ruvo_java_nativeJNI.delete_ParameterSet(copy);
    assertLive(before);
  }

  @Test
  void iteratorsAreSeparateWalksThatOutliveTheirSet() {
    long[] before = live();
    long set = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    add(set, "a", "1");
    add(set, "b", "2");
    long first = ruvo_java_nativeJNI.ParameterSet_iterator(set, null);
    long second = ruvo_java_nativeJNI.ParameterSet_iterator(set, null);
    assertNotEquals(first, second);
    long a = ruvo_java_nativeJNI.ParameterSetIterator_next(first, null);
    assertEquals("a", ruvo_java_nativeJNI.Parameter_getKey(a, null));
    ruvo_java_nativeJNI.delete_ParameterSetIterator(first);

    // The second walk starts at the beginning, and sees the set as it was when it was taken.
    add(set, "c", "3");
    ruvo_java_nativeJNI.ParameterSet_clear(set, null);
    ruvo_java_nativeJNI.delete_ParameterSet(set);
    long again = ruvo_java_nativeJNI.ParameterSetIterator_next(second, null);
    long b = ruvo_java_nativeJNI.ParameterSetIterator_next(second, null);
    assertNotEquals(a, again);
    assertEquals("a", ruvo_java_nativeJNI.Parameter_getKey(again, null));
    assertEquals("b", ruvo_java_nativeJNI.Parameter_getKey(b, null));
    assertFalse(ruvo_java_nativeJNI.ParameterSetIterator_hasNext(second, null));

    // Past the end the core is still asked, and refuses.
    long calls = Sim.callCount("Parameter_set_iterator::next");
    ArgumentOutOfRangeException e = org.junit.jupiter.api.Assertions.assertThrows(ArgumentOutOfRangeException.class,
        () -> ruvo_java_nativeJNI.ParameterSetIterator_next(second, null));
    assertEquals("no more parameters in the set", e.getMessage());
    assertEquals(calls + 1, Sim.callCount("Parameter_set_iterator::next"));
    for (long parameter : new long[] {a, again, b}) {
      ruvo_java_nativeJNI.delete_Parameter(parameter);
    }
    ruvo_java_nativeJNI.delete_ParameterSetIterator(second);
    assertLive(before);
  }

  @Test
  void hasNextAnswersExactlyOneOrZero() {
    long set = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    add(set, "only", "1");
    long iterator = ruvo_java_nativeJNI.ParameterSet_iterator(set, null);
    assertEquals(1, SimConfiguration.callFlagGetter("ParameterSetIterator_1hasNext", iterator));
    ruvo_java_nativeJNI.delete_Parameter(ruvo_java_nativeJNI.ParameterSetIterator_next(iterator, null));
    assertEquals(0, SimConfiguration.callFlagGetter("ParameterSetIterator_1hasNext", iterator));
    ruvo_java_nativeJNI.delete_ParameterSetIterator(iterator);
    ruvo_java_nativeJNI.delete_ParameterSet(set);
  }

  @Test
  void nullArgumentsAreRefusedBeforeTheCore() {
    long[] before = live();
    Expect.nullPointer("velkor::ruvo::Parameter_set const & is null",
        () -> ruvo_java_nativeJNI.new_ParameterSet__SWIG_1(0, null));
    assertLive(before);
    long set = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    add(set, "k", "v");
    Expect.nullPointer("velkor::ruvo::Parameter const & is null",
        () -> ruvo_java_nativeJNI.ParameterSet_add(set, null, 0, null));
    assertEquals(1, ruvo_java_nativeJNI.ParameterSet_count(set, null));
    long calls = Sim.callCount("Parameter_set::get_parameter") + Sim.callCount("Parameter_set::remove")
        + Sim.callCount("Parameter_set::contains");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, null));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.ParameterSet_remove(set, null, null));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.ParameterSet_contains(set, null, null));
    assertEquals(calls, Sim.callCount("Parameter_set::get_parameter") + Sim.callCount("Parameter_set::remove")
        + Sim.callCount("Parameter_set::contains"));
    assertEquals(1, ruvo_java_nativeJNI.ParameterSet_count(set, null));

    String setReceiver = "velkor::ruvo::Parameter_set receiver is null";
    Expect.nullPointer(setReceiver, () -> ruvo_java_nativeJNI.ParameterSet_count(0, null));
    Expect.nullPointer(setReceiver, () -> ruvo_java_nativeJNI.ParameterSet_getParameter(0, null, "k"));
    Expect.nullPointer(setReceiver, () -> ruvo_java_nativeJNI.ParameterSet_iterator(0, null));
    Expect.nullPointer("velkor::ruvo::Parameter_set_iterator receiver is null",
        () -> ruvo_java_nativeJNI.ParameterSetIterator_next(0, null));
    ruvo_java_nativeJNI.delete_ParameterSet(set);
    assertLive(before);
  }

  @Test
  void aKeyTheSetDoesNotHoldIsRefusedByTheCore() {
    long set = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    ArgumentException e = org.junit.jupiter.api.Assertions.assertThrows(ArgumentException.class,
        () -> ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, "absent"));
    assertEquals("no parameter of key \"absent\" in the set", e.getMessage());
    ruvo_java_nativeJNI.delete_ParameterSet(set);
  }

  @Test
  void coreFailuresBecomeTheirJavaExceptionsAndLeakNothing() {
    long[] before = live();
    Expect.coreFault("Parameter_set::Parameter_set", "Terminal_protocol_exception",
        TerminalProtocolException.class, () -> ruvo_java_nativeJNI.new_ParameterSet__SWIG_0());
    long set = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    add(set, "k", "v");
    long parameter = ruvo_java_nativeJNI.new_Parameter__SWIG_2("n", "w");
    long iterator = ruvo_java_nativeJNI.ParameterSet_iterator(set, null);
    String[] operations = {"Parameter_set::add", "Parameter_set::get_parameter", "Parameter_set::remove",
        "Parameter_set::contains", "Parameter_set::count", "Parameter_set::clear", "Parameter_set::iterator",
        "Parameter_set_iterator::has_next", "Parameter_set_iterator::next"};
    Executable[] calls = {
        () -> ruvo_java_nativeJNI.ParameterSet_add(set, null, parameter, null),
        () -> ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, "k"),
        () -> ruvo_java_nativeJNI.ParameterSet_remove(set, null, "k"),
        () -> ruvo_java_nativeJNI.ParameterSet_contains(set, null, "k"),
        () -> ruvo_java_nativeJNI.ParameterSet_count(set, null),
        () -> ruvo_java_nativeJNI.ParameterSet_clear(set, null),
        () -> ruvo_java_nativeJNI.ParameterSet_iterator(set, null),
        () -> ruvo_java_nativeJNI.ParameterSetIterator_hasNext(iterator, null),
        () -> ruvo_java_nativeJNI.ParameterSetIterator_next(iterator, null)};
    for (int i = 0; i < calls.length; i++) {
      Expect.coreFault(operations[i], "Communication_timeout_exception", CommunicationTimeoutException.class,
          calls[i]);
      Expect.allocationFailure(operations[i], calls[i]);
    }
    // Nothing changed, nothing was made and the walk did not move.
    assertEquals(List.of("k=v"), walk(set));
    assertTrue(ruvo_java_nativeJNI.ParameterSetIterator_hasNext(iterator, null));
    long copyFailed = Sim.liveCount("Parameter_set");
    Expect.allocationFailure("Parameter_set::Parameter_set", () -> ruvo_java_nativeJNI.new_ParameterSet__SWIG_0());
    assertEquals(copyFailed, Sim.liveCount("Parameter_set"));
    ruvo_java_nativeJNI.delete_ParameterSetIterator(iterator);
    ruvo_java_nativeJNI.delete_Parameter(parameter);
    ruvo_java_nativeJNI.delete_ParameterSet(set);
    assertLive(before);
  }
}
