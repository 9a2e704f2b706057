package velkor.ruvo.tests.files;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.RUVOOperationException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.Expect;

/** Authenticity parameters, terminal security state and distant-session values. */
class SessionValuesTest {
  private static final int[] ENUM_VALUES = {0, 1, 2, -1, 77, Integer.MIN_VALUE, Integer.MAX_VALUE};

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static byte[] allBytes() {
    byte[] bytes = new byte[256];
    for (int i = 0; i < bytes.length; i++) {
      bytes[i] = (byte) (i - 128);
    }
    return bytes;
  }

  @Test
  void authenticityBytesSurviveBothWaysAndCopiesAreIndependent() {
    long before = Sim.liveCount("Authenticity_parameters");
    byte[] bytes = allBytes();
    long p = ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_1(bytes);
    assertEquals("256", Sim.lastArgument("Authenticity_parameters::Authenticity_parameters"));
    byte[] first = ruvo_java_nativeJNI.AuthenticityParameters_getData(p, null);
    assertArrayEquals(bytes, first);
    first[0] = 42;
    byte[] second = ruvo_java_nativeJNI.AuthenticityParameters_getData(p, null);
    assertNotSame(first, second);
    assertArrayEquals(bytes, second);

    byte[] replacement = {(byte) 0xFF, 0, (byte) 0x80, 0x7F, (byte) 0xFF};
    ruvo_java_nativeJNI.AuthenticityParameters_setData(p, null, replacement);
    assertEquals("5", Sim.lastArgument("Authenticity_parameters::set_data"));
    replacement[0] = 1;
    assertArrayEquals(new byte[] {-1, 0, -128, 127, -1}, ruvo_java_nativeJNI.AuthenticityParameters_getData(p, null));
    ruvo_java_nativeJNI.delete_AuthenticityParameters(p);
    assertEquals(before, Sim.liveCount("Authenticity_parameters"));
  }

