package velkor.ruvo.tests.lookup;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.nio.charset.StandardCharsets;
import java.util.List;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfigProxy;

/** The configuration proxy's natives that read or build Java lists. */
final class ConfigCalls {
  private static final int V4 = 1;

  private ConfigCalls() {
  }

  /** A device, its configuration proxy in `a`, and whatever `prepare` adds. */
  private static Scenario proxyScenario(Scenario.State s, String nativeName, String coreCall, boolean readsJava) {
    return new Scenario(nativeName, coreCall, readsJava).close(() -> {
      Api.deleteAll(s.objects);
      ruvo_java_nativeJNI.delete_ConfigProxy(s.a);
      s.device.close();
    });
  }

  private static void open(Scenario.State s) {
    s.device = Device.vexa();
    s.a = ruvo_java_nativeJNI.Terminal_createConfigProxy(s.device.terminal, null);
  }

  static Scenario ipRanges() {
    Scenario.State s = new Scenario.State();
    return proxyScenario(s, "ConfigProxy_retrieveAuthorizedIpRanges", "Config_proxy::retrieve_authorized_ip_ranges",
        false)
        .arrange(() -> {
          open(s);
          for (String[] range : new String[][] {{"127.0.0.1", "127.0.0.9"}, {"127.0.1.1", "127.0.1.2"}}) {
            long r = ruvo_java_nativeJNI.new_IpRange__SWIG_1(range[0], range[1]);
            ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIpRanges(s.a, null, r, null);
            ruvo_java_nativeJNI.delete_IpRange(r);
          }
        })
        .call(() -> ruvo_java_nativeJNI.ConfigProxy_retrieveAuthorizedIpRanges(s.a, null, V4))
        .check(result -> {
          List<?> ranges = (List<?>) result;
          assertEquals(2, ranges.size());
          assertEquals("127.0.1.2", Api.call(ranges.get(1), "getEndIp"));
        })
        .release(result -> Api.deleteAll((List<?>) result));
  }

  /** Two VideoPhoneParameters objects of the Java side. */
  static Scenario loadVideoPhone() {
    Scenario.State s = new Scenario.State();
    return proxyScenario(s, "ConfigProxy_loadVideoPhoneConfiguration", "Config_proxy::load_video_phone_configuration",
        true)
        .arrange(() -> {
          open(s);
          s.objects.add(Api.wrap("VideoPhoneParameters",
              ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1("front", "127.0.0.5", 5060)));
          s.objects.add(Api.wrap("VideoPhoneParameters",
              ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1("back", "127.0.0.6", 5061)));
        })
        .call(() -> {
          ruvo_java_nativeJNI.ConfigProxy_loadVideoPhoneConfiguration(s.a, null, Api.listOf(s.objects));
          return null;
        })
        .check(result -> {
          List<?> back = ruvo_java_nativeJNI.ConfigProxy_retrieveVideoPhoneConfiguration(s.a, null);
          assertEquals(2, back.size());
          assertEquals("back", Api.call(back.get(1), "getProfileName"));
          Api.deleteAll(back);
        });
  }

  static Scenario retrieveVideoPhone() {
    Scenario.State s = new Scenario.State();
    return proxyScenario(s, "ConfigProxy_retrieveVideoPhoneConfiguration",
        "Config_proxy::retrieve_video_phone_configuration", false)
        .arrange(() -> {
          open(s);
          SimConfigProxy.addRawVideoPhoneEntry(s.device.id, "front".getBytes(StandardCharsets.US_ASCII), "127.0.0.5",
              5060);
          SimConfigProxy.addRawVideoPhoneEntry(s.device.id, "back".getBytes(StandardCharsets.US_ASCII), "127.0.0.6",
              5061);
        })
        .call(() -> ruvo_java_nativeJNI.ConfigProxy_retrieveVideoPhoneConfiguration(s.a, null))
        .check(result -> {
          List<?> entries = (List<?>) result;
          assertEquals(2, entries.size());
          assertEquals(5061L, Api.call(entries.get(1), "getPortNumber"));
        })
        .release(result -> Api.deleteAll((List<?>) result));
  }

  /**
   * The device's configuration events for a filter of two LogAction constants, or for an empty
   * filter (every event) where the Java side cannot make the constants.
   */
  static Scenario retrieveEvents(boolean filtered) {
    Scenario.State s = new Scenario.State();
    return proxyScenario(s, "ConfigProxy_retrieveConfigurationEvents", "Config_proxy::retrieve_configuration_events",
        false)
        .label(filtered ? "for two events" : "for every event")
        .arrange(() -> open(s))
        .call(() -> ruvo_java_nativeJNI.ConfigProxy_retrieveConfigurationEvents(s.a, null,
            Api.listOf(filtered ? List.of(Api.constant("LogAction", 6), Api.constant("LogAction", 1)) : List.of())))
        .check(result -> {
          List<?> events = (List<?>) result;
          assertEquals(filtered ? 2 : 9, events.size());
          assertEquals(Api.constant("LogAction", filtered ? 6 : 1), Api.call(events.get(0), "getEventId"));
        })
        .release(result -> Api.deleteAll((List<?>) result));
  }

  /** Two ConfigurationEvent objects of the Java side. */
  static Scenario updateEvents() {
    Scenario.State s = new Scenario.State();
    return proxyScenario(s, "ConfigProxy_updateConfigurationEvents", "Config_proxy::update_configuration_events", true)
        .arrange(() -> {
          open(s);
          s.objects.add(Api.wrap("ConfigurationEvent",
              ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(2, true, false, "cd", true, false, true)));
          s.objects.add(Api.wrap("ConfigurationEvent",
              ruvo_java_nativeJNI.new_ConfigurationEvent__SWIG_1(7, false, true, "", false, true, false)));
        })
        .call(() -> {
          ruvo_java_nativeJNI.ConfigProxy_updateConfigurationEvents(s.a, null, Api.listOf(s.objects));
          return null;
        })
        .check(result -> assertEquals("2|10|cd|101|0;7|01||010|0",
            Sim.lastArgument("Config_proxy::update_configuration_events")));
  }

  /** The three networks a new device finds. */
  static Scenario scanWifi() {
    Scenario.State s = new Scenario.State();
    return proxyScenario(s, "ConfigProxy_scanWifiNetworks", "Config_proxy::scan_wifi_networks", false)
        .arrange(() -> open(s))
        .call(() -> ruvo_java_nativeJNI.ConfigProxy_scanWifiNetworks(s.a, null))
        .check(result -> {
          List<?> networks = (List<?>) result;
          assertEquals(3, networks.size());
          assertEquals("guests", Api.call(networks.get(1), "getSSID"));
        })
        .release(result -> Api.deleteAll((List<?>) result));
  }
}
