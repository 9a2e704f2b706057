package velkor.ruvo.tests.configproxy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ConfigurationEvent;
import velkor.ruvo.api.LogAction;
import velkor.ruvo.api.OperationNotSupportedException;
import velkor.ruvo.api.VideoPhoneParameters;
import velkor.ruvo.api.WifiEncryptionType;
import velkor.ruvo.api.WifiSettings;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfigProxy;

/** Lists carried field by field: video-phone entries, configuration events and Wi-Fi scans. */
class ListsTest {
  private static final int NOT_FOUND = 5;

  private Proxies p;
  private final List<Object> owned = new ArrayList<>();

  @BeforeEach
  void setUp() {
    p = Proxies.fresh();
  }

  @AfterEach
  void tearDown() {
    for (Object o : owned) {
      if (o instanceof VideoPhoneParameters v) {
        v.delete();
      } else if (o instanceof ConfigurationEvent e) {
        e.delete();
      } else if (o instanceof WifiSettings w) {
        w.delete();
      }
    }
    p.close();
  }

  private <T> T own(T o) {
    owned.add(o);
    return o;
  }

  private <T> List<T> ownAll(List<T> list) {
    owned.addAll(list);
    return list;
  }

  // --- video phone ----------------------------------------------------------------------------

  private static String describe(VideoPhoneParameters v) {
    return v.getProfileName() + "|" + v.getIpAddress() + "|" + v.getPortNumber();
  }

  @Test
  void entriesGoInAndComeBackInOrderWithPortsCut() {
    List<VideoPhoneParameters> in = List.of(own(new VideoPhoneParameters("lobby", "192.0.2.5", 5060)),
        own(new VideoPhoneParameters("gate", "fe80::5", -1)), own(new VideoPhoneParameters("", "", 4294967296L)));
    ruvo_java_nativeJNI.ConfigProxy_loadVideoPhoneConfiguration(p.proxy, null, in);
    assertEquals("lobby|192.0.2.5|5060;gate|fe80::5|4294967295;||0",
        Sim.lastArgument("Config_proxy::load_video_phone_configuration"));
    ArrayList<VideoPhoneParameters> out = ruvo_java_nativeJNI.ConfigProxy_retrieveVideoPhoneConfiguration(p.proxy,
        null);
    ownAll(out);
    assertEquals(List.of("lobby|192.0.2.5|5060", "gate|fe80::5|4294967295", "||0"),
        out.stream().map(ListsTest::describe).toList());
  }

  @Test
  void anEmptyListIsLoadedAndAnEmptyConfigurationComesBackEmptyNotNull() {
    ArrayList<VideoPhoneParameters> out = ruvo_java_nativeJNI.ConfigProxy_retrieveVideoPhoneConfiguration(p.proxy,
        null);
    assertEquals(0, out.size());
    ruvo_java_nativeJNI.ConfigProxy_loadVideoPhoneConfiguration(p.proxy, null, Collections.emptyList());
    assertEquals(1, Sim.callCount("Config_proxy::load_video_phone_configuration"));
  }

  @Test
  void aProfileNameWithANulByteReachesJavaCutThere() {
    SimConfigProxy.addRawVideoPhoneEntry(p.device, "hall\u0000x".getBytes(StandardCharsets.ISO_8859_1), "192.0.2.9",
        4294967295L);
    List<VideoPhoneParameters> out = ownAll(ruvo_java_nativeJNI.ConfigProxy_retrieveVideoPhoneConfiguration(p.proxy,
        null));
    assertEquals(List.of("hall|192.0.2.9|4294967295"), out.stream().map(ListsTest::describe).toList());
  }

  @Test
  void aNullListOrElementIsRefusedBeforeTheCore() {
    Proxies.expectNull("null list",
        () -> ruvo_java_nativeJNI.ConfigProxy_loadVideoPhoneConfiguration(p.proxy, null, null));
    Proxies.expectNull("null list element",
        () -> ruvo_java_nativeJNI.ConfigProxy_loadVideoPhoneConfiguration(p.proxy, null, Arrays.asList(
            own(new VideoPhoneParameters("a", "1.1.1.1", 1)), null)));
    Proxies.expectNull("null list",
        () -> ruvo_java_nativeJNI.ConfigProxy_retrieveConfigurationEvents(p.proxy, null, null));
    Proxies.expectNull("null list",
        () -> ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(p.proxy, null, null));
    assertEquals(0, Sim.callCount("Config_proxy::load_video_phone_configuration"));
    assertEquals(0, Sim.callCount("Config_proxy::retrieve_configuration_events"));
    assertEquals(0, Sim.callCount("Config_proxy::update_configuration_events"));
  }

