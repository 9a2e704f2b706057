package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;
import velkor.ruvo.testing.Expect;

/** Named terminal parameters: a key and a value. */
class ParameterTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static String describe(long parameter) {
    return ruvo_java_nativeJNI.Parameter_getKey(parameter, null) + "="
        + ruvo_java_nativeJNI.Parameter_getValue(parameter, null);
  }

  @Test
  void threeConstructorsAndSetParameter() {
    long before = Sim.liveCount("Parameter");
    long empty = ruvo_java_nativeJNI.new_Parameter__SWIG_0();
    long keyOnly = ruvo_java_nativeJNI.new_Parameter__SWIG_1("LCD_configuration.brightness");
    assertEquals("LCD_configuration.brightness", Sim.lastArgument("Parameter::Parameter"));
    long both = ruvo_java_nativeJNI.new_Parameter__SWIG_2("app/G.U.I/volume", "500");
    assertEquals("app/G.U.I/volume|500", Sim.lastArgument("Parameter::Parameter"));
    assertEquals("=", describe(empty));
    assertEquals("LCD_configuration.brightness=", describe(keyOnly));
    assertEquals("app/G.U.I/volume=500", describe(both));

    ruvo_java_nativeJNI.Parameter_setParameter(empty, null, "in_channel.SSL_conn_mode", "1");
    assertEquals("in_channel.SSL_conn_mode|1", Sim.lastArgument("Parameter::set_parameter"));
    assertEquals("in_channel.SSL_conn_mode=1", describe(empty));
    assertEquals(before + 3, Sim.liveCount("Parameter"));
    ruvo_java_nativeJNI.delete_Parameter(empty);
    ruvo_java_nativeJNI.delete_Parameter(keyOnly);
    ruvo_java_nativeJNI.delete_Parameter(both);
    ruvo_java_nativeJNI.delete_Parameter(0);
    assertEquals(before, Sim.liveCount("Parameter"));
  }

  @Test
  void keysAndValuesPassAsGiven() {
    long parameter = ruvo_java_nativeJNI.new_Parameter__SWIG_0();
    Fields.text(parameter, ruvo_java_nativeJNI::Parameter_getKey, ruvo_java_nativeJNI::Parameter_setKey,
        "Parameter::set_key");
    Fields.text(parameter, ruvo_java_nativeJNI::Parameter_getValue, ruvo_java_nativeJNI::Parameter_setValue,
        "Parameter::set_value");
    String withZero = "a\u0000b\u00E9";
    ruvo_java_nativeJNI.Parameter_setParameter(parameter, null, withZero, "");
    assertEquals(withZero, ruvo_java_nativeJNI.Parameter_getKey(parameter, null));
    assertEquals("", ruvo_java_nativeJNI.Parameter_getValue(parameter, null));
    long made = ruvo_java_nativeJNI.new_Parameter__SWIG_2("", withZero);
    assertEquals("=" + withZero, describe(made));
    SimConfiguration.setRawText("Parameter.key", made, new byte[] {'k', 0, 'x'});
    SimConfiguration.setRawText("Parameter.value", made, new byte[] {0, 'v'});
    assertEquals("k", ruvo_java_nativeJNI.Parameter_getKey(made, null));
    assertEquals("", ruvo_java_nativeJNI.Parameter_getValue(made, null));
    ruvo_java_nativeJNI.delete_Parameter(made);
    ruvo_java_nativeJNI.delete_Parameter(parameter);
  }

  @Test
  void nullTextsAreRefusedBeforeTheCoreAndChangeNothing() {
    long before = Sim.liveCount("Parameter");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_Parameter__SWIG_1(null));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_Parameter__SWIG_2("key", null));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_Parameter__SWIG_2(null, "value"));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_Parameter__SWIG_2(null, null));
    assertEquals(0, Sim.callCount("Parameter::Parameter"));
    assertEquals(before, Sim.liveCount("Parameter"));

    long parameter = ruvo_java_nativeJNI.new_Parameter__SWIG_2("k", "v");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.Parameter_setParameter(parameter, null, "k2", null));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.Parameter_setParameter(parameter, null, null, "v2"));
    assertEquals(0, Sim.callCount("Parameter::set_parameter"));
    assertEquals("k=v", describe(parameter));
    Expect.nullPointer("velkor::ruvo::Parameter receiver is null",
        () -> ruvo_java_nativeJNI.Parameter_getKey(0, null));
    Expect.nullPointer("velkor::ruvo::Parameter receiver is null",
        () -> ruvo_java_nativeJNI.Parameter_setParameter(0, null, "k", "v"));
    ruvo_java_nativeJNI.delete_Parameter(parameter);
  }

  @Test
  void dateTimeKeyIsTheCoreConstantAsANewStringEachTime() {
    String first = ruvo_java_nativeJNI.Parameter_DateTimeId_get();
    String second = ruvo_java_nativeJNI.Parameter_DateTimeId_get();
    assertFalse(first.isEmpty());
    assertEquals(first, second);
    assertNotSame(first, second);
    // The constant is read in place: no core operation runs, so no armed fault can reach it.
    long parameter = ruvo_java_nativeJNI.new_Parameter__SWIG_1(first);
    assertEquals(first, ruvo_java_nativeJNI.Parameter_getKey(parameter, null));
    ruvo_java_nativeJNI.delete_Parameter(parameter);
  }

  @Test
  void coreFailuresBecomeTheirJavaExceptionsAndLeakNothing() {
    long before = Sim.liveCount("Parameter");
    Expect.coreFault("Parameter::Parameter", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.new_Parameter__SWIG_2("k", "v"));
    Expect.coreFault("Parameter::Parameter", "Argument_out_of_range_exception",
        ArgumentOutOfRangeException.class, () -> ruvo_java_nativeJNI.new_Parameter__SWIG_1("k"));
    Expect.allocationFailure("Parameter::Parameter", () -> ruvo_java_nativeJNI.new_Parameter__SWIG_0());
    assertEquals(before, Sim.liveCount("Parameter"));

    long parameter = ruvo_java_nativeJNI.new_Parameter__SWIG_2("k", "v");
    Expect.coreFault("Parameter::get_key", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.Parameter_getKey(parameter, null));
    Expect.coreFault("Parameter::get_value", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.Parameter_getValue(parameter, null));
    Expect.allocationFailure("Parameter::set_key", () -> ruvo_java_nativeJNI.Parameter_setKey(parameter, null, "x"));
    Expect.allocationFailure("Parameter::set_value",
        () -> ruvo_java_nativeJNI.Parameter_setValue(parameter, null, "x"));
    Expect.coreFault("Parameter::set_parameter", "Argument_out_of_range_exception",
        ArgumentOutOfRangeException.class, () -> ruvo_java_nativeJNI.Parameter_setParameter(parameter, null, "x", "y"));
    assertEquals("k=v", describe(parameter));
    assertNotEquals(0, parameter);
    ruvo_java_nativeJNI.delete_Parameter(parameter);
    assertEquals(before, Sim.liveCount("Parameter"));
  }
}
