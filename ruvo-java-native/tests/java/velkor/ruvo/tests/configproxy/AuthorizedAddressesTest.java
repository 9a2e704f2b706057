package velkor.ruvo.tests.configproxy;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.IpRange;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfigProxy;

/** Authorized addresses and ranges, IPv4 and IPv6, through the configuration service. */
class AuthorizedAddressesTest {
  private static final int V4 = 1;
  private static final int V6 = 2;
  private static final int NO_VERSION = 0;
  private static final int INVALID_ARGUMENT = 8;
  private static final int NOT_FOUND = 5;

  private Proxies p;

  @BeforeEach
  void setUp() {
    p = Proxies.fresh();
  }

  @AfterEach
  void tearDown() {
    p.close();
  }

  private String[] ips(int version) {
    return ruvo_java_nativeJNI.ConfigProxy_retrieveAuthorizedIps(p.proxy, null, version);
  }

  /** The ranges of a version as "start-end", freeing the native range behind each element. */
  private List<String> ranges(int version) {
    ArrayList<IpRange> list = ruvo_java_nativeJNI.ConfigProxy_retrieveAuthorizedIpRanges(p.proxy, null, version);
    List<String> texts = new ArrayList<>();
    for (IpRange r : list) {
      texts.add(r.getStartIp() + "-" + r.getEndIp());
      r.delete();
    }
    return texts;
  }

  private void range(boolean add, String start, String end) {
    long r = ruvo_java_nativeJNI.new_IpRange__SWIG_1(start, end);
    try {
      if (add) {
        ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIpRanges(p.proxy, null, r, null);
      } else {
        ruvo_java_nativeJNI.ConfigProxy_deleteAuthorizedIpRanges(p.proxy, null, r, null);
      }
    } finally {
      ruvo_java_nativeJNI.delete_IpRange(r);
    }
  }

  @Test
  void aNewDeviceAuthorizesNothingAndGivesEmptyResultsNotNull() {
    assertArrayEquals(new String[0], ips(V4));
    assertArrayEquals(new String[0], ips(V6));
    assertArrayEquals(new String[0], ips(NO_VERSION));
    assertEquals(List.of(), ranges(V4));
    assertEquals(List.of(), ranges(V6));
    assertEquals(List.of(), ranges(NO_VERSION));
  }

  @Test
  void addressesAreListedPerVersionInTheOrderAdded() {
    for (String ip : new String[] {"198.51.100.20", "fe80::1", "192.0.2.1", "2001:db8:0:0:0:0:0:7", "198.51.100.20"}) {
      ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIp(p.proxy, null, ip);
    }
    assertArrayEquals(new String[] {"198.51.100.20", "192.0.2.1"}, ips(V4));
    assertArrayEquals(new String[] {"fe80::1", "2001:db8:0:0:0:0:0:7"}, ips(V6));
    ruvo_java_nativeJNI.ConfigProxy_deleteAuthorizedIp(p.proxy, null, "198.51.100.20");
    assertArrayEquals(new String[] {"192.0.2.1"}, ips(V4));
  }

  @ParameterizedTest
  @ValueSource(strings = {"", "256.1.1.1", "1.2.3", "1.2.3.4.5", "a.b.c.d", " 1.2.3.4", "1::2::3", "12345::1",
      "1:2:3:4:5:6:7:8:9", "../etc/hosts"})
  void malformedAddressesReachTheCoreAndAreRefusedThere(String ip) {
    Proxies.expectRefusal(INVALID_ARGUMENT, () -> ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIp(p.proxy, null, ip));
    assertEquals(ip, Sim.lastArgument("Config_proxy::add_authorized_ip"));
    assertArrayEquals(new String[0], ips(V4));
  }

  @Test
  void deletingAnAddressNotAuthorizedIsReported() {
    Proxies.expectRefusal(NOT_FOUND, () -> ruvo_java_nativeJNI.ConfigProxy_deleteAuthorizedIp(p.proxy, null, "1.2.3.4"));
  }

  @Test
  void aNullAddressIsRefusedWithoutACoreCall() {
    ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIp(p.proxy, null, "192.0.2.201");
    Proxies.expectNull("null string", () -> ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIp(p.proxy, null, null));
    Proxies.expectNull("null string", () -> ruvo_java_nativeJNI.ConfigProxy_deleteAuthorizedIp(p.proxy, null, null));
    assertEquals(1, Sim.callCount("Config_proxy::add_authorized_ip"));
    assertEquals(0, Sim.callCount("Config_proxy::delete_authorized_ip"));
    assertArrayEquals(new String[] {"192.0.2.201"}, ips(V4));
  }

  @Test
  void noVersionListsTheAddressesAndRangesOfEveryVersionInTheOrderAdded() {
    for (String ip : new String[] {"198.51.100.20", "fe80::1", "192.0.2.1"}) {
      ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIp(p.proxy, null, ip);
    }
    range(true, "fe80::1", "fe80::ff");
    range(true, "203.0.113.1", "203.0.113.9");
    assertArrayEquals(new String[] {"198.51.100.20", "fe80::1", "192.0.2.1"}, ips(NO_VERSION));
    assertEquals("0", Sim.lastArgument("Config_proxy::retrieve_authorized_ips"));
    assertEquals(List.of("fe80::1-fe80::ff", "203.0.113.1-203.0.113.9"), ranges(NO_VERSION));
    assertEquals("0", Sim.lastArgument("Config_proxy::retrieve_authorized_ip_ranges"));
    ruvo_java_nativeJNI.ConfigProxy_deleteAuthorizedIp(p.proxy, null, "fe80::1");
    assertArrayEquals(new String[] {"198.51.100.20", "192.0.2.1"}, ips(NO_VERSION));
  }

