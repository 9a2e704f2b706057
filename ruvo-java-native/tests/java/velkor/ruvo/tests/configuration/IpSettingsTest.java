package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.IpRange;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;
import velkor.ruvo.testing.Expect;

/** Authorized IP ranges and the IP settings of one channel. */
class IpSettingsTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void rangesKeepTheirStartBeforeTheirEnd() {
    long before = Sim.liveCount("Ip_range");
    long range = ruvo_java_nativeJNI.new_IpRange__SWIG_1("192.0.2.1", "192.0.2.254");
    assertEquals("192.0.2.1|192.0.2.254", Sim.lastArgument("Ip_range::Ip_range"));
    assertEquals("192.0.2.1", ruvo_java_nativeJNI.IpRange_getStartIp(range, null));
    assertEquals("192.0.2.254", ruvo_java_nativeJNI.IpRange_getEndIp(range, null));
    // Neither the form nor the order of the addresses is the binding's business.
    ruvo_java_nativeJNI.IpRange_setStartIp(range, null, "fe80::1");
    ruvo_java_nativeJNI.IpRange_setEndIp(range, null, "not an address");
    assertEquals("fe80::1", ruvo_java_nativeJNI.IpRange_getStartIp(range, null));
    assertEquals("not an address", ruvo_java_nativeJNI.IpRange_getEndIp(range, null));

