package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.CommunicationException;
import velkor.ruvo.api.TerminalLogsException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.Expect;

/** Serial-line settings: five enumerations and an unsigned net identifier. */
class SerialCommunicationSettingsTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  /** Not set: 0 for the communication system and the baud rate, -1 for the other three. */
  private static void assertNothingSet(long settings) {
    assertEquals(0, ruvo_java_nativeJNI.SerialCommunicationSettings_getCommunicationSystem(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.SerialCommunicationSettings_getBaudRate(settings, null));
    assertEquals(-1, ruvo_java_nativeJNI.SerialCommunicationSettings_getDataBits(settings, null));
    assertEquals(-1, ruvo_java_nativeJNI.SerialCommunicationSettings_getParityBit(settings, null));
    assertEquals(-1, ruvo_java_nativeJNI.SerialCommunicationSettings_getStopBits(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.SerialCommunicationSettings_getNetId(settings, null));
  }

  @Test
  void newSettingsHoldTheNotSetValues() {
    long before = Sim.liveCount("Serial_communication_settings");
    long settings = ruvo_java_nativeJNI.new_SerialCommunicationSettings();
    assertNotEquals(0, settings);
    assertNothingSet(settings);
    ruvo_java_nativeJNI.delete_SerialCommunicationSettings(settings);
    ruvo_java_nativeJNI.delete_SerialCommunicationSettings(0);
    assertEquals(before, Sim.liveCount("Serial_communication_settings"));
  }

  @Test
  void everyValueCrossesUnchangedAndTheNetIdIsCut() {
    long settings = ruvo_java_nativeJNI.new_SerialCommunicationSettings();
    Fields.value(settings, ruvo_java_nativeJNI::SerialCommunicationSettings_getCommunicationSystem,
        ruvo_java_nativeJNI::SerialCommunicationSettings_setCommunicationSystem,
        "Serial_communication_settings::set_communication_system");
    Fields.value(settings, ruvo_java_nativeJNI::SerialCommunicationSettings_getBaudRate,
        ruvo_java_nativeJNI::SerialCommunicationSettings_setBaudRate, "Serial_communication_settings::set_baud_rate");
    Fields.value(settings, ruvo_java_nativeJNI::SerialCommunicationSettings_getDataBits,
        ruvo_java_nativeJNI::SerialCommunicationSettings_setDataBits, "Serial_communication_settings::set_data_bits");
    Fields.value(settings, ruvo_java_nativeJNI::SerialCommunicationSettings_getParityBit,
        ruvo_java_nativeJNI::SerialCommunicationSettings_setParityBit,
        "Serial_communication_settings::set_parity_bit");
    Fields.value(settings, ruvo_java_nativeJNI::SerialCommunicationSettings_getStopBits,
        ruvo_java_nativeJNI::SerialCommunicationSettings_setStopBits, "Serial_communication_settings::set_stop_bits");
    Fields.uint(settings, ruvo_java_nativeJNI::SerialCommunicationSettings_getNetId,
        ruvo_java_nativeJNI::SerialCommunicationSettings_setNetId, "Serial_communication_settings::set_net_id");

    // The scenario's serial line, with distinct values so that no two fields can be swapped unseen.
    ruvo_java_nativeJNI.SerialCommunicationSettings_setCommunicationSystem(settings, null, 2);
    ruvo_java_nativeJNI.SerialCommunicationSettings_setBaudRate(settings, null, 115200);
    ruvo_java_nativeJNI.SerialCommunicationSettings_setDataBits(settings, null, 8);
    ruvo_java_nativeJNI.SerialCommunicationSettings_setParityBit(settings, null, 0);
    ruvo_java_nativeJNI.SerialCommunicationSettings_setStopBits(settings, null, 1);
    ruvo_java_nativeJNI.SerialCommunicationSettings_setNetId(settings, null, 4294967295L);
    assertEquals(2, ruvo_java_nativeJNI.SerialCommunicationSettings_getCommunicationSystem(settings, null));
    assertEquals(115200, ruvo_java_nativeJNI.SerialCommunicationSettings_getBaudRate(settings, null));
    assertEquals(8, ruvo_java_nativeJNI.SerialCommunicationSettings_getDataBits(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.SerialCommunicationSettings_getParityBit(settings, null));
    assertEquals(1, ruvo_java_nativeJNI.SerialCommunicationSettings_getStopBits(settings, null));
    assertEquals(4294967295L, ruvo_java_nativeJNI.SerialCommunicationSettings_getNetId(settings, null));
    Expect.nullPointer("velkor::ruvo::Serial_communication_settings receiver is null",
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_getNetId(0, null));
    Expect.nullPointer("velkor::ruvo::Serial_communication_settings receiver is null",
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_setBaudRate(0, null, 9600));
    ruvo_java_nativeJNI.delete_SerialCommunicationSettings(settings);
  }

  @Test
  void coreFailuresBecomeTheirJavaExceptionsAndLeakNothing() {
    long before = Sim.liveCount("Serial_communication_settings");
    Expect.coreFault("Serial_communication_settings::Serial_communication_settings", "Terminal_logs_exception",
        TerminalLogsException.class, () -> ruvo_java_nativeJNI.new_SerialCommunicationSettings());
    Expect.allocationFailure("Serial_communication_settings::Serial_communication_settings",
        () -> ruvo_java_nativeJNI.new_SerialCommunicationSettings());
    assertEquals(before, Sim.liveCount("Serial_communication_settings"));

    long settings = ruvo_java_nativeJNI.new_SerialCommunicationSettings();
    String[] fields = {"communication_system", "baud_rate", "data_bits", "parity_bit", "stop_bits", "net_id"};
    Executable[] getters = {
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_getCommunicationSystem(settings, null),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_getBaudRate(settings, null),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_getDataBits(settings, null),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_getParityBit(settings, null),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_getStopBits(settings, null),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_getNetId(settings, null)};
    Executable[] setters = {
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_setCommunicationSystem(settings, null, 2),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_setBaudRate(settings, null, 9600),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_setDataBits(settings, null, 7),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_setParityBit(settings, null, 2),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_setStopBits(settings, null, 2),
        () -> ruvo_java_nativeJNI.SerialCommunicationSettings_setNetId(settings, null, 12)};
    for (int i = 0; i < fields.length; i++) {
      Expect.coreFault("Serial_communication_settings::get_" + fields[i], "Terminal_logs_exception",
          TerminalLogsException.class, getters[i]);
      Expect.coreFault("Serial_communication_settings::set_" + fields[i], "Communication_exception",
          CommunicationException.class, setters[i]);
    }
    assertNothingSet(settings);
    ruvo_java_nativeJNI.delete_SerialCommunicationSettings(settings);
    assertEquals(before, Sim.liveCount("Serial_communication_settings"));
  }
}