  @Test
  void aGetterThatGivesNullOrThrowsStopsTheLoadBeforeTheCore() {
    VideoPhoneParameters noAddress = own(new VideoPhoneParameters("a", "1.1.1.1", 1) {
      @Override
      public String getIpAddress() {
        return null;
      }
    });
    Proxies.expectNull("getIpAddress returned null",
        () -> ruvo_java_nativeJNI.ConfigProxy_loadVideoPhoneConfiguration(p.proxy, null, List.of(noAddress)));
    VideoPhoneParameters failing = own(new VideoPhoneParameters("a", "1.1.1.1", 1) {
      @Override
      public long getPortNumber() {
        throw new IllegalStateException("no port");
      }
    });
    IllegalStateException e = assertThrows(IllegalStateException.class,
        () -> ruvo_java_nativeJNI.ConfigProxy_loadVideoPhoneConfiguration(p.proxy, null, List.of(failing)));
    assertEquals("no port", e.getMessage());
    // each element is read through its own class's getters
    VideoPhoneParameters renamed = own(new VideoPhoneParameters("a", "1.1.1.1", 1) {
      @Override
      public String getProfileName() {
        return "from-subclass";
      }
    });
    ruvo_java_nativeJNI.ConfigProxy_loadVideoPhoneConfiguration(p.proxy, null, List.of(renamed));
    assertEquals(1, Sim.callCount("Config_proxy::load_video_phone_configuration"));
    assertEquals("from-subclass|1.1.1.1|1", Sim.lastArgument("Config_proxy::load_video_phone_configuration"));
  }

  @Test
  void anEventWithoutAnIdOrClockIdStopsTheUpdateBeforeTheCore() {
    ConfigurationEvent noId = own(new ConfigurationEvent(LogAction.LOG_ACTION_ENROLLMENT, true, true, "", true, true,
        true) {
      @Override
      public LogAction getEventId() {
        return null;
      }
    });
    Proxies.expectNull("getEventId returned null",
        () -> ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(p.proxy, null, List.of(noId)));
    ConfigurationEvent noClockId = own(new ConfigurationEvent(LogAction.LOG_ACTION_ENROLLMENT, true, true, "", true,
        true, true) {
      @Override
      public String getClockNDataId() {
        return null;
      }
    });
    Proxies.expectNull("getClockNDataId returned null",
        () -> ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(p.proxy, null, List.of(noClockId)));
    assertEquals(0, Sim.callCount("Config_proxy::update_configuration_events"));
  }

