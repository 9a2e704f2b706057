package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.BiometricException;
import velkor.ruvo.api.ConnectionFailedException;
import velkor.ruvo.api.VideoPhoneParameters;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;
import velkor.ruvo.testing.Expect;

/** Video-phone entries: profile name, IP address and port. */
class VideoPhoneParametersTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static String describe(long entry) {
    return ruvo_java_nativeJNI.VideoPhoneParameters_getProfileName(entry, null) + "|"
        + ruvo_java_nativeJNI.VideoPhoneParameters_getIpAddress(entry, null) + "|"
        + ruvo_java_nativeJNI.VideoPhoneParameters_getPortNumber(entry, null);
  }

  @Test
  void threeValuesArriveProfileFirst() {
    long before = Sim.liveCount("Video_phone_parameters");
    long entry = ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1("Administrator profile", "198.51.100.20", 2013);
    assertEquals("Administrator profile|198.51.100.20|2013",
        Sim.lastArgument("Video_phone_parameters::Video_phone_parameters"));
    assertEquals("Administrator profile|198.51.100.20|2013", describe(entry));
    long empty = ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_0();
    assertNotEquals(0, empty);
    assertEquals("||0", describe(empty));
    ruvo_java_nativeJNI.delete_VideoPhoneParameters(entry);
    ruvo_java_nativeJNI.delete_VideoPhoneParameters(empty);
    ruvo_java_nativeJNI.delete_VideoPhoneParameters(0);
    assertEquals(before, Sim.liveCount("Video_phone_parameters"));
  }

  @Test
  void portsAreCutToUnsignedThirtyTwoBitsInTheConstructorToo() {
    for (long[] cut : Fields.UINT_CUTS) {
      long entry = ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1("p", "a", cut[0]);
      assertEquals("p|a|" + cut[1], Sim.lastArgument("Video_phone_parameters::Video_phone_parameters"));
      assertEquals(cut[1], ruvo_java_nativeJNI.VideoPhoneParameters_getPortNumber(entry, null));
      ruvo_java_nativeJNI.delete_VideoPhoneParameters(entry);
    }
  }

  @Test
  void fieldsRoundTrip() {
    long entry = ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_0();
    Fields.text(entry, ruvo_java_nativeJNI::VideoPhoneParameters_getProfileName,
        ruvo_java_nativeJNI::VideoPhoneParameters_setProfileName, "Video_phone_parameters::set_profile_name");
    Fields.text(entry, ruvo_java_nativeJNI::VideoPhoneParameters_getIpAddress,
        ruvo_java_nativeJNI::VideoPhoneParameters_setIpAddress, "Video_phone_parameters::set_ip_address");
    Fields.uint(entry, ruvo_java_nativeJNI::VideoPhoneParameters_getPortNumber,
        ruvo_java_nativeJNI::VideoPhoneParameters_setPortNumber, "Video_phone_parameters::set_port_number");
    SimConfiguration.setRawText("Video_phone_parameters.profile_name", entry, new byte[] {'A', 'd', 0, 'm'});
    assertEquals("Ad", ruvo_java_nativeJNI.VideoPhoneParameters_getProfileName(entry, null));
    ruvo_java_nativeJNI.delete_VideoPhoneParameters(entry);
  }

  @Test
  void nullTextsAreRefusedAndLeaveNothingBehind() {
    long before = Sim.liveCount("Video_phone_parameters");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1(null, null, 1));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1("p", null, 1));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1(null, "a", 1));
    assertEquals(0, Sim.callCount("Video_phone_parameters::Video_phone_parameters"));
    assertEquals(before, Sim.liveCount("Video_phone_parameters"));
    Expect.nullPointer("velkor::ruvo::Video_phone_parameters receiver is null",
        () -> ruvo_java_nativeJNI.VideoPhoneParameters_getPortNumber(0, null));
    Expect.nullPointer("velkor::ruvo::Video_phone_parameters receiver is null",
        () -> ruvo_java_nativeJNI.VideoPhoneParameters_setIpAddress(0, null, "a"));
  }

  @Test
  void javaEntryBuiltFromThreeValuesOwnsItsNativeEntry() {
    long before = Sim.liveCount("Video_phone_parameters");
    VideoPhoneParameters entry = new VideoPhoneParameters("Administrator profile", "192.0.2.201", 4294967295L);
    assertEquals("Administrator profile", entry.getProfileName());
    assertEquals("192.0.2.201", entry.getIpAddress());
    assertEquals(4294967295L, entry.getPortNumber());
    entry.delete();
    entry.delete();
    assertEquals(before, Sim.liveCount("Video_phone_parameters"));
  }

  @Test
  void coreFailuresBecomeTheirJavaExceptionsAndLeakNothing() {
    long before = Sim.liveCount("Video_phone_parameters");
    Expect.coreFault("Video_phone_parameters::Video_phone_parameters", "Biometric_exception",
        BiometricException.class, () -> ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1("p", "a", 1));
    Expect.allocationFailure("Video_phone_parameters::Video_phone_parameters",
        () -> ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_0());
    assertEquals(before, Sim.liveCount("Video_phone_parameters"));

    long entry = ruvo_java_nativeJNI.new_VideoPhoneParameters__SWIG_1("p", "a", 7);
    String[] operations = {"Video_phone_parameters::get_profile_name", "Video_phone_parameters::set_profile_name",
        "Video_phone_parameters::get_ip_address", "Video_phone_parameters::set_ip_address",
        "Video_phone_parameters::get_port_number", "Video_phone_parameters::set_port_number"};
    Executable[] calls = {
        () -> ruvo_java_nativeJNI.VideoPhoneParameters_getProfileName(entry, null),
        () -> ruvo_java_nativeJNI.VideoPhoneParameters_setProfileName(entry, null, "lost"),
        () -> ruvo_java_nativeJNI.VideoPhoneParameters_getIpAddress(entry, null),
        () -> ruvo_java_nativeJNI.VideoPhoneParameters_setIpAddress(entry, null, "lost"),
        () -> ruvo_java_nativeJNI.VideoPhoneParameters_getPortNumber(entry, null),
        () -> ruvo_java_nativeJNI.VideoPhoneParameters_setPortNumber(entry, null, 99)};
    for (int i = 0; i < calls.length; i++) {
      Expect.coreFault(operations[i], "Biometric_exception", BiometricException.class, calls[i]);
      Expect.coreFault(operations[i], "Connection_failed_exception", ConnectionFailedException.class, calls[i]);
    }
    assertEquals("p|a|7", describe(entry));
    ruvo_java_nativeJNI.delete_VideoPhoneParameters(entry);
    assertEquals(before, Sim.liveCount("Video_phone_parameters"));
  }
}
