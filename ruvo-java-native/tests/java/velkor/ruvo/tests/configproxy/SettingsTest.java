package velkor.ruvo.tests.configproxy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.List;
import java.util.function.LongConsumer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.CustomTimeZoneSettings;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.OperationNotSupportedException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/** IP, date-time, serial-line, Wi-Fi and mobile-network settings and the time-zone list. */
class SettingsTest {
  private static final int INVALID_ARGUMENT = 8;
  private static final int ETHERNET = 1;
  private static final int WIFI = 2;
  private static final int V4 = 1;
  private static final int V6 = 2;

  interface Update {
    void call(long proxy, Object proxyObject, long value, Object valueObject);
  }

  record Family(String coreClass, String nullText, String operation, java.util.function.LongSupplier make,
      LongConsumer delete, Update update) {
  }

  private static final List<Family> UPDATES = List.of(
      new Family("Ip_settings", "velkor::ruvo::Ip_settings const & is null", "update_ip_settings",
          ruvo_java_nativeJNI::new_IpSettings, ruvo_java_nativeJNI::delete_IpSettings,
          ruvo_java_nativeJNI::ConfigProxy_updateIpSettings),
      new Family("Date_time_settings", "velkor::ruvo::Date_time_settings const & is null",
          "update_local_date_time_settings", ruvo_java_nativeJNI::new_DateTimeSettings,
          ruvo_java_nativeJNI::delete_DateTimeSettings, ruvo_java_nativeJNI::ConfigProxy_updateLocalDateTimeSettings),
      new Family("Serial_communication_settings", "velkor::ruvo::Serial_communication_settings const & is null",
          "update_serial_communication_settings", ruvo_java_nativeJNI::new_SerialCommunicationSettings,
          ruvo_java_nativeJNI::delete_SerialCommunicationSettings,
          ruvo_java_nativeJNI::ConfigProxy_updateSerialCommunicationSettings),
      new Family("Wifi_settings", "velkor::ruvo::Wifi_settings const & is null", "update_wifi_settings",
          ruvo_java_nativeJNI::new_WifiSettings__SWIG_0, ruvo_java_nativeJNI::delete_WifiSettings,
          ruvo_java_nativeJNI::ConfigProxy_updateWifiSettings),
      new Family("Mobile_network_settings", "velkor::ruvo::Mobile_network_settings const & is null",
          "update_mobile_network_settings", ruvo_java_nativeJNI::new_MobileNetworkSettings__SWIG_0,
          ruvo_java_nativeJNI::delete_MobileNetworkSettings,
          ruvo_java_nativeJNI::ConfigProxy_updateMobileNetworkSettings));

  private Proxies p;

  @BeforeEach
  void setUp() {
    p = Proxies.fresh();
  }

  @AfterEach
  void tearDown() {
    p.close();
  }

  @Test
  void aZeroValueHandleIsRefusedWithItsClassTextWhateverTheProxy() {
    for (Family f : UPDATES) {
      Proxies.expectNull(f.nullText(), () -> f.update().call(p.proxy, null, 0, null));
      Proxies.expectNull(f.nullText(), () -> f.update().call(0, null, 0, null));
      assertEquals(0, Sim.callCount("Config_proxy::" + f.operation()), f.operation());
    }
  }

  @Test
  void updatesKeepTheValueWithItsOwnerAndFaultsAreTranslated() {
    for (Family f : UPDATES) {
      long live = Sim.liveCount(f.coreClass());
      long value = f.make().getAsLong();
      Proxies.expectTerminalFault("Config_proxy::" + f.operation(), () -> f.update().call(p.proxy, null, value, null));
      assertEquals(live + 1, Sim.liveCount(f.coreClass()), f.coreClass());
      f.delete().accept(value);
      assertEquals(live, Sim.liveCount(f.coreClass()), f.coreClass());
    }
  }

  // --- IP settings --------------------------------------------------------------------------

