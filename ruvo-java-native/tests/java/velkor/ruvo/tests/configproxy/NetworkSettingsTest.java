package velkor.ruvo.tests.configproxy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;

import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/** WifiSettings and MobileNetworkSettings: construction, every field, the cuts and the failures. */
class NetworkSettingsTest {
  interface TextSetter {
    void set(long handle, Object proxy, String value);
  }

  interface TextGetter {
    String get(long handle, Object proxy);
  }

  interface UintSetter {
    void set(long handle, Object proxy, long value);
  }

  interface UintGetter {
    long get(long handle, Object proxy);
  }

  record Text(String name, String core, TextGetter get, TextSetter set) {
  }

  record Uint(String name, String core, UintGetter get, UintSetter set) {
  }

  private static final List<Text> WIFI_TEXTS = List.of(
      new Text("SSID", "Wifi_settings::%s_SSID", ruvo_java_nativeJNI::WifiSettings_getSSID,
          ruvo_java_nativeJNI::WifiSettings_setSSID),
      new Text("BSSID", "Wifi_settings::%s_BSSID", ruvo_java_nativeJNI::WifiSettings_getBSSID,
          ruvo_java_nativeJNI::WifiSettings_setBSSID),
      new Text("password", "Wifi_settings::%s_password", ruvo_java_nativeJNI::WifiSettings_getPassword,
          ruvo_java_nativeJNI::WifiSettings_setPassword));

  private static final List<Text> MOBILE_TEXTS = List.of(
      new Text("access point name", "Mobile_network_settings::%s_access_point_name",
          ruvo_java_nativeJNI::MobileNetworkSettings_getAccessPointName,
          ruvo_java_nativeJNI::MobileNetworkSettings_setAccessPointName),
      new Text("user name", "Mobile_network_settings::%s_username",
          ruvo_java_nativeJNI::MobileNetworkSettings_getUsername,
          ruvo_java_nativeJNI::MobileNetworkSettings_setUsername),
      new Text("PIN code", "Mobile_network_settings::%s_pin_code",
          ruvo_java_nativeJNI::MobileNetworkSettings_getPinCode,
          ruvo_java_nativeJNI::MobileNetworkSettings_setPinCode),
      new Text("access number", "Mobile_network_settings::%s_access_number",
          ruvo_java_nativeJNI::MobileNetworkSettings_getAccessNumber,
          ruvo_java_nativeJNI::MobileNetworkSettings_setAccessNumber));

  private static final List<Uint> WIFI_UINTS = List.of(
      new Uint("frequency", "Wifi_settings::%s_frequency", ruvo_java_nativeJNI::WifiSettings_getFrequency,
          ruvo_java_nativeJNI::WifiSettings_setFrequency),
      new Uint("signal level", "Wifi_settings::%s_signal_level", ruvo_java_nativeJNI::WifiSettings_getSignalLevel,
          ruvo_java_nativeJNI::WifiSettings_setSignalLevel),
      new Uint("WEP key index", "Wifi_settings::%s_wep_key_index", ruvo_java_nativeJNI::WifiSettings_getWepKeyIndex,
          ruvo_java_nativeJNI::WifiSettings_setWepKeyIndex));

  private long wifi;
  private long mobile;

  @BeforeEach
  void setUp() {
    Sim.reset();
    wifi = ruvo_java_nativeJNI.new_WifiSettings__SWIG_0();
    mobile = ruvo_java_nativeJNI.new_MobileNetworkSettings__SWIG_0();
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_WifiSettings(wifi);
    ruvo_java_nativeJNI.delete_MobileNetworkSettings(mobile);
  }

  private void eachText(java.util.function.BiConsumer<Text, Long> check) {
    for (Text t : WIFI_TEXTS) {
      check.accept(t, wifi);
    }
    for (Text t : MOBILE_TEXTS) {
      check.accept(t, mobile);
    }
  }

  @Test
  void defaultsAreEmptyAndZero() {
    eachText((t, h) -> assertEquals("", t.get().get(h, null), t.name()));
    for (Uint u : WIFI_UINTS) {
      assertEquals(0, u.get().get(wifi, null), u.name());
    }
    assertEquals(0, ruvo_java_nativeJNI.WifiSettings_getEncryptionType(wifi, null));
  }

  @Test
  void everyTextReadsBackWhatWasSetIncludingEmptyAndNonAscii() {
    for (String value : new String[] {"office-5G", "", "Büro \u00e9t\u00e9 \ud83d\ude00", "0042", "a\u0000b"}) {
      eachText((t, h) -> {
        t.set().set(h, null, value);
        assertEquals(value, t.get().get(h, null), t.name());
      });
    }
  }

