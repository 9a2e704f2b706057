package velkor.ruvo.tests.configproxy;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.charset.StandardCharsets;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.FileNotFoundException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfigProxy;
import velkor.ruvo.testing.SimTerminal;

/** Registry keys, named parameters and registry files through the configuration service. */
class RegistryTest {
  private static final int OK = 0;
  private static final int ERROR = 3;
  private static final int NOT_FOUND = 5;
  private static final int INVALID_ARGUMENT = 8;

  private Proxies p;
  private long set;

  @BeforeEach
  void setUp() {
    p = Proxies.fresh();
    set = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_ParameterSet(set);
    p.close();
  }

  private void add(long to, String key, String value) {
    long parameter = ruvo_java_nativeJNI.new_Parameter__SWIG_2(key, value);
    ruvo_java_nativeJNI.ParameterSet_add(to, null, parameter, null);
    ruvo_java_nativeJNI.delete_Parameter(parameter);
  }

  private String value(String key) {
    return ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, key);
  }

  @Test
  void allRegistryKeysFillTheSetJavaHoldsAndReportOnePerKey() {
    long report = ruvo_java_nativeJNI.ConfigProxy_retrieveAllRegistryKeys(p.proxy, null, set, null);
    try {
      assertEquals("80", value("LCD_configuration.brightness"));
      assertEquals("50", value("app/G.U.I/volume"));
      assertEquals("0", value("in_channel.SSL_conn_mode"));
      assertEquals(Proxies.ADDRESS, value("network.ip_address"));
      assertEquals("20250101T120000", value("system.date_time"));
      List<String> statuses = Proxies.statuses(report);
      assertEquals(ruvo_java_nativeJNI.ParameterSet_count(set, null) + 1, statuses.size());
      assertEquals("global=" + OK, statuses.get(statuses.size() - 1));
    } finally {
      ruvo_java_nativeJNI.delete_StatusSet(report);
    }
  }

  /** Reads the two family keys into a new set on `proxies`; returns their statuses then the global one. */
  private static List<String> familyKeys(Proxies proxies) {
    long keys = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    for (String key : new String[] {"LCD_configuration.idle_screen_timeout", "app/G.U.I/display hour"}) {
      long parameter = ruvo_java_nativeJNI.new_Parameter__SWIG_1(key);
      ruvo_java_nativeJNI.ParameterSet_add(keys, null, parameter, null);
      ruvo_java_nativeJNI.delete_Parameter(parameter);
    }
    long report = ruvo_java_nativeJNI.ConfigProxy_retrieveParameterSet(proxies.proxy, null, keys, null);
    List<String> statuses = Proxies.statuses(report);
    ruvo_java_nativeJNI.delete_StatusSet(report);
    ruvo_java_nativeJNI.delete_ParameterSet(keys);
    return statuses;
  }

  @Test
  void eachFamilyHasRegistryKeysOfItsOwn() {
    assertEquals(List.of("LCD_configuration.idle_screen_timeout=" + OK, "app/G.U.I/display hour=" + NOT_FOUND,
        "global=" + ERROR), familyKeys(p));
    p.close();
    p = Proxies.fresh(SimTerminal.TOLM);
    assertEquals(List.of("LCD_configuration.idle_screen_timeout=" + NOT_FOUND, "app/G.U.I/display hour=" + OK,
        "global=" + ERROR), familyKeys(p));
    add(set, "app/G.U.I/display hour", "1");
    long report = ruvo_java_nativeJNI.ConfigProxy_sendParameterSet(p.proxy, null, set, null);
    assertEquals(List.of("app/G.U.I/display hour=" + OK, "global=" + OK), Proxies.statuses(report));
    ruvo_java_nativeJNI.delete_StatusSet(report);
    byte[] file = ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFile(p.proxy, null, "app");
    assertEquals("app/G.U.I/volume=50\napp/G.U.I/language=en\napp/G.U.I/display hour=1\n",
        new String(file, StandardCharsets.UTF_8));
  }

  @Test
  void aParameterSetIsReadInPlaceAndAnUnknownKeyGetsANonOkStatus() {
    add(set, "app/G.U.I/volume", "");
    add(set, "no.such.key", "x");
    add(set, "system.date_time", "");
    long report = ruvo_java_nativeJNI.ConfigProxy_retrieveParameterSet(p.proxy, null, set, null);
    try {
      assertEquals("50", value("app/G.U.I/volume"));
      assertEquals("x", value("no.such.key"));
      assertEquals("20250101T120000", value("system.date_time"));
      assertEquals(3, ruvo_java_nativeJNI.ParameterSet_count(set, null));
      assertEquals(List.of("app/G.U.I/volume=" + OK, "no.such.key=" + NOT_FOUND, "system.date_time=" + OK,
          "global=" + ERROR), Proxies.statuses(report));
    } finally {
      ruvo_java_nativeJNI.delete_StatusSet(report);
    }
  }

  @Test
  void sendingParametersChangesTheRegistryAndTheDateTimeKeySetsTheClock() {
    add(set, "LCD_configuration.brightness", "35");
    add(set, "system.date_time", "20261216T221500");
    add(set, "nope", "1");
    long report = ruvo_java_nativeJNI.ConfigProxy_sendParameterSet(p.proxy, null, set, null);
    assertEquals(List.of("LCD_configuration.brightness=" + OK, "system.date_time=" + OK, "nope=" + NOT_FOUND,
        "global=" + ERROR), Proxies.statuses(report));
    ruvo_java_nativeJNI.delete_StatusSet(report);
    long read = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    add(read, "LCD_configuration.brightness", "");
    long again = ruvo_java_nativeJNI.ConfigProxy_retrieveParameterSet(p.proxy, null, read, null);
    assertEquals("35", ruvo_java_nativeJNI.ParameterSet_getParameter(read, null, "LCD_configuration.brightness"));
    ruvo_java_nativeJNI.delete_StatusSet(again);
    ruvo_java_nativeJNI.delete_ParameterSet(read);
    long dateTime = ruvo_java_nativeJNI.ConfigProxy_retrieveLocalDateTimeSettings(p.proxy, null);
    assertEquals("20261216T221500", ruvo_java_nativeJNI.DateTimeSettings_getDateTime(dateTime, null));
    ruvo_java_nativeJNI.delete_DateTimeSettings(dateTime);
  }

  @Test
  void anInvalidDateTimeParameterIsReportedAndLeavesTheClock() {
    add(set, "system.date_time", "2026-12-16 22:15");
    long report = ruvo_java_nativeJNI.ConfigProxy_sendParameterSet(p.proxy, null, set, null);
    assertEquals(List.of("system.date_time=" + INVALID_ARGUMENT, "global=" + ERROR), Proxies.statuses(report));
    ruvo_java_nativeJNI.delete_StatusSet(report);
  }

  @Test
  void anEmptySetIsSentLikeAnyOther() {
    long report = ruvo_java_nativeJNI.ConfigProxy_sendParameterSet(p.proxy, null, set, null);
    assertEquals(List.of("global=" + OK), Proxies.statuses(report));
    ruvo_java_nativeJNI.delete_StatusSet(report);
    assertEquals("", Sim.lastArgument("Config_proxy::send_parameter_set"));
  }

  @Test
  void reportsAreFreshObjectsThatOutliveTheProxy() {
    long sets = Sim.liveCount("Status_set");
    long first = ruvo_java_nativeJNI.ConfigProxy_retrieveAllRegistryKeys(p.proxy, null, set, null);
    long second = ruvo_java_nativeJNI.ConfigProxy_sendParameterSet(p.proxy, null, set, null);
    assertNotEquals(first, second);
    assertEquals(sets + 2, Sim.liveCount("Status_set"));
    ruvo_java_nativeJNI.delete_ConfigProxy(ruvo_java_nativeJNI.Terminal_createConfigProxy(p.terminal, null));
    ruvo_java_nativeJNI.delete_StatusSet(first);
    assertEquals(OK, ruvo_java_nativeJNI.StatusSet_getGlobalStatus(second, null));
    ruvo_java_nativeJNI.delete_StatusSet(second);
    assertEquals(sets, Sim.liveCount("Status_set"));
  }

  @Test
  void aNullSetIsRefusedWithItsFormsText() {
    Proxies.expectNull("velkor::ruvo::Parameter_set & is null",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveAllRegistryKeys(p.proxy, null, 0, null)));
    Proxies.expectNull("velkor::ruvo::Parameter_set & is null",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveParameterSet(p.proxy, null, 0, null)));
    Proxies.expectNull("velkor::ruvo::Parameter_set const & is null",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_sendParameterSet(p.proxy, null, 0, null)));
    assertEquals(0, Sim.callCount("Config_proxy::retrieve_all_registry_keys"));
    assertEquals(0, Sim.callCount("Config_proxy::retrieve_parameter_set"));
    assertEquals(0, Sim.callCount("Config_proxy::send_parameter_set"));
  }

  @Test
  void coreFaultsLeaveNoReport() {
    long sets = Sim.liveCount("Status_set");
    Proxies.expectTerminalFault("Config_proxy::retrieve_all_registry_keys",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveAllRegistryKeys(p.proxy, null, set, null)));
    Proxies.expectTerminalFault("Config_proxy::retrieve_parameter_set",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveParameterSet(p.proxy, null, set, null)));
    Proxies.expectTerminalFault("Config_proxy::send_parameter_set",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_sendParameterSet(p.proxy, null, set, null)));
    assertEquals(sets, Sim.liveCount("Status_set"));
  }

  @Test
  void registryFilesAreMadeFromTheKeysOfTheirSection() {
    byte[] file = ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFile(p.proxy, null, "LCD_configuration");
    assertEquals("LCD_configuration.brightness=80\nLCD_configuration.contrast=50\n"
        + "LCD_configuration.idle_screen_timeout=300\n", new String(file, StandardCharsets.UTF_8));
    byte[] description = ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFileDescription(p.proxy, null, "app");
    assertEquals("name=app\nkey=app/G.U.I/volume\nkey=app/G.U.I/language\n",
        new String(description, StandardCharsets.UTF_8));
  }

  @Test
  void aRegistryFileNameIsAKeyOfTheDeviceNeverAHostPath() {
    for (String name : new String[] {"/etc/passwd", "../../etc/hostname", "", "C:\\Windows\\win.ini"}) {
      FileNotFoundException e = assertThrows(FileNotFoundException.class,
          () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFile(p.proxy, null, name)));
      assertEquals(NOT_FOUND, e.getErrorCode());
      assertEquals(name, Sim.lastArgument("Config_proxy::retrieve_registry_file"));
    }
  }

  @Test
  void storedFilesComeBackByteForByteEmptyIncluded() {
    byte[] bytes = {0, 1, (byte) 128, (byte) 255, 0, 'x'};
    SimConfigProxy.putRegistryFile(p.device, "raw", bytes);
    SimConfigProxy.putRegistryFile(p.device, "empty", new byte[0]);
    assertArrayEquals(bytes, ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFile(p.proxy, null, "raw"));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFile(p.proxy, null, "empty"));
    assertTrue(new String(ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFileDescription(p.proxy, null, "raw"),
        StandardCharsets.UTF_8).contains("size=6"));
  }

  @Test
  void aNullNameIsRefusedAndFaultsAreTranslated() {
    Proxies.expectNull("null string",
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFile(p.proxy, null, null)));
    Proxies.expectNull("null string",
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFileDescription(p.proxy, null, null)));
    assertEquals(0, Sim.callCount("Config_proxy::retrieve_registry_file"));
    assertEquals(0, Sim.callCount("Config_proxy::retrieve_registry_file_description"));
    Proxies.expectTerminalFault("Config_proxy::retrieve_registry_file_description",
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrieveRegistryFileDescription(p.proxy, null, "app")));
  }
}