  @Test
  void emptyAuthenticityDataIsAnEmptyArray() {
    long empty = ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_0();
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.AuthenticityParameters_getData(empty, null));
    long fromEmpty = ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_1(new byte[0]);
    assertEquals("0", Sim.lastArgument("Authenticity_parameters::Authenticity_parameters"));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.AuthenticityParameters_getData(fromEmpty, null));
    ruvo_java_nativeJNI.AuthenticityParameters_setData(empty, null, new byte[] {1, 2});
    ruvo_java_nativeJNI.AuthenticityParameters_setData(empty, null, new byte[0]);
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.AuthenticityParameters_getData(empty, null));
    ruvo_java_nativeJNI.delete_AuthenticityParameters(empty);
    ruvo_java_nativeJNI.delete_AuthenticityParameters(fromEmpty);
    ruvo_java_nativeJNI.delete_AuthenticityParameters(0);
  }

  @Test
  void nullAuthenticityArraysAreRefusedBeforeTheCore() {
    long before = Sim.liveCount("Authenticity_parameters");
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_1(null));
    assertEquals(before, Sim.liveCount("Authenticity_parameters"));
    long p = ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_1(new byte[] {9});
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.AuthenticityParameters_setData(p, null, null));
    assertEquals(0, Sim.callCount("Authenticity_parameters::set_data"));
    assertArrayEquals(new byte[] {9}, ruvo_java_nativeJNI.AuthenticityParameters_getData(p, null));
    Expect.nullPointer("velkor::ruvo::Authenticity_parameters receiver is null",
        () -> ruvo_java_nativeJNI.AuthenticityParameters_getData(0, null));
    ruvo_java_nativeJNI.delete_AuthenticityParameters(p);
  }

  @Test
  void authenticityFailuresGiveTheNullValueAndLeakNothing() {
    long before = Sim.liveCount("Authenticity_parameters");
    Expect.coreFault("Authenticity_parameters::Authenticity_parameters", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_1(new byte[] {1}));
    Expect.allocationFailure("Authenticity_parameters::Authenticity_parameters",
        () -> ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_0());
    assertEquals(before, Sim.liveCount("Authenticity_parameters"));
    long p = ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_0();
    Expect.coreFault("Authenticity_parameters::get_data", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.AuthenticityParameters_getData(p, null));
    Expect.coreFault("Authenticity_parameters::set_data", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.AuthenticityParameters_setData(p, null, new byte[] {3}));
    ruvo_java_nativeJNI.delete_AuthenticityParameters(p);
    assertEquals(before, Sim.liveCount("Authenticity_parameters"));
  }

  @Test
  void securityStatePassesEveryIntUnchanged() {
    long before = Sim.liveCount("Terminal_security_state");
    long s = ruvo_java_nativeJNI.new_TerminalSecurityState();
    assertEquals(0, ruvo_java_nativeJNI.TerminalSecurityState_getSecurityState(s, null));
    for (int value : ENUM_VALUES) {
      ruvo_java_nativeJNI.TerminalSecurityState_setSecurityState(s, null, value);
      assertEquals(Integer.toString(value), Sim.lastArgument("Terminal_security_state::set_security_state"));
      assertEquals(value, ruvo_java_nativeJNI.TerminalSecurityState_getSecurityState(s, null));
    }
    ruvo_java_nativeJNI.delete_TerminalSecurityState(s);
    ruvo_java_nativeJNI.delete_TerminalSecurityState(0);
    assertEquals(before, Sim.liveCount("Terminal_security_state"));
  }

  @Test
  void securityStateFailures() {
    long before = Sim.liveCount("Terminal_security_state");
    Expect.allocationFailure("Terminal_security_state::Terminal_security_state",
        () -> ruvo_java_nativeJNI.new_TerminalSecurityState());
    assertEquals(before, Sim.liveCount("Terminal_security_state"));
    long s = ruvo_java_nativeJNI.new_TerminalSecurityState();
    ruvo_java_nativeJNI.TerminalSecurityState_setSecurityState(s, null, 2);
    Expect.coreFault("Terminal_security_state::get_security_state", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.TerminalSecurityState_getSecurityState(s, null));
    Expect.coreFault("Terminal_security_state::set_security_state", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.TerminalSecurityState_setSecurityState(s, null, 1));
    assertEquals(2, ruvo_java_nativeJNI.TerminalSecurityState_getSecurityState(s, null));
    ruvo_java_nativeJNI.delete_TerminalSecurityState(s);
  }

  @Test
  void distantSessionOptionalSetsTestsAndClearsItsMessage() {
    long before = Sim.liveCount("Distant_session_optional");
    long o = ruvo_java_nativeJNI.new_DistantSessionOptional();
    assertEquals(before + 1, Sim.liveCount("Distant_session_optional"));
    assertFalse(ruvo_java_nativeJNI.DistantSessionOptional_isSessionMessageSet(o, null));
    RUVOOperationException unset = assertThrows(RUVOOperationException.class,
        () -> ruvo_java_nativeJNI.DistantSessionOptional_getSessionMessage(o, null));
    assertEquals("the session message is not set", unset.getMessage());
    for (int value : ENUM_VALUES) {
      ruvo_java_nativeJNI.DistantSessionOptional_setSessionMessage(o, null, value);
      assertEquals(Integer.toString(value), Sim.lastArgument("Distant_session_optional::set_session_message"));
      assertTrue(ruvo_java_nativeJNI.DistantSessionOptional_isSessionMessageSet(o, null));
      assertEquals(value, ruvo_java_nativeJNI.DistantSessionOptional_getSessionMessage(o, null));
    }
    ruvo_java_nativeJNI.DistantSessionOptional_reset(o, null);
    assertFalse(ruvo_java_nativeJNI.DistantSessionOptional_isSessionMessageSet(o, null));
    ruvo_java_nativeJNI.delete_DistantSessionOptional(o);
    ruvo_java_nativeJNI.delete_DistantSessionOptional(0);
    assertEquals(before, Sim.liveCount("Distant_session_optional"));
  }

  @Test
  void distantSessionOptionalFailures() {
    long before = Sim.liveCount("Distant_session_optional");
    Expect.coreFault("Distant_session_optional::Distant_session_optional", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.new_DistantSessionOptional());
    Expect.allocationFailure("Distant_session_optional::Distant_session_optional",
        () -> ruvo_java_nativeJNI.new_DistantSessionOptional());
    assertEquals(before, Sim.liveCount("Distant_session_optional"));
    long o = ruvo_java_nativeJNI.new_DistantSessionOptional();
    ruvo_java_nativeJNI.DistantSessionOptional_setSessionMessage(o, null, 1);
    Expect.coreFault("Distant_session_optional::is_session_message_set", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DistantSessionOptional_isSessionMessageSet(o, null));
    Expect.coreFault("Distant_session_optional::get_session_message", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DistantSessionOptional_getSessionMessage(o, null));
    Expect.coreFault("Distant_session_optional::reset", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DistantSessionOptional_reset(o, null));
    Expect.coreFault("Distant_session_optional::set_session_message", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DistantSessionOptional_setSessionMessage(o, null, 2));
    assertEquals(1, ruvo_java_nativeJNI.DistantSessionOptional_getSessionMessage(o, null));
    Expect.nullPointer("velkor::ruvo::Distant_session_optional receiver is null",
        () -> ruvo_java_nativeJNI.DistantSessionOptional_reset(0, null));
    ruvo_java_nativeJNI.delete_DistantSessionOptional(o);
  }

  @Test
  void distantSessionStatusKeepsItsTwoStatesApart() {
    long before = Sim.liveCount("Distant_session_status");
    long s = ruvo_java_nativeJNI.new_DistantSessionStatus();
    assertEquals(0, ruvo_java_nativeJNI.DistantSessionStatus_getPreviousDistantSessionState(s, null));
    assertEquals(0, ruvo_java_nativeJNI.DistantSessionStatus_getCurrentDistantSessionState(s, null));
    for (int value : ENUM_VALUES) {
      ruvo_java_nativeJNI.DistantSessionStatus_setPreviousDistantSessionState(s, null, value);
      ruvo_java_nativeJNI.DistantSessionStatus_setCurrentDistantSessionState(s, null, ~value);
      assertEquals(Integer.toString(value),
          Sim.lastArgument("Distant_session_status::set_previous_distant_session_state"));
      assertEquals(Integer.toString(~value),
          Sim.lastArgument("Distant_session_status::set_current_distant_session_state"));
      assertEquals(value, ruvo_java_nativeJNI.DistantSessionStatus_getPreviousDistantSessionState(s, null));
      assertEquals(~value, ruvo_java_nativeJNI.DistantSessionStatus_getCurrentDistantSessionState(s, null));
    }
    ruvo_java_nativeJNI.delete_DistantSessionStatus(s);
    ruvo_java_nativeJNI.delete_DistantSessionStatus(0);
    assertEquals(before, Sim.liveCount("Distant_session_status"));
  }

  @Test
  void distantSessionStatusFailures() {
    long before = Sim.liveCount("Distant_session_status");
    Expect.allocationFailure("Distant_session_status::Distant_session_status",
        () -> ruvo_java_nativeJNI.new_DistantSessionStatus());
    assertEquals(before, Sim.liveCount("Distant_session_status"));
    long s = ruvo_java_nativeJNI.new_DistantSessionStatus();
    Expect.coreFault("Distant_session_status::get_previous_distant_session_state", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DistantSessionStatus_getPreviousDistantSessionState(s, null));
    Expect.coreFault("Distant_session_status::get_current_distant_session_state", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DistantSessionStatus_getCurrentDistantSessionState(s, null));
    Expect.coreFault("Distant_session_status::set_previous_distant_session_state", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DistantSessionStatus_setPreviousDistantSessionState(s, null, 5));
    Expect.coreFault("Distant_session_status::set_current_distant_session_state", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DistantSessionStatus_setCurrentDistantSessionState(s, null, 5));
    assertEquals(0, ruvo_java_nativeJNI.DistantSessionStatus_getPreviousDistantSessionState(s, null));
    assertEquals(0, ruvo_java_nativeJNI.DistantSessionStatus_getCurrentDistantSessionState(s, null));
    ruvo_java_nativeJNI.delete_DistantSessionStatus(s);
  }
}