  @Test
  void aNullTextIsRefusedAndLeavesTheFieldAsItWas() {
    eachText((t, h) -> {
      t.set().set(h, null, "kept");
      long calls = Sim.callCount(String.format(t.core(), "set"));
      Proxies.expectNull("null string", () -> t.set().set(h, null, null));
      assertEquals(calls, Sim.callCount(String.format(t.core(), "set")), t.name());
      assertEquals("kept", t.get().get(h, null), t.name());
    });
  }

  @ParameterizedTest
  @CsvSource({"-1, 4294967295", "4294967296, 0", "4294967297, 1", "4294967295, 4294967295", "2412, 2412"})
  void unsignedFieldsAreCutToTheirLow32BitsAndReadBackPositive(long given, long stored) {
    for (Uint u : WIFI_UINTS) {
      u.set().set(wifi, null, given);
      assertEquals(Long.toString(stored), Sim.lastArgument(String.format(u.core(), "set")), u.name());
      assertEquals(stored, u.get().get(wifi, null), u.name());
    }
  }

  @ParameterizedTest
  @CsvSource({"0", "3", "-7", "99"})
  void theEncryptionTypeCrossesUnchecked(int value) {
    ruvo_java_nativeJNI.WifiSettings_setEncryptionType(wifi, null, value);
    assertEquals(Integer.toString(value), Sim.lastArgument("Wifi_settings::set_encryption_type"));
    assertEquals(value, ruvo_java_nativeJNI.WifiSettings_getEncryptionType(wifi, null));
  }

  @Test
  void theFullWifiConstructorTakesTheSevenValuesInOrder() {
    long w = ruvo_java_nativeJNI.new_WifiSettings__SWIG_1("net", "00:11:22:33:44:55", -1L, 4294967296L + 40, 2,
        "s3cret-pass", 3);
    try {
      assertEquals("net", ruvo_java_nativeJNI.WifiSettings_getSSID(w, null));
      assertEquals("00:11:22:33:44:55", ruvo_java_nativeJNI.WifiSettings_getBSSID(w, null));
      assertEquals(4294967295L, ruvo_java_nativeJNI.WifiSettings_getFrequency(w, null));
      assertEquals(40, ruvo_java_nativeJNI.WifiSettings_getSignalLevel(w, null));
      assertEquals(2, ruvo_java_nativeJNI.WifiSettings_getEncryptionType(w, null));
      assertEquals("s3cret-pass", ruvo_java_nativeJNI.WifiSettings_getPassword(w, null));
      assertEquals(3, ruvo_java_nativeJNI.WifiSettings_getWepKeyIndex(w, null));
      // what the core records of the constructor never holds the password
      String recorded = Sim.lastArgument("Wifi_settings::Wifi_settings");
      assertEquals(-1, recorded.indexOf("s3cret"), recorded);
    } finally {
      ruvo_java_nativeJNI.delete_WifiSettings(w);
    }
  }

  @Test
  void theFourStringMobileConstructorKeepsPositions() {
    long m = ruvo_java_nativeJNI.new_MobileNetworkSettings__SWIG_1("apn.example", "user", "0042", "*99#");
    try {
      assertEquals("apn.example", ruvo_java_nativeJNI.MobileNetworkSettings_getAccessPointName(m, null));
      assertEquals("user", ruvo_java_nativeJNI.MobileNetworkSettings_getUsername(m, null));
      assertEquals("0042", ruvo_java_nativeJNI.MobileNetworkSettings_getPinCode(m, null));
      assertEquals("*99#", ruvo_java_nativeJNI.MobileNetworkSettings_getAccessNumber(m, null));
    } finally {
      ruvo_java_nativeJNI.delete_MobileNetworkSettings(m);
    }
  }

  @Test
  void aNullStringInAnyConstructorPositionCreatesNothing() {
    long wifis = Sim.liveCount("Wifi_settings");
    long mobiles = Sim.liveCount("Mobile_network_settings");
    long wifiCalls = Sim.callCount("Wifi_settings::Wifi_settings");
    long mobileCalls = Sim.callCount("Mobile_network_settings::Mobile_network_settings");
    String[][] wifiCases = {{null, "b", "p"}, {"s", null, "p"}, {"s", "b", null}};
    for (String[] c : wifiCases) {
      Proxies.expectNull("null string", () -> assertEquals(0,
          ruvo_java_nativeJNI.new_WifiSettings__SWIG_1(c[0], c[1], 1, 2, 0, c[2], 0)));
    }
    for (int i = 0; i < 4; i++) {
      String[] c = {"a", "u", "p", "n"};
      c[i] = null;
      Proxies.expectNull("null string", () -> assertEquals(0,
          ruvo_java_nativeJNI.new_MobileNetworkSettings__SWIG_1(c[0], c[1], c[2], c[3])));
    }
    assertEquals(wifiCalls, Sim.callCount("Wifi_settings::Wifi_settings"));
    assertEquals(mobileCalls, Sim.callCount("Mobile_network_settings::Mobile_network_settings"));
    assertEquals(wifis, Sim.liveCount("Wifi_settings"));
    assertEquals(mobiles, Sim.liveCount("Mobile_network_settings"));
  }