  @Test
  void videoPhoneFaultsAreTranslatedAndLeaveNoNativeEntries() {
    long entries = Sim.liveCount("Video_phone_parameters");
    List<VideoPhoneParameters> in = List.of(own(new VideoPhoneParameters("a", "1.1.1.1", 1)));
    long afterJava = Sim.liveCount("Video_phone_parameters");
    Proxies.expectTerminalFault("Config_proxy::load_video_phone_configuration",
        () -> ruvo_java_nativeJNI.ConfigProxy_loadVideoPhoneConfiguration(p.proxy, null, in));
    Proxies.expectTerminalFault("Config_proxy::retrieve_video_phone_configuration",
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrieveVideoPhoneConfiguration(p.proxy, null)));
    assertEquals(afterJava, Sim.liveCount("Video_phone_parameters"));
    assertEquals(entries + 1, afterJava);
  }

  // --- configuration events ------------------------------------------------------------------

  private static String describe(ConfigurationEvent e) {
    return e.getEventId() + "|" + e.getEnable() + e.getSendToController() + "|" + e.getClockNDataId() + "|"
        + e.getTriggerTTL0() + e.getTriggerTTL1() + e.getTriggerTTL2();
  }

  @Test
  void eventsComeBackForTheFilterInItsOrderDuplicatesIncluded() {
    List<LogAction> filter = List.of(LogAction.LOG_ACTION_DOOR_FORCED, LogAction.LOG_ACTION_IDENTIFICATION,
        LogAction.LOG_ACTION_DOOR_FORCED);
    List<ConfigurationEvent> events = ownAll(ruvo_java_nativeJNI.ConfigProxy_retrieveConfigurationEvents(p.proxy,
        null, filter));
    assertEquals("6,1,6", Sim.lastArgument("Config_proxy::retrieve_configuration_events"));
    assertEquals(3, events.size());
    assertSame(LogAction.LOG_ACTION_DOOR_FORCED, events.get(0).getEventId());
    assertSame(LogAction.LOG_ACTION_IDENTIFICATION, events.get(1).getEventId());
    List<ConfigurationEvent> all = ownAll(ruvo_java_nativeJNI.ConfigProxy_retrieveConfigurationEvents(p.proxy, null,
        List.of()));
    assertEquals(9, all.size());
  }

  @Test
  void eachFlagTravelsInItsOwnPositionBothWays() {
    String[] expected = {"truefalse|cd|falsefalsefalse", "falsetrue|cd|falsefalsefalse",
        "falsefalse|cd|truefalsefalse", "falsefalse|cd|falsetruefalse", "falsefalse|cd|falsefalsetrue"};
    for (int flag = 0; flag < 5; flag++) {
      ConfigurationEvent e = own(new ConfigurationEvent(LogAction.LOG_ACTION_ENROLLMENT, flag == 0, flag == 1, "cd",
          flag == 2, flag == 3, flag == 4));
      ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(p.proxy, null, List.of(e));
      List<ConfigurationEvent> back = ownAll(ruvo_java_nativeJNI.ConfigProxy_retrieveConfigurationEvents(p.proxy,
          null, List.of(LogAction.LOG_ACTION_ENROLLMENT)));
      assertEquals("LOG_ACTION_ENROLLMENT|" + expected[flag], describe(back.get(0)));
    }
  }

  @Test
  void anUpdateSendsEveryEventInOrderWithTheDefaultNumericIdentifier() {
    ConfigurationEvent a = own(new ConfigurationEvent(LogAction.LOG_ACTION_VERIFICATION, true, false, "\u00e9t\u00e9",
        true, false, true));
    a.setThriftNumericId(77);
    ConfigurationEvent b = own(new ConfigurationEvent(LogAction.LOG_ACTION_TAMPER_ALARM, false, true, "", false, true,
        false));
    ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(p.proxy, null, List.of(a, b));
    assertEquals("2|10|\u00e9t\u00e9|101|0;7|01||010|0", Sim.lastArgument("Config_proxy::update_configuration_events"));
    ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(p.proxy, null, List.of());
    assertEquals("", Sim.lastArgument("Config_proxy::update_configuration_events"));
  }

  @Test
  void anEventTheDeviceDoesNotLogRefusesTheWholeUpdate() {
    ConfigurationEvent known = own(new ConfigurationEvent(LogAction.LOG_ACTION_DOOR_OPENED, false, false, "k", false,
        false, false));
    ConfigurationEvent unknown = own(new ConfigurationEvent(LogAction.NO_LOG_ACTION, true, true, "", true, true,
        true));
    Proxies.expectRefusal(NOT_FOUND, () -> ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(p.proxy, null,
        List.of(known, unknown)));
    List<ConfigurationEvent> back = ownAll(ruvo_java_nativeJNI.ConfigProxy_retrieveConfigurationEvents(p.proxy, null,
        List.of(LogAction.LOG_ACTION_DOOR_OPENED)));
    assertEquals("LOG_ACTION_DOOR_OPENED|truefalse||falsefalsefalse", describe(back.get(0)));
  }

  @Test
  void eventFaultsAreTranslatedAndLeaveNothing() {
    long events = Sim.liveCount("Configuration_event");
    Proxies.expectTerminalFault("Config_proxy::retrieve_configuration_events",
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrieveConfigurationEvents(p.proxy, null, List.of())));
    Proxies.expectTerminalFault("Config_proxy::update_configuration_events",
        () -> ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(p.proxy, null, List.of()));
    // a setter of the core failing while the list is converted: the core is not called
    ConfigurationEvent e = own(new ConfigurationEvent(LogAction.LOG_ACTION_ENROLLMENT, true, true, "", true, true,
        true));
    long afterJava = Sim.liveCount("Configuration_event");
    long calls = Sim.callCount("Config_proxy::update_configuration_events");
    Proxies.expectTerminalFault("Configuration_event::set_clock_n_data_id",
        () -> ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(p.proxy, null, List.of(e)));
    assertEquals(calls, Sim.callCount("Config_proxy::update_configuration_events"));
    assertEquals(afterJava, Sim.liveCount("Configuration_event"));
    assertEquals(events + 1, afterJava);
  }

  // --- Wi-Fi scan -----------------------------------------------------------------------------

  private static String describe(WifiSettings w) {
    return w.getSSID() + "|" + w.getBSSID() + "|" + w.getFrequency() + "|" + w.getSignalLevel() + "|"
        + w.getEncryptionType() + "|" + w.getPassword() + "|" + w.getWepKeyIndex();
  }

  @Test
  void aScanListsTheNetworksInReachInOrder() {
    List<WifiSettings> found = ownAll(ruvo_java_nativeJNI.ConfigProxy_scanWifiNetworks(p.proxy, null));
    assertEquals(List.of("office|00:1a:2b:3c:4d:01|2412|78|WIFI_ENCRYPTION_WPA2_PSK||0",
        "guests|00:1a:2b:3c:4d:02|2437|55|WIFI_ENCRYPTION_NONE||0",
        "workshop|00:1a:2b:3c:4d:03|5180|31|WIFI_ENCRYPTION_WEP||0"),
        found.stream().map(ListsTest::describe).toList());
  }

  @Test
  void scanValuesCrossWholeAndTextsAreCutAtNul() {
    SimConfigProxy.clearNetworksInReach(p.device);
    byte[] ssid = "hidden\u0000tail".getBytes(StandardCharsets.ISO_8859_1);
    SimConfigProxy.addNetworkInReach(p.device, ssid, "b1", 4294967295L, 4294967295L, 1, "k\u0000ey".getBytes(
        StandardCharsets.ISO_8859_1), 4294967295L);
    SimConfigProxy.addNetworkInReach(p.device, ssid, "b1", 4294967295L, 4294967295L, 1, new byte[0], 4294967295L);
    List<WifiSettings> found = ownAll(ruvo_java_nativeJNI.ConfigProxy_scanWifiNetworks(p.proxy, null));
    assertEquals(List.of("hidden|b1|4294967295|4294967295|WIFI_ENCRYPTION_WEP|k|4294967295",
        "hidden|b1|4294967295|4294967295|WIFI_ENCRYPTION_WEP||4294967295"),
        found.stream().map(ListsTest::describe).toList());
  }

  @Test
  void aScanWithNothingInReachIsEmptyNotNull() {
    SimConfigProxy.clearNetworksInReach(p.device);
    assertEquals(0, ruvo_java_nativeJNI.ConfigProxy_scanWifiNetworks(p.proxy, null).size());
  }

  @Test
  void anEncryptionValueTheJavaEnumRejectsGivesItsExceptionAndNoList() {
    long before = Sim.liveCount("Wifi_settings");
    SimConfigProxy.clearNetworksInReach(p.device);
    SimConfigProxy.addNetworkInReach(p.device, "ok".getBytes(StandardCharsets.US_ASCII), "b", 1, 1, 0, new byte[0],
        0);
    SimConfigProxy.addNetworkInReach(p.device, "odd".getBytes(StandardCharsets.US_ASCII), "b", 1, 1, 42,
        new byte[0], 0);
    IllegalArgumentException e = assertThrows(IllegalArgumentException.class,
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_scanWifiNetworks(p.proxy, null)));
    assertEquals("No enum " + WifiEncryptionType.class + " with value 42", e.getMessage());
    // The network already built for the list that was never returned is freed with it.
    assertEquals(before, Sim.liveCount("Wifi_settings"));
  }

  @Test
  void withoutARadioTheScanFailsAtOnce() {
    SimConfigProxy.setWifiRadio(p.device, false);
    assertThrows(OperationNotSupportedException.class,
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_scanWifiNetworks(p.proxy, null)));
    Proxies.expectTerminalFault("Config_proxy::scan_wifi_networks",
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_scanWifiNetworks(p.proxy, null)));
  }

  @Test
  void aLongListIsCarriedWhole() {
    SimConfigProxy.clearNetworksInReach(p.device);
    for (int i = 0; i < 2000; i++) {
      SimConfigProxy.addNetworkInReach(p.device, ("n" + i).getBytes(StandardCharsets.US_ASCII), "b", i, i, 2,
          new byte[0], 0);
    }
    List<WifiSettings> found = ownAll(ruvo_java_nativeJNI.ConfigProxy_scanWifiNetworks(p.proxy, null));
    assertEquals(2000, found.size());
    assertEquals("n1999", found.get(1999).getSSID());
    List<LogAction> filter = new ArrayList<>();
    for (int i = 0; i < 5000; i++) {
      filter.add(LogAction.LOG_ACTION_ENROLLMENT);
    }
    assertEquals(5000, ownAll(ruvo_java_nativeJNI.ConfigProxy_retrieveConfigurationEvents(p.proxy, null, filter))
        .size());
  }
}
