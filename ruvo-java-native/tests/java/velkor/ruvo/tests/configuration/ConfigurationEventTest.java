package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.ConfigurationEvent;
import velkor.ruvo.api.LogAction;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.OTPException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;
import velkor.ruvo.testing.Expect;

/** Configuration events: the seven constructor values in order, the eight fields, the event id. */
class ConfigurationEventTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void sevenValuesArriveInTheirOrder() {
    long event = ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(2, true, true, "1024", false, true, true);
    assertEquals("2|true|true|1024|false|true|true", Sim.lastArgument("Configuration_event::Configuration_event"));
    assertEquals(2, ruvo_java_nativeJNI.ConfigurationEvent_getEventId(event, null));
    assertTrue(ruvo_java_nativeJNI.ConfigurationEvent_getEnable(event, null));
    assertTrue(ruvo_java_nativeJNI.ConfigurationEvent_getSendToController(event, null));
    assertEquals("1024", ruvo_java_nativeJNI.ConfigurationEvent_getClockNDataId(event, null));
    assertFalse(ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL0(event, null));
    assertTrue(ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL1(event, null));
    assertTrue(ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL2(event, null));
    ruvo_java_nativeJNI.delete_ConfigurationEvent(event);

    // Each flag on its own, so that no two can be swapped unseen.
    boolean[][] flags = {{true, false, false, false, false}, {false, true, false, false, false},
        {false, false, true, false, false}, {false, false, false, true, false}, {false, false, false, false, true}};
    for (boolean[] f : flags) {
      long one = ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(-3, f[0], f[1], "65535", f[2], f[3], f[4]);
      assertEquals(-3, ruvo_java_nativeJNI.ConfigurationEvent_getEventId(one, null));
      assertEquals(f[0], ruvo_java_nativeJNI.ConfigurationEvent_getEnable(one, null));
      assertEquals(f[1], ruvo_java_nativeJNI.ConfigurationEvent_getSendToController(one, null));
      assertEquals(f[2], ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL0(one, null));
      assertEquals(f[3], ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL1(one, null));
      assertEquals(f[4], ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL2(one, null));
      ruvo_java_nativeJNI.delete_ConfigurationEvent(one);
    }
  }

  @Test
  void anyNonZeroFlagByteOfTheConstructorIsTrue() {
    long event = SimConfiguration.newConfigurationEventWithRawFlags(1, 2, 255, "id", 0, 128, 1);
    assertNotEquals(0, event);
    assertEquals("1|true|true|id|false|true|true", Sim.lastArgument("Configuration_event::Configuration_event"));
    ruvo_java_nativeJNI.delete_ConfigurationEvent(event);
  }

  @Test
  void defaultEventAndEveryField() {
    long before = Sim.liveCount("Configuration_event");
    long event = ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_0();
    assertEquals(0, ruvo_java_nativeJNI.ConfigurationEvent_getEventId(event, null));
    assertFalse(ruvo_java_nativeJNI.ConfigurationEvent_getEnable(event, null));
    assertEquals("", ruvo_java_nativeJNI.ConfigurationEvent_getClockNDataId(event, null));
    assertEquals(0, ruvo_java_nativeJNI.ConfigurationEvent_getThriftNumericId(event, null));

    Fields.value(event, ruvo_java_nativeJNI::ConfigurationEvent_getEventId,
        ruvo_java_nativeJNI::ConfigurationEvent_setEventId, "Configuration_event::set_event_id");
    Fields.value(event, ruvo_java_nativeJNI::ConfigurationEvent_getThriftNumericId,
        ruvo_java_nativeJNI::ConfigurationEvent_setThriftNumericId, "Configuration_event::set_thrift_numeric_id");
    Fields.text(event, ruvo_java_nativeJNI::ConfigurationEvent_getClockNDataId,
        ruvo_java_nativeJNI::ConfigurationEvent_setClockNDataId, "Configuration_event::set_clock_n_data_id");
    Fields.flag(event, ruvo_java_nativeJNI::ConfigurationEvent_getEnable, ruvo_java_nativeJNI::ConfigurationEvent_setEnable,
        "ConfigurationEvent", "Enable", "Configuration_event::set_enable");
    Fields.flag(event, ruvo_java_nativeJNI::ConfigurationEvent_getSendToController,
        ruvo_java_nativeJNI::ConfigurationEvent_setSendToController, "ConfigurationEvent", "SendToController",
        "Configuration_event::set_send_to_controller");
    Fields.flag(event, ruvo_java_nativeJNI::ConfigurationEvent_getTriggerTTL0,
        ruvo_java_nativeJNI::ConfigurationEvent_setTriggerTTL0, "ConfigurationEvent", "TriggerTTL0",
        "Configuration_event::set_trigger_TTL0");
    Fields.flag(event, ruvo_java_nativeJNI::ConfigurationEvent_getTriggerTTL1,
        ruvo_java_nativeJNI::ConfigurationEvent_setTriggerTTL1, "ConfigurationEvent", "TriggerTTL1",
        "Configuration_event::set_trigger_TTL1");
    Fields.flag(event, ruvo_java_nativeJNI::ConfigurationEvent_getTriggerTTL2,
        ruvo_java_nativeJNI::ConfigurationEvent_setTriggerTTL2, "ConfigurationEvent", "TriggerTTL2",
        "Configuration_event::set_trigger_TTL2");
    ruvo_java_nativeJNI.delete_ConfigurationEvent(event);
    ruvo_java_nativeJNI.delete_ConfigurationEvent(0);
    assertEquals(before, Sim.liveCount("Configuration_event"));
  }

  @Test
  void settersTouchOnlyTheirOwnField() {
    long event = ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(5, false, false, "c", false, false, false);
    ruvo_java_nativeJNI.ConfigurationEvent_setTriggerTTL1(event, null, true);
    ruvo_java_nativeJNI.ConfigurationEvent_setThriftNumericId(event, null, -77);
    assertEquals(5, ruvo_java_nativeJNI.ConfigurationEvent_getEventId(event, null));
    assertFalse(ruvo_java_nativeJNI.ConfigurationEvent_getEnable(event, null));
    assertFalse(ruvo_java_nativeJNI.ConfigurationEvent_getSendToController(event, null));
    assertEquals("c", ruvo_java_nativeJNI.ConfigurationEvent_getClockNDataId(event, null));
    assertFalse(ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL0(event, null));
    assertTrue(ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL1(event, null));
    assertFalse(ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL2(event, null));
    assertEquals(-77, ruvo_java_nativeJNI.ConfigurationEvent_getThriftNumericId(event, null));
    SimConfiguration.setRawText("Configuration_event.clock_n_data_id", event, new byte[] {'6', '5', 0, '5'});
    assertEquals("65", ruvo_java_nativeJNI.ConfigurationEvent_getClockNDataId(event, null));
    ruvo_java_nativeJNI.delete_ConfigurationEvent(event);
  }

  @Test
  void nullClockAndDataIdIsRefusedWhateverTheOtherValues() {
    long before = Sim.liveCount("Configuration_event");
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(2, true, true, null, true, true, true));
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(-1, false, false, null, false, false, false));
    assertEquals(0, Sim.callCount("Configuration_event::Configuration_event"));
    assertEquals(before, Sim.liveCount("Configuration_event"));
    long empty = ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(1, true, false, "", false, false, false);
    assertEquals("", ruvo_java_nativeJNI.ConfigurationEvent_getClockNDataId(empty, null));
    ruvo_java_nativeJNI.delete_ConfigurationEvent(empty);
    Expect.nullPointer("velkor::ruvo::Configuration_event receiver is null",
        () -> ruvo_java_nativeJNI.ConfigurationEvent_getEnable(0, null));
    Expect.nullPointer("velkor::ruvo::Configuration_event receiver is null",
        () -> ruvo_java_nativeJNI.ConfigurationEvent_setThriftNumericId(0, null, 1));
  }

  @Test
  void javaEventCarriesItsEventIdAsALogAction() {
    long before = Sim.liveCount("Configuration_event");
    ConfigurationEvent event =
        new ConfigurationEvent(LogAction.LOG_ACTION_VERIFICATION, true, false, "65535", true, false, true);
    assertEquals(LogAction.LOG_ACTION_VERIFICATION, event.getEventId());
    assertEquals(2, ruvo_java_nativeJNI.ConfigurationEvent_getEventId(ConfigurationEvent.getCPtr(event), event));
    event.setEventId(LogAction.LOG_ACTION_IDENTIFICATION);
    assertEquals("1", Sim.lastArgument("Configuration_event::set_event_id"));
    assertEquals(LogAction.LOG_ACTION_IDENTIFICATION, event.getEventId());
    assertTrue(event.getEnable());
    assertFalse(event.getSendToController());
    assertEquals("65535", event.getClockNDataId());
    assertTrue(event.getTriggerTTL0());
    assertFalse(event.getTriggerTTL1());
    assertTrue(event.getTriggerTTL2());
    event.delete();
    event.delete();
    assertEquals(before, Sim.liveCount("Configuration_event"));
    for (LogAction action : LogAction.values()) {
      assertEquals(action, LogAction.swigToEnum(action.swigValue()));
    }
  }

  @Test
  void coreFailuresBecomeTheirJavaExceptionsAndLeakNothing() {
    long before = Sim.liveCount("Configuration_event");
    Expect.coreFault("Configuration_event::Configuration_event", "Otp_exception", OTPException.class,
        () -> ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(2, true, true, "1024", false, true, true));
    Expect.allocationFailure("Configuration_event::Configuration_event",
        () -> ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_0());
    assertEquals(before, Sim.liveCount("Configuration_event"));

    long event = ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(2, true, true, "1024", false, true, true);
    String[] operations = {"Configuration_event::get_event_id", "Configuration_event::set_event_id",
        "Configuration_event::get_enable", "Configuration_event::set_enable",
        "Configuration_event::get_send_to_controller", "Configuration_event::set_send_to_controller",
        "Configuration_event::get_clock_n_data_id", "Configuration_event::set_clock_n_data_id",
        "Configuration_event::get_trigger_TTL0", "Configuration_event::set_trigger_TTL0",
        "Configuration_event::get_trigger_TTL1", "Configuration_event::set_trigger_TTL1",
        "Configuration_event::get_trigger_TTL2", "Configuration_event::set_trigger_TTL2",
        "Configuration_event::get_thrift_numeric_id", "Configuration_event::set_thrift_numeric_id"};
    Executable[] calls = {
        () -> ruvo_java_nativeJNI.ConfigurationEvent_getEventId(event, null),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_setEventId(event, null, 9),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_getEnable(event, null),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_setEnable(event, null, false),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_getSendToController(event, null),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_setSendToController(event, null, false),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_getClockNDataId(event, null),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_setClockNDataId(event, null, "lost"),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL0(event, null),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_setTriggerTTL0(event, null, true),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL1(event, null),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_setTriggerTTL1(event, null, false),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL2(event, null),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_setTriggerTTL2(event, null, false),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_getThriftNumericId(event, null),
        () -> ruvo_java_nativeJNI.ConfigurationEvent_setThriftNumericId(event, null, 3)};
    for (int i = 0; i < calls.length; i++) {
      if (i % 2 == 0) {
        Expect.coreFault(operations[i], "Command_exception", CommandException.class, calls[i]);
      } else {
        Expect.coreFault(operations[i], "Not_connected_exception", NotConnectedException.class, calls[i]);
      }
    }
    assertEquals("2|true|true|1024|false|true|true",
        ruvo_java_nativeJNI.ConfigurationEvent_getEventId(event, null) + "|"
            + ruvo_java_nativeJNI.ConfigurationEvent_getEnable(event, null) + "|"
            + ruvo_java_nativeJNI.ConfigurationEvent_getSendToController(event, null) + "|"
            + ruvo_java_nativeJNI.ConfigurationEvent_getClockNDataId(event, null) + "|"
            + ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL0(event, null) + "|"
            + ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL1(event, null) + "|"
            + ruvo_java_nativeJNI.ConfigurationEvent_getTriggerTTL2(event, null));
    ruvo_java_nativeJNI.delete_ConfigurationEvent(event);
    assertEquals(before, Sim.liveCount("Configuration_event"));
  }
}