  @Test
  void deletesFreeAndZeroDoesNothing() {
    long wifis = Sim.liveCount("Wifi_settings");
    long mobiles = Sim.liveCount("Mobile_network_settings");
    long w = ruvo_java_nativeJNI.new_WifiSettings__SWIG_0();
    long m = ruvo_java_nativeJNI.new_MobileNetworkSettings__SWIG_0();
    assertNotEquals(0, w);
    assertNotEquals(0, m);
    assertEquals(wifis + 1, Sim.liveCount("Wifi_settings"));
    assertEquals(mobiles + 1, Sim.liveCount("Mobile_network_settings"));
    ruvo_java_nativeJNI.delete_WifiSettings(w);
    ruvo_java_nativeJNI.delete_MobileNetworkSettings(m);
    ruvo_java_nativeJNI.delete_WifiSettings(0);
    ruvo_java_nativeJNI.delete_MobileNetworkSettings(0);
    assertEquals(wifis, Sim.liveCount("Wifi_settings"));
    assertEquals(mobiles, Sim.liveCount("Mobile_network_settings"));
  }

  @Test
  void coreFaultsAreTranslatedAndGettersGiveTheirNullValues() {
    for (Text t : WIFI_TEXTS) {
      Proxies.expectTerminalFault(String.format(t.core(), "get"), () -> assertNull(t.get().get(wifi, null)));
      Proxies.expectTerminalFault(String.format(t.core(), "set"), () -> t.set().set(wifi, null, "x"));
    }
    for (Uint u : WIFI_UINTS) {
      Proxies.expectTerminalFault(String.format(u.core(), "get"), () -> assertEquals(0, u.get().get(wifi, null)));
    }
    Proxies.expectTerminalFault("Wifi_settings::get_encryption_type",
        () -> assertEquals(0, ruvo_java_nativeJNI.WifiSettings_getEncryptionType(wifi, null)));
    Proxies.expectTerminalFault("Mobile_network_settings::get_pin_code",
        () -> assertNull(ruvo_java_nativeJNI.MobileNetworkSettings_getPinCode(mobile, null)));
    long wifis = Sim.liveCount("Wifi_settings");
    Proxies.expectTerminalFault("Wifi_settings::Wifi_settings",
        () -> assertEquals(0, ruvo_java_nativeJNI.new_WifiSettings__SWIG_1("s", "b", 1, 2, 0, "p", 0)));
    Proxies.expectTerminalFault("Mobile_network_settings::Mobile_network_settings",
        () -> assertEquals(0, ruvo_java_nativeJNI.new_MobileNetworkSettings__SWIG_0()));
    assertEquals(wifis, Sim.liveCount("Wifi_settings"));
  }

  @Test
  void aZeroHandleIsRefusedWithoutACoreCall() {
    Proxies.expectNull("velkor::ruvo::Wifi_settings receiver is null",
        () -> ruvo_java_nativeJNI.WifiSettings_getSSID(0, null));
    Proxies.expectNull("velkor::ruvo::Mobile_network_settings receiver is null",
        () -> ruvo_java_nativeJNI.MobileNetworkSettings_setPinCode(0, null, "1234"));
    assertEquals(0, Sim.callCount("Wifi_settings::get_SSID"));
    assertEquals(0, Sim.callCount("Mobile_network_settings::set_pin_code"));
  }

  @Test
  void aSecretSetterRecordsNoCharacters() {
    ruvo_java_nativeJNI.WifiSettings_setPassword(wifi, null, "hunter22");
    ruvo_java_nativeJNI.MobileNetworkSettings_setPinCode(mobile, null, "9876");
    assertEquals(-1, Sim.lastArgument("Wifi_settings::set_password").indexOf("hunter"));
    assertEquals(-1, Sim.lastArgument("Mobile_network_settings::set_pin_code").indexOf("9876"));
  }
}