    long empty = ruvo_java_nativeJNI.new_IpRange__SWIG_0();
    assertNotEquals(0, empty);
    assertEquals("", ruvo_java_nativeJNI.IpRange_getStartIp(empty, null));
    assertEquals("", ruvo_java_nativeJNI.IpRange_getEndIp(empty, null));
    assertEquals(before + 2, Sim.liveCount("Ip_range"));
    ruvo_java_nativeJNI.delete_IpRange(range);
    ruvo_java_nativeJNI.delete_IpRange(empty);
    ruvo_java_nativeJNI.delete_IpRange(0);
    assertEquals(before, Sim.liveCount("Ip_range"));
  }

  @Test
  void rangeTextsRoundTripAndNullsAreRefused() {
    long range = ruvo_java_nativeJNI.new_IpRange__SWIG_0();
    Fields.text(range, ruvo_java_nativeJNI::IpRange_getStartIp, ruvo_java_nativeJNI::IpRange_setStartIp,
        "Ip_range::set_start_ip");
    Fields.text(range, ruvo_java_nativeJNI::IpRange_getEndIp, ruvo_java_nativeJNI::IpRange_setEndIp,
        "Ip_range::set_end_ip");
    SimConfiguration.setRawText("Ip_range.start_ip", range, new byte[] {'1', '0', 0, '9'});
    assertEquals("10", ruvo_java_nativeJNI.IpRange_getStartIp(range, null));
    ruvo_java_nativeJNI.delete_IpRange(range);
  }

  @Test
  void rangeConstructorRefusesANullAddressAndMakesNothing() {
    long before = Sim.liveCount("Ip_range");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_IpRange__SWIG_1(null, "192.0.2.2"));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_IpRange__SWIG_1("192.0.2.1", null));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_IpRange__SWIG_1(null, null));
    assertEquals(0, Sim.callCount("Ip_range::Ip_range"));
    assertEquals(before, Sim.liveCount("Ip_range"));
    Expect.nullPointer("velkor::ruvo::Ip_range receiver is null",
        () -> ruvo_java_nativeJNI.IpRange_getStartIp(0, null));
    Expect.nullPointer("velkor::ruvo::Ip_range receiver is null",
        () -> ruvo_java_nativeJNI.IpRange_setEndIp(0, null, "x"));
  }

  @Test
  void javaRangeBuiltFromTwoTextsOwnsItsNativeRange() {
    long before = Sim.liveCount("Ip_range");
    IpRange range = new IpRange("203.0.113.1", "203.0.113.99");
    assertEquals("203.0.113.1", range.getStartIp());
    assertEquals("203.0.113.99", range.getEndIp());
    assertEquals(before + 1, Sim.liveCount("Ip_range"));
    range.delete();
    range.delete();
    assertEquals(0, IpRange.getCPtr(range));
    assertEquals(before, Sim.liveCount("Ip_range"));
  }

  @Test
  void settingsStartEmptyAndHoldEveryField() {
    long before = Sim.liveCount("Ip_settings");
    long settings = ruvo_java_nativeJNI.new_IpSettings();
    assertEquals(0, ruvo_java_nativeJNI.IpSettings_getIpChannel(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.IpSettings_getIpVersion(settings, null));
    assertFalse(ruvo_java_nativeJNI.IpSettings_getIsDhcpMode(settings, null));
    assertEquals("", ruvo_java_nativeJNI.IpSettings_getIpAddress(settings, null));
    assertEquals("", ruvo_java_nativeJNI.IpSettings_getHostName(settings, null));

    Fields.value(settings, ruvo_java_nativeJNI::IpSettings_getIpChannel, ruvo_java_nativeJNI::IpSettings_setIpChannel,
        "Ip_settings::set_ip_channel");
    Fields.value(settings, ruvo_java_nativeJNI::IpSettings_getIpVersion, ruvo_java_nativeJNI::IpSettings_setIpVersion,
        "Ip_settings::set_ip_version");
    Fields.flag(settings, ruvo_java_nativeJNI::IpSettings_getIsDhcpMode, ruvo_java_nativeJNI::IpSettings_setIsDhcpMode,
        "IpSettings", "IsDhcpMode", "Ip_settings::set_is_dhcp_mode");
    Fields.text(settings, ruvo_java_nativeJNI::IpSettings_getIpAddress, ruvo_java_nativeJNI::IpSettings_setIpAddress,
        "Ip_settings::set_ip_address");
    Fields.text(settings, ruvo_java_nativeJNI::IpSettings_getNetMaskOrPrefixLength,
        ruvo_java_nativeJNI::IpSettings_setNetMaskOrPrefixLength, "Ip_settings::set_net_mask_or_prefix_length");
    Fields.text(settings, ruvo_java_nativeJNI::IpSettings_getGatewayAddress,
        ruvo_java_nativeJNI::IpSettings_setGatewayAddress, "Ip_settings::set_gateway_address");
    Fields.text(settings, ruvo_java_nativeJNI::IpSettings_getHostName, ruvo_java_nativeJNI::IpSettings_setHostName,
        "Ip_settings::set_host_name");
    Fields.text(settings, ruvo_java_nativeJNI::IpSettings_getPreferredDnsAddress,
        ruvo_java_nativeJNI::IpSettings_setPreferredDnsAddress, "Ip_settings::set_preferred_dns_address");
    Fields.text(settings, ruvo_java_nativeJNI::IpSettings_getAlternateDnsAddress,
        ruvo_java_nativeJNI::IpSettings_setAlternateDnsAddress, "Ip_settings::set_alternate_dns_address");
    ruvo_java_nativeJNI.delete_IpSettings(settings);
    ruvo_java_nativeJNI.delete_IpSettings(0);
    assertEquals(before, Sim.liveCount("Ip_settings"));
  }

  @Test
  void eachSetterChangesOnlyItsOwnField() {
    long settings = ruvo_java_nativeJNI.new_IpSettings();
    ruvo_java_nativeJNI.IpSettings_setIpAddress(settings, null, "198.51.100.10");
    ruvo_java_nativeJNI.IpSettings_setNetMaskOrPrefixLength(settings, null, "24");
    ruvo_java_nativeJNI.IpSettings_setGatewayAddress(settings, null, "198.51.100.1");
    ruvo_java_nativeJNI.IpSettings_setHostName(settings, null, "door-3");
    ruvo_java_nativeJNI.IpSettings_setPreferredDnsAddress(settings, null, "8.8.8.8");
    ruvo_java_nativeJNI.IpSettings_setAlternateDnsAddress(settings, null, "8.8.4.4");
    ruvo_java_nativeJNI.IpSettings_setIpChannel(settings, null, 1);
    ruvo_java_nativeJNI.IpSettings_setIpVersion(settings, null, 2);
    assertEquals("198.51.100.10", ruvo_java_nativeJNI.IpSettings_getIpAddress(settings, null));
    assertEquals("24", ruvo_java_nativeJNI.IpSettings_getNetMaskOrPrefixLength(settings, null));
    assertEquals("198.51.100.1", ruvo_java_nativeJNI.IpSettings_getGatewayAddress(settings, null));
    assertEquals("door-3", ruvo_java_nativeJNI.IpSettings_getHostName(settings, null));
    assertEquals("8.8.8.8", ruvo_java_nativeJNI.IpSettings_getPreferredDnsAddress(settings, null));
    assertEquals("8.8.4.4", ruvo_java_nativeJNI.IpSettings_getAlternateDnsAddress(settings, null));
    assertEquals(1, ruvo_java_nativeJNI.IpSettings_getIpChannel(settings, null));
    assertEquals(2, ruvo_java_nativeJNI.IpSettings_getIpVersion(settings, null));
    SimConfiguration.setRawText("Ip_settings.host_name", settings, new byte[] {'a', 0, 'b'});
    assertEquals("a", ruvo_java_nativeJNI.IpSettings_getHostName(settings, null));
    ruvo_java_nativeJNI.delete_IpSettings(settings);
  }

  @Test
  void coreFailuresBecomeTheirJavaExceptionsAndLeakNothing() {
    long rangesBefore = Sim.liveCount("Ip_range");
    long settingsBefore = Sim.liveCount("Ip_settings");
    Expect.coreFault("Ip_range::Ip_range", "Invalid_entry_exception", InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.new_IpRange__SWIG_1("a", "b"));
    Expect.allocationFailure("Ip_range::Ip_range", () -> ruvo_java_nativeJNI.new_IpRange__SWIG_0());
    Expect.coreFault("Ip_settings::Ip_settings", "Database_exception", DatabaseException.class,
        () -> ruvo_java_nativeJNI.new_IpSettings());
    assertEquals(rangesBefore, Sim.liveCount("Ip_range"));
    assertEquals(settingsBefore, Sim.liveCount("Ip_settings"));

    long range = ruvo_java_nativeJNI.new_IpRange__SWIG_1("1.1.1.1", "1.1.1.9");
    long settings = ruvo_java_nativeJNI.new_IpSettings();
    ruvo_java_nativeJNI.IpSettings_setHostName(settings, null, "kept");
    String[] operations = {"Ip_range::get_start_ip", "Ip_range::set_start_ip", "Ip_range::get_end_ip",
        "Ip_range::set_end_ip", "Ip_settings::get_ip_channel", "Ip_settings::set_ip_channel",
        "Ip_settings::get_ip_version", "Ip_settings::set_ip_version", "Ip_settings::get_is_dhcp_mode",
        "Ip_settings::set_is_dhcp_mode", "Ip_settings::get_host_name", "Ip_settings::set_host_name",
        "Ip_settings::get_alternate_dns_address", "Ip_settings::set_alternate_dns_address"};
    Executable[] calls = {
        () -> ruvo_java_nativeJNI.IpRange_getStartIp(range, null),
        () -> ruvo_java_nativeJNI.IpRange_setStartIp(range, null, "9.9.9.9"),
        () -> ruvo_java_nativeJNI.IpRange_getEndIp(range, null),
        () -> ruvo_java_nativeJNI.IpRange_setEndIp(range, null, "9.9.9.9"),
        () -> ruvo_java_nativeJNI.IpSettings_getIpChannel(settings, null),
        () -> ruvo_java_nativeJNI.IpSettings_setIpChannel(settings, null, 12345),
        () -> ruvo_java_nativeJNI.IpSettings_getIpVersion(settings, null),
        () -> ruvo_java_nativeJNI.IpSettings_setIpVersion(settings, null, -5),
        () -> ruvo_java_nativeJNI.IpSettings_getIsDhcpMode(settings, null),
        () -> ruvo_java_nativeJNI.IpSettings_setIsDhcpMode(settings, null, true),
        () -> ruvo_java_nativeJNI.IpSettings_getHostName(settings, null),
        () -> ruvo_java_nativeJNI.IpSettings_setHostName(settings, null, "lost"),
        () -> ruvo_java_nativeJNI.IpSettings_getAlternateDnsAddress(settings, null),
        () -> ruvo_java_nativeJNI.IpSettings_setAlternateDnsAddress(settings, null, "lost")};
    for (int i = 0; i < calls.length; i++) {
      Expect.coreFault(operations[i], "Argument_exception", ArgumentException.class, calls[i]);
    }
    assertEquals("1.1.1.1", ruvo_java_nativeJNI.IpRange_getStartIp(range, null));
    assertEquals("1.1.1.9", ruvo_java_nativeJNI.IpRange_getEndIp(range, null));
    assertEquals(0, ruvo_java_nativeJNI.IpSettings_getIpChannel(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.IpSettings_getIpVersion(settings, null));
    assertFalse(ruvo_java_nativeJNI.IpSettings_getIsDhcpMode(settings, null));
    assertEquals("kept", ruvo_java_nativeJNI.IpSettings_getHostName(settings, null));
    Expect.nullPointer("velkor::ruvo::Ip_settings receiver is null",
        () -> ruvo_java_nativeJNI.IpSettings_getIpAddress(0, null));
    Expect.nullPointer("velkor::ruvo::Ip_settings receiver is null",
        () -> ruvo_java_nativeJNI.IpSettings_setIsDhcpMode(0, null, true));
    ruvo_java_nativeJNI.delete_IpRange(range);
    ruvo_java_nativeJNI.delete_IpSettings(settings);
    assertEquals(rangesBefore, Sim.liveCount("Ip_range"));
    assertEquals(settingsBefore, Sim.liveCount("Ip_settings"));
  }
}