  @Test
  void theEthernetSettingsCarryTheDeviceAddressAndUpdatesAreStoredPerChannelAndVersion() {
    long ethernet = ruvo_java_nativeJNI.ConfigProxy_retrieveIpSettings(p.proxy, null, ETHERNET, V4);
    assertEquals(Proxies.ADDRESS, ruvo_java_nativeJNI.IpSettings_getIpAddress(ethernet, null));
    assertFalse(ruvo_java_nativeJNI.IpSettings_getIsDhcpMode(ethernet, null));
    assertEquals(ETHERNET, ruvo_java_nativeJNI.IpSettings_getIpChannel(ethernet, null));
    assertEquals("127.0.0.1", ruvo_java_nativeJNI.IpSettings_getGatewayAddress(ethernet, null));
    long wifi = ruvo_java_nativeJNI.new_IpSettings();
    ruvo_java_nativeJNI.IpSettings_setIpChannel(wifi, null, WIFI);
    ruvo_java_nativeJNI.IpSettings_setIpVersion(wifi, null, V6);
    ruvo_java_nativeJNI.IpSettings_setIsDhcpMode(wifi, null, false);
    ruvo_java_nativeJNI.IpSettings_setIpAddress(wifi, null, "fd00::20");
    ruvo_java_nativeJNI.IpSettings_setGatewayAddress(wifi, null, "fd00::1");
    ruvo_java_nativeJNI.ConfigProxy_updateIpSettings(p.proxy, null, wifi, null);
    ruvo_java_nativeJNI.delete_IpSettings(wifi);
    long back = ruvo_java_nativeJNI.ConfigProxy_retrieveIpSettings(p.proxy, null, WIFI, V6);
    assertEquals("fd00::20", ruvo_java_nativeJNI.IpSettings_getIpAddress(back, null));
    assertEquals("fd00::1", ruvo_java_nativeJNI.IpSettings_getGatewayAddress(back, null));
    // another channel and the registry key of the address are unchanged
    long again = ruvo_java_nativeJNI.ConfigProxy_retrieveIpSettings(p.proxy, null, ETHERNET, V4);
    assertEquals(Proxies.ADDRESS, ruvo_java_nativeJNI.IpSettings_getIpAddress(again, null));
    assertNotEquals(ethernet, again);
    ruvo_java_nativeJNI.IpSettings_setHostName(ethernet, null, "changed");
    assertNotEquals("changed", ruvo_java_nativeJNI.IpSettings_getHostName(again, null));
    for (long h : new long[] {ethernet, back, again}) {
      ruvo_java_nativeJNI.delete_IpSettings(h);
    }
  }

  @Test
  void newEthernetSettingsAreStoredButNeverAppliedToTheAddressKey() {
    long ethernet = ruvo_java_nativeJNI.ConfigProxy_retrieveIpSettings(p.proxy, null, ETHERNET, V4);
    ruvo_java_nativeJNI.IpSettings_setIpAddress(ethernet, null, "127.0.0.200");
    ruvo_java_nativeJNI.ConfigProxy_updateIpSettings(p.proxy, null, ethernet, null);
    ruvo_java_nativeJNI.delete_IpSettings(ethernet);
    long back = ruvo_java_nativeJNI.ConfigProxy_retrieveIpSettings(p.proxy, null, ETHERNET, V4);
    assertEquals("127.0.0.200", ruvo_java_nativeJNI.IpSettings_getIpAddress(back, null));
    ruvo_java_nativeJNI.delete_IpSettings(back);
    long set = ruvo_java_nativeJNI.new_ParameterSet__SWIG_0();
    long key = ruvo_java_nativeJNI.new_Parameter__SWIG_1("network.ip_address");
    ruvo_java_nativeJNI.ParameterSet_add(set, null, key, null);
    ruvo_java_nativeJNI.delete_Parameter(key);
    ruvo_java_nativeJNI.delete_StatusSet(ruvo_java_nativeJNI.ConfigProxy_retrieveParameterSet(p.proxy, null, set, null));
    assertEquals(Proxies.ADDRESS, ruvo_java_nativeJNI.ParameterSet_getParameter(set, null, "network.ip_address"));
    ruvo_java_nativeJNI.delete_ParameterSet(set);
  }

