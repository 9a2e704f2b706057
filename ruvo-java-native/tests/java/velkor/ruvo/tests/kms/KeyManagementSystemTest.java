package velkor.ruvo.tests.kms;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.charset.StandardCharsets;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.OperationNotSupportedException;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimKms;
import velkor.ruvo.testing.SimTerminal;

/** Passwords and passphrases of a terminal's key management system. */
class KeyManagementSystemTest {
  private static final String ADDRESS = "127.0.0.43";
  private static final int TCP_PORT = 12011;
  private static final String PASSWORD = "initial-5";
  private static final String PASSPHRASE = "phrase-0";

  private long device;
  private long terminal;
  private long kms;

  @BeforeEach
  void setUp() {
    Sim.reset();
  }

  @AfterEach
  void tearDown() {
    if (kms != 0) ruvo_java_nativeJNI.delete_KeyManagementSystem(kms);
    if (terminal != 0) ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
    assertEquals(0, Sim.liveCount("Key_management_system"));
  }

  private void open(int family) {
    SimTerminal.forgetAllDevices();
    device = SimTerminal.createDevice(family, "SN-0043", ADDRESS, TCP_PORT, 0, 0, null, null);
    SimKms.setPassword(device, 5, PASSWORD.getBytes(StandardCharsets.UTF_8));
    SimKms.setPassphrase(device, 0, PASSPHRASE.getBytes(StandardCharsets.UTF_8));
    terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, family);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    kms = ruvo_java_nativeJNI.Terminal_createKeyManagementSystem(terminal, null);
  }

  private boolean check(long id, String password) {
    return ruvo_java_nativeJNI.KeyManagementSystem_checkPassword(kms, null, id, password);
  }

  @Test
  void passwordsAreCheckedChangedAndReset() {
    open(SimTerminal.VEXA);
    assertTrue(check(5, PASSWORD));
    assertFalse(check(5, "other"));
    ruvo_java_nativeJNI.KeyManagementSystem_changePassword(kms, null, 5, PASSWORD, "n\u00e9w");
    assertFalse(check(5, PASSWORD));
    assertTrue(check(5, "n\u00e9w"));
    ruvo_java_nativeJNI.KeyManagementSystem_resetPassword(kms, null, 5);
    assertTrue(check(5, PASSWORD));
  }

  @Test
  void aWrongCurrentPasswordIsRefusedWithoutNamingIt() {
    open(SimTerminal.VEXA);
    SecurityException e = assertThrows(SecurityException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_changePassword(kms, null, 5, "guess-1", "secret-2"));
    assertEquals("wrong password", e.getMessage());
    assertTrue(check(5, PASSWORD));
  }

  @Test
  void onlyLengthsOfSecretsAreRecorded() {
    open(SimTerminal.VEXA);
    ruvo_java_nativeJNI.KeyManagementSystem_changePassword(kms, null, 5, PASSWORD, "");
    assertEquals("5 9 0", Sim.lastArgument("Key_management_system::change_password"));
    assertTrue(check(5, ""));
    assertEquals("5 0", Sim.lastArgument("Key_management_system::check_password"));
    ruvo_java_nativeJNI.KeyManagementSystem_changePassphrase(kms, null, 0, "abc");
    assertEquals("0 3", Sim.lastArgument("Key_management_system::change_passphrase"));
  }

  @Test
  void passwordIdentifiersKeepTheirLow32Bits() {
    open(SimTerminal.VEXA);
    assertTrue(check((1L << 32) + 5, PASSWORD));
    assertEquals("5 9", Sim.lastArgument("Key_management_system::check_password"));
    InvalidEntryException e = assertThrows(InvalidEntryException.class, () -> check(-1, PASSWORD));
    assertEquals("unknown password 4294967295", e.getMessage());
    ruvo_java_nativeJNI.KeyManagementSystem_resetPassword(kms, null, (1L << 32) + 5);
    assertEquals("5", Sim.lastArgument("Key_management_system::reset_password"));
  }

  @Test
  void nullTextsAreRefusedBeforeTheCore() {
    open(SimTerminal.VEXA);
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.KeyManagementSystem_changePassword(kms, null, 5, null, "x"));
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.KeyManagementSystem_changePassword(kms, null, 5, PASSWORD, null));
    Expect.nullPointer("null string", () -> assertFalse(check(5, null)));
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.KeyManagementSystem_changePassphrase(kms, null, 0, null));
    assertEquals(0, Sim.callCount("Key_management_system::change_password"));
    assertEquals(0, Sim.callCount("Key_management_system::check_password"));
    assertEquals(0, Sim.callCount("Key_management_system::change_passphrase"));
    assertTrue(check(5, PASSWORD));
  }

  @Test
  void passphrasesReachTheDeviceAsModifiedUtf8AndAreReset() {
    open(SimTerminal.VEXA);
    ruvo_java_nativeJNI.KeyManagementSystem_changePassphrase(kms, null, 0, "\u00e9\u0000\uD83D\uDE00");
    assertArrayEquals(new byte[] {(byte) 0xC3, (byte) 0xA9, (byte) 0xC0, (byte) 0x80, (byte) 0xED, (byte) 0xA0,
        (byte) 0xBD, (byte) 0xED, (byte) 0xB8, (byte) 0x80}, SimKms.passphrase(device, 0));
    ruvo_java_nativeJNI.KeyManagementSystem_changePassphrase(kms, null, 0, "");
    assertArrayEquals(new byte[0], SimKms.passphrase(device, 0));
    ruvo_java_nativeJNI.KeyManagementSystem_resetPassphrase(kms, null, 0);
    assertArrayEquals(PASSPHRASE.getBytes(StandardCharsets.UTF_8), SimKms.passphrase(device, 0));
    InvalidEntryException e = assertThrows(InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_changePassphrase(kms, null, -7, "x"));
    assertEquals("unknown passphrase -7", e.getMessage());
  }

  @Test
  void theOlderFamilyRefusesResets() {
    open(SimTerminal.TOLM);
    ruvo_java_nativeJNI.KeyManagementSystem_changePassword(kms, null, 5, PASSWORD, "next");
    ruvo_java_nativeJNI.KeyManagementSystem_changePassphrase(kms, null, 0, "next");
    assertThrows(OperationNotSupportedException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_resetPassword(kms, null, 5));
    assertThrows(OperationNotSupportedException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_resetPassphrase(kms, null, 0));
    assertTrue(check(5, "next"));
    assertArrayEquals("next".getBytes(StandardCharsets.UTF_8), SimKms.passphrase(device, 0));
  }

  @Test
  void coreFaultsAreTranslated() {
    open(SimTerminal.VEXA);
    Expect.coreFault("Key_management_system::check_password", "Security_exception", SecurityException.class,
        () -> assertFalse(check(5, PASSWORD)));
    Expect.coreFault("Key_management_system::change_password", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_changePassword(kms, null, 5, PASSWORD, "x"));
    Expect.coreFault("Key_management_system::reset_password", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_resetPassword(kms, null, 5));
    Expect.coreFault("Key_management_system::change_passphrase", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_changePassphrase(kms, null, 0, "x"));
    Expect.coreFault("Key_management_system::reset_passphrase", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_resetPassphrase(kms, null, 0));
    assertTrue(check(5, PASSWORD));
    assertArrayEquals(PASSPHRASE.getBytes(StandardCharsets.UTF_8), SimKms.passphrase(device, 0));
  }
}