  @ParameterizedTest
  @ValueSource(ints = {3, -1})
  void aVersionTheCoreDoesNotKnowReachesItUnchanged(int version) {
    assertThrows(ArgumentOutOfRangeException.class, () -> assertNull(ips(version)));
    assertEquals(Integer.toString(version), Sim.lastArgument("Config_proxy::retrieve_authorized_ips"));
    assertThrows(ArgumentOutOfRangeException.class,
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrieveAuthorizedIpRanges(p.proxy, null, version)));
    assertEquals(Integer.toString(version), Sim.lastArgument("Config_proxy::retrieve_authorized_ip_ranges"));
  }

  @Test
  void anAddressWithANulByteReachesJavaCutThere() {
    SimConfigProxy.addRawAuthorizedIp(p.device, "192.0.2.250\u0000junk".getBytes(StandardCharsets.ISO_8859_1));
    assertArrayEquals(new String[] {"192.0.2.250"}, ips(V4));
  }

  @Test
  void rangesAreAddedOneByCallListedInOrderAndDeletedWithTheSameObject() {
    long r = ruvo_java_nativeJNI.new_IpRange__SWIG_1("192.0.2.1", "192.0.2.99");
    ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIpRanges(p.proxy, null, r, null);
    range(true, "fe80::1", "fe80::ff");
    range(true, "203.0.113.1", "203.0.113.9");
    assertEquals(List.of("192.0.2.1-192.0.2.99", "203.0.113.1-203.0.113.9"), ranges(V4));
    assertEquals(List.of("fe80::1-fe80::ff"), ranges(V6));
    // the range Java holds is still its own after the call: it can be passed again
    ruvo_java_nativeJNI.ConfigProxy_deleteAuthorizedIpRanges(p.proxy, null, r, null);
    assertEquals("192.0.2.1", ruvo_java_nativeJNI.IpRange_getStartIp(r, null));
    ruvo_java_nativeJNI.delete_IpRange(r);
    assertEquals(List.of("203.0.113.1-203.0.113.9"), ranges(V4));
  }

  @Test
  void malformedOrMixedOrReversedRangesAreRefused() {
    for (String[] bad : new String[][] {{"192.0.2.9", "192.0.2.1"}, {"192.0.2.1", "fe80::1"}, {"192.0.2", "192.0.2.5"}}) {
      Proxies.expectRefusal(INVALID_ARGUMENT, () -> range(true, bad[0], bad[1]));
    }
    Proxies.expectRefusal(NOT_FOUND, () -> range(false, "192.0.2.1", "192.0.2.2"));
    assertEquals(List.of(), ranges(V4));
  }

  @Test
  void aNullRangeIsRefusedWithTheSameTextForBoth() {
    Proxies.expectNull("velkor::ruvo::Ip_range const & is null",
        () -> ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIpRanges(p.proxy, null, 0, null));
    Proxies.expectNull("velkor::ruvo::Ip_range const & is null",
        () -> ruvo_java_nativeJNI.ConfigProxy_deleteAuthorizedIpRanges(0, null, 0, null));
    assertEquals(0, Sim.callCount("Config_proxy::add_authorized_ip_range"));
    assertEquals(0, Sim.callCount("Config_proxy::delete_authorized_ip_range"));
  }

  @Test
  void coreFaultsAreTranslatedAndNoResultIsMade() {
    long ranges = Sim.liveCount("Ip_range");
    Proxies.expectTerminalFault("Config_proxy::add_authorized_ip",
        () -> ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIp(p.proxy, null, "1.1.1.1"));
    Proxies.expectTerminalFault("Config_proxy::retrieve_authorized_ips", () -> assertNull(ips(V4)));
    range(true, "192.0.2.1", "192.0.2.2");
    Proxies.expectTerminalFault("Config_proxy::retrieve_authorized_ip_ranges",
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrieveAuthorizedIpRanges(p.proxy, null, V4)));
    // a getter of a range failing while the list is built
    Proxies.expectTerminalFault("Ip_range::get_end_ip",
        () -> assertNull(ruvo_java_nativeJNI.ConfigProxy_retrieveAuthorizedIpRanges(p.proxy, null, V4)));
    Expect.allocationFailure("Config_proxy::add_authorized_ip_range", () -> range(true, "192.0.2.5", "192.0.2.6"));
    assertEquals(ranges, Sim.liveCount("Ip_range"));
  }

  @Test
  void aZeroProxyHandleIsRefused() {
    Proxies.expectNull("velkor::ruvo::Config_proxy receiver is null",
        () -> ruvo_java_nativeJNI.ConfigProxy_retrieveAuthorizedIps(0, null, V4));
    assertEquals(0, Sim.callCount("Config_proxy::retrieve_authorized_ips"));
  }

  @Test
  void aManyThousandEntryListIsCarriedWhole() {
    for (int i = 0; i < 3000; i++) {
      SimConfigProxy.addRawAuthorizedIp(p.device,
          ("10." + (i / 256) + "." + (i % 256) + ".1").getBytes(StandardCharsets.US_ASCII));
      range(true, "10." + (i / 256) + "." + (i % 256) + ".1", "10." + (i / 256) + "." + (i % 256) + ".9");
    }
    assertEquals(3000, ips(V4).length);
    assertEquals(3000, ranges(V4).size());
  }
}