  @Test
  void aStaticAddressOfTheWrongVersionIsRefused() {
    long bad = ruvo_java_nativeJNI.new_IpSettings();
    ruvo_java_nativeJNI.IpSettings_setIpChannel(bad, null, ETHERNET);
    ruvo_java_nativeJNI.IpSettings_setIpVersion(bad, null, V4);
    ruvo_java_nativeJNI.IpSettings_setIpAddress(bad, null, "fd00::20");
    Proxies.expectRefusal(INVALID_ARGUMENT, () -> ruvo_java_nativeJNI.ConfigProxy_updateIpSettings(p.proxy, null, bad,
        null));
    ruvo_java_nativeJNI.delete_IpSettings(bad);
  }

  @ParameterizedTest
  @CsvSource({"0, 1", "-5, 1", "1, 7", "99, -1"})
  void channelAndVersionReachTheCoreUnchanged(int channel, int version) {
    assertThrows(ArgumentOutOfRangeException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveIpSettings(p.proxy, null, channel, version)));
    assertEquals(channel + "|" + version, Sim.lastArgument("Config_proxy::retrieve_ip_settings"));
  }

  @Test
  void settingsResultsOutliveTheProxyAndFaultsLeaveNothing() {
    long settings = Sim.liveCount("Ip_settings");
    long serial = ruvo_java_nativeJNI.ConfigProxy_retrieveSerialCommunicationSettings(p.proxy, null);
    long other = ruvo_java_nativeJNI.Terminal_createConfigProxy(p.terminal, null);
    long ip = ruvo_java_nativeJNI.ConfigProxy_retrieveIpSettings(other, null, ETHERNET, V4);
    ruvo_java_nativeJNI.delete_ConfigProxy(other);
    assertEquals(Proxies.ADDRESS, ruvo_java_nativeJNI.IpSettings_getIpAddress(ip, null));
    assertEquals(9600, ruvo_java_nativeJNI.SerialCommunicationSettings_getBaudRate(serial, null));
    ruvo_java_nativeJNI.delete_IpSettings(ip);
    ruvo_java_nativeJNI.delete_SerialCommunicationSettings(serial);
    Proxies.expectTerminalFault("Config_proxy::retrieve_ip_settings",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveIpSettings(p.proxy, null, ETHERNET, V4)));
    Proxies.expectTerminalFault("Config_proxy::retrieve_local_date_time_settings",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveLocalDateTimeSettings(p.proxy, null)));
    Proxies.expectTerminalFault("Config_proxy::retrieve_serial_communication_settings",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveSerialCommunicationSettings(p.proxy, null)));
    Proxies.expectTerminalFault("Config_proxy::retrieve_wifi_settings",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveWifiSettings(p.proxy, null)));
    Proxies.expectTerminalFault("Config_proxy::retrieve_mobile_network_settings",
        () -> assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_retrieveMobileNetworkSettings(p.proxy, null)));
    assertEquals(settings, Sim.liveCount("Ip_settings"));
  }

  // --- date-time, serial and time zones ------------------------------------------------------

  private long dateTime(String text, int date, int time, int hour) {
    long settings = ruvo_java_nativeJNI.new_DateTimeSettings();
    ruvo_java_nativeJNI.DateTimeSettings_setDateTime(settings, null, text);
    ruvo_java_nativeJNI.DateTimeSettings_setDateDisplayFormat(settings, null, date);
    ruvo_java_nativeJNI.DateTimeSettings_setTimeDisplayFormat(settings, null, time);
    ruvo_java_nativeJNI.DateTimeSettings_setHourDisplayFormat(settings, null, hour);
    return settings;
  }

  @Test
  void dateTimeSettingsAreValidatedThenKept() {
    long good = dateTime("20261216T220000", 3, 1, 1);
    long zone = ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings();
    ruvo_java_nativeJNI.PredefinedTimeZoneSettings_setPredefinedTimeZone(zone, null, "Africa/Casablanca");
    long base = ruvo_java_nativeJNI.PredefinedTimeZoneSettings_SWIGSmartPtrUpcast(zone);
    ruvo_java_nativeJNI.DateTimeSettings_setTimeZone(good, null, base, null);
    ruvo_java_nativeJNI.ConfigProxy_updateLocalDateTimeSettings(p.proxy, null, good, null);
    long back = ruvo_java_nativeJNI.ConfigProxy_retrieveLocalDateTimeSettings(p.proxy, null);
    assertEquals("20261216T220000", ruvo_java_nativeJNI.DateTimeSettings_getDateTime(back, null));
    assertEquals(3, ruvo_java_nativeJNI.DateTimeSettings_getDateDisplayFormat(back, null));
    assertEquals(1, ruvo_java_nativeJNI.DateTimeSettings_getHourDisplayFormat(back, null));
    ruvo_java_nativeJNI.PredefinedTimeZoneSettings_setPredefinedTimeZone(zone, null, "Mars/Olympus");
    Proxies.expectRefusal(INVALID_ARGUMENT,
        () -> ruvo_java_nativeJNI.ConfigProxy_updateLocalDateTimeSettings(p.proxy, null, good, null));
    // a display format left unset or out of range makes the settings an invalid argument
    for (long[] bad : new long[][] {{0, 1, 1}, {3, 0, 1}, {3, 1, 0}, {7, 1, 1}, {3, 4, 2}, {3, 1, 3}, {6, 3, 0}}) {
      long settings = dateTime("20261216T230000", (int) bad[0], (int) bad[1], (int) bad[2]);
      ArgumentException e = assertThrows(ArgumentException.class,
          () -> ruvo_java_nativeJNI.ConfigProxy_updateLocalDateTimeSettings(p.proxy, null, settings, null));
      assertEquals(ArgumentException.class, e.getClass());
      ruvo_java_nativeJNI.delete_DateTimeSettings(settings);
    }
    long badClock = dateTime("20261316T220000", 1, 1, 1);
    Proxies.expectRefusal(INVALID_ARGUMENT,
        () -> ruvo_java_nativeJNI.ConfigProxy_updateLocalDateTimeSettings(p.proxy, null, badClock, null));
    long still = ruvo_java_nativeJNI.ConfigProxy_retrieveLocalDateTimeSettings(p.proxy, null);
    assertEquals("20261216T220000", ruvo_java_nativeJNI.DateTimeSettings_getDateTime(still, null));
    for (long h : new long[] {good, back, badClock, still}) {
      ruvo_java_nativeJNI.delete_DateTimeSettings(h);
    }
    ruvo_java_nativeJNI.delete_TimeZoneSettings(base);
    ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(zone);
  }

  private static long customZone(int offset, int startWeek) {
    long zone = ruvo_java_nativeJNI.new_CustomTimeZoneSettings();
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setObserveDaylightSavingTime(zone, null, true);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setUtcOffsetInQuarter(zone, null, offset);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightStartMonth(zone, null, 5);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightStartWeekInMonth(zone, null, startWeek);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightStartDayInWeek(zone, null, 4);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightStartHourOfDay(zone, null, 3);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndMonth(zone, null, 10);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndWeekInMonth(zone, null, 3);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndDayInWeek(zone, null, 2);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndHourOfDay(zone, null, 2);
    return zone;
  }

  /** Updates the clock with a custom zone; returns the settings handle (the zone's base holder is freed). */
  private long updateWithCustomZone(String text, long zone) {
    long settings = dateTime(text, 3, 2, 2);
    long base = ruvo_java_nativeJNI.CustomTimeZoneSettings_SWIGSmartPtrUpcast(zone);
    ruvo_java_nativeJNI.DateTimeSettings_setTimeZone(settings, null, base, null);
    ruvo_java_nativeJNI.delete_TimeZoneSettings(base);
    return settings;
  }

  @Test
  void aCustomTimeZoneIsKeptWithItsRulesAndAnImpossibleOneIsRefused() {
    long zone = customZone(4, 2);
    long settings = updateWithCustomZone("20261216T220000", zone);
    ruvo_java_nativeJNI.ConfigProxy_updateLocalDateTimeSettings(p.proxy, null, settings, null);
    long back = ruvo_java_nativeJNI.ConfigProxy_retrieveLocalDateTimeSettings(p.proxy, null);
    velkor.ruvo.api.TimeZoneSettings kept = ruvo_java_nativeJNI.DateTimeSettings_getTimeZone(back, null);
    assertTrue(kept instanceof CustomTimeZoneSettings);
    long c = CustomTimeZoneSettings.getCPtr((CustomTimeZoneSettings) kept);
    assertNotEquals(zone, c);  // the device keeps its own copy
    assertEquals(List.of(4, 5, 2, 4, 3, 10, 3, 2, 2), List.of(
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getUtcOffsetInQuarter(c, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartMonth(c, null),
        (int) ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartWeekInMonth(c, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartDayInWeek(c, null),
        (int) ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartHourOfDay(c, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightEndMonth(c, null),
        (int) ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightEndWeekInMonth(c, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightEndDayInWeek(c, null),
        (int) ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightEndHourOfDay(c, null)));
    assertTrue(ruvo_java_nativeJNI.CustomTimeZoneSettings_getObserveDaylightSavingTime(c, null));
    kept.delete();
    // an offset beyond UTC+14:00, or a fifth week exceeded, is refused and leaves the clock
    for (long[] bad : new long[][] {{57, 2}, {-49, 2}, {4, 6}, {4, 0}}) {
      long impossible = customZone((int) bad[0], (int) bad[1]);
      long refused = updateWithCustomZone("20270101T000000", impossible);
      Proxies.expectRefusal(INVALID_ARGUMENT,
          () -> ruvo_java_nativeJNI.ConfigProxy_updateLocalDateTimeSettings(p.proxy, null, refused, null));
      ruvo_java_nativeJNI.delete_DateTimeSettings(refused);
      ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(impossible);
    }
    long still = ruvo_java_nativeJNI.ConfigProxy_retrieveLocalDateTimeSettings(p.proxy, null);
    assertEquals("20261216T220000", ruvo_java_nativeJNI.DateTimeSettings_getDateTime(still, null));
    // without daylight saving time the rules are not looked at
    long plain = customZone(-20, 0);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setObserveDaylightSavingTime(plain, null, false);
    long accepted = updateWithCustomZone("20270101T000000", plain);
    ruvo_java_nativeJNI.ConfigProxy_updateLocalDateTimeSettings(p.proxy, null, accepted, null);
    for (long h : new long[] {settings, back, still, accepted}) {
      ruvo_java_nativeJNI.delete_DateTimeSettings(h);
    }
    ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(zone);
    ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(plain);
  }

  @Test
  void serialSettingsAreValidatedThenKept() {
    long serial = ruvo_java_nativeJNI.ConfigProxy_retrieveSerialCommunicationSettings(p.proxy, null);
    ruvo_java_nativeJNI.SerialCommunicationSettings_setBaudRate(serial, null, 115200);
    ruvo_java_nativeJNI.SerialCommunicationSettings_setNetId(serial, null, 12);
    ruvo_java_nativeJNI.ConfigProxy_updateSerialCommunicationSettings(p.proxy, null, serial, null);
    long back = ruvo_java_nativeJNI.ConfigProxy_retrieveSerialCommunicationSettings(p.proxy, null);
    assertEquals(115200, ruvo_java_nativeJNI.SerialCommunicationSettings_getBaudRate(back, null));
    assertEquals(12, ruvo_java_nativeJNI.SerialCommunicationSettings_getNetId(back, null));
    ruvo_java_nativeJNI.SerialCommunicationSettings_setBaudRate(serial, null, 1234);
    Proxies.expectRefusal(INVALID_ARGUMENT,
        () -> ruvo_java_nativeJNI.ConfigProxy_updateSerialCommunicationSettings(p.proxy, null, serial, null));
    ruvo_java_nativeJNI.delete_SerialCommunicationSettings(serial);
    ruvo_java_nativeJNI.delete_SerialCommunicationSettings(back);
  }

  @Test
  void theTimeZoneListIsNamedInRegionCityFormAndFaultsGiveNull() {
    String[] zones = ruvo_java_nativeJNI.ConfigProxy_retrievePredefinedTimeZoneList(p.proxy, null);
    assertTrue(Arrays.asList(zones).contains("Africa/Casablanca"));
    assertEquals(Arrays.asList(zones), Arrays.asList(
        ruvo_java_nativeJNI.ConfigProxy_retrievePredefinedTimeZoneList(p.proxy, null)));
    Proxies.expectTerminalFault("Config_proxy::retrieve_predefined_time_zone_list",
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrievePredefinedTimeZoneList(p.proxy, null)));
  }

  // --- Wi-Fi and mobile network --------------------------------------------------------------

  @Test
  void wifiSettingsAreValidatedKeptAndThePasswordNeverShows() {
    long wifi = ruvo_java_nativeJNI.new_WifiSettings__SWIG_1("office", "00:1a:2b:3c:4d:01", 2412, 70, 3,
        "correct horse", 0);
    ruvo_java_nativeJNI.ConfigProxy_updateWifiSettings(p.proxy, null, wifi, null);
    long back = ruvo_java_nativeJNI.ConfigProxy_retrieveWifiSettings(p.proxy, null);
    assertEquals("office", ruvo_java_nativeJNI.WifiSettings_getSSID(back, null));
    assertEquals(3, ruvo_java_nativeJNI.WifiSettings_getEncryptionType(back, null));
    assertEquals("correct horse", ruvo_java_nativeJNI.WifiSettings_getPassword(back, null));
    assertEquals(-1, Sim.lastArgument("Config_proxy::update_wifi_settings").indexOf("horse"));
    ruvo_java_nativeJNI.WifiSettings_setPassword(wifi, null, "short");
    velkor.ruvo.api.TerminalException e = Proxies.expectRefusal(INVALID_ARGUMENT,
        () -> ruvo_java_nativeJNI.ConfigProxy_updateWifiSettings(p.proxy, null, wifi, null));
    assertEquals(-1, (e.getMessage() + e.getIdentifier()).indexOf("short"));
    ruvo_java_nativeJNI.WifiSettings_setEncryptionType(wifi, null, 1);
    ruvo_java_nativeJNI.WifiSettings_setWepKeyIndex(wifi, null, 4294967301L);  // cut to 5: out of 1..4
    Proxies.expectRefusal(INVALID_ARGUMENT,
        () -> ruvo_java_nativeJNI.ConfigProxy_updateWifiSettings(p.proxy, null, wifi, null));
    ruvo_java_nativeJNI.delete_WifiSettings(wifi);
    ruvo_java_nativeJNI.delete_WifiSettings(back);
  }

  @Test
  void withoutARadioWifiUpdatesAreNotSupported() {
    velkor.ruvo.testing.SimConfigProxy.setWifiRadio(p.device, false);
    long wifi = ruvo_java_nativeJNI.new_WifiSettings__SWIG_1("office", "", 0, 0, 0, "", 0);
    assertThrows(OperationNotSupportedException.class,
        () -> ruvo_java_nativeJNI.ConfigProxy_updateWifiSettings(p.proxy, null, wifi, null));
    ruvo_java_nativeJNI.delete_WifiSettings(wifi);
  }

  @Test
  void mobileSettingsAreKeptAndABadPinIsRefusedWithoutShowingIt() {
    long mobile = ruvo_java_nativeJNI.new_MobileNetworkSettings__SWIG_1("apn.example", "me", "0042", "*99#");
    ruvo_java_nativeJNI.ConfigProxy_updateMobileNetworkSettings(p.proxy, null, mobile, null);
    long back = ruvo_java_nativeJNI.ConfigProxy_retrieveMobileNetworkSettings(p.proxy, null);
    assertEquals("apn.example", ruvo_java_nativeJNI.MobileNetworkSettings_getAccessPointName(back, null));
    assertEquals("0042", ruvo_java_nativeJNI.MobileNetworkSettings_getPinCode(back, null));
    assertEquals(-1, Sim.lastArgument("Config_proxy::update_mobile_network_settings").indexOf("0042"));
    ruvo_java_nativeJNI.MobileNetworkSettings_setPinCode(mobile, null, "12ab");
    velkor.ruvo.api.TerminalException e = Proxies.expectRefusal(INVALID_ARGUMENT,
        () -> ruvo_java_nativeJNI.ConfigProxy_updateMobileNetworkSettings(p.proxy, null, mobile, null));
    assertEquals(-1, (e.getMessage() + e.getIdentifier()).indexOf("12ab"));
    ruvo_java_nativeJNI.delete_MobileNetworkSettings(mobile);
    ruvo_java_nativeJNI.delete_MobileNetworkSettings(back);
  }

  @Test
  void aDisconnectedTerminalGivesNoProxy() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long proxies = Sim.liveCount("Config_proxy");
    assertThrows(NotConnectedException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.Terminal_createConfigProxy(terminal, null)));
    assertEquals(proxies, Sim.liveCount("Config_proxy"));
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }
}
