package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import velkor.ruvo.api.FactoryResetSettings;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;
import velkor.ruvo.testing.SimTerminal;

/** TLS certificate loading, the terminal's security state and its authentication. */
class SecurityTest extends ConnectedTerminal {
  @TempDir
  Path folder;
  private long[] live;

  private static final String[] VALUES = {"Status", "Terminal_security_state", "Authenticity_parameters"};

  @BeforeEach
  void count() {
    live = Arrays.stream(VALUES).mapToLong(Sim::liveCount).toArray();
  }

  @AfterEach
  void countAgain() {
    assertArrayEquals(live, Arrays.stream(VALUES).mapToLong(Sim::liveCount).toArray());
  }

  private String write(String name, byte[] content) throws IOException {
    Path file = folder.resolve(name);
    Files.write(file, content);
    return file.toString();
  }

  /** "identifier=value" of a returned status, which is then freed. */
  private static String read(long status) {
    String text = ruvo_java_nativeJNI.Status_getIdentifier(status, null) + "="
        + ruvo_java_nativeJNI.Status_getValue(status, null);
    ruvo_java_nativeJNI.delete_Status(status);
    return text;
  }

  // --- certificates ---------------------------------------------------------------------------------

  @Test
  void certificatesAreReadFromTheNamedFilesAndTheOutcomeIsReportedInTheStatus() throws IOException {
    String bundle = write("terminal_full.p12", new byte[100]);
    String authority = write("ca.pem", "-----BEGIN CERTIFICATE-----\n".getBytes());
    String empty = write("empty.pem", new byte[0]);
    String missing = folder.resolve("missing.pem").toString();

    assertEquals("ssl_certificates=0",
        read(ruvo_java_nativeJNI.Terminal_loadSSLCertificates__SWIG_0(terminal, null, bundle, authority)));
    assertEquals(bundle + "|" + authority + "|0", Sim.lastArgument("Terminal::load_ssl_certificates"));
    assertEquals("0:100:28", upkeep("certificates"));

    Object[][] cases = {
        {bundle, authority, 2L, "ssl_certificates=0", "2"},
        {bundle, authority, 4294967299L, "ssl_certificates=0", "3"},
        {bundle, authority, 4L, "slot=8", "4"},
        {bundle, authority, -1L, "slot=8", "4294967295"},
        {missing, authority, 0L, missing + "=5", "0"},
        {bundle, missing, 0L, missing + "=5", "0"},
        {empty, authority, 0L, empty + "=8", "0"},
        {bundle, empty, 1L, empty + "=8", "1"},
        {"", authority, 0L, "=5", "0"},
    };
    for (Object[] c : cases) {
      long status = ruvo_java_nativeJNI.Terminal_loadSSLCertificates__SWIG_1(terminal, null, (String) c[0],
          (String) c[1], (long) c[2]);
      assertEquals(c[3], read(status), c[2] + " " + c[0]);
      assertEquals(c[0] + "|" + c[1] + "|" + c[4], Sim.lastArgument("Terminal::load_ssl_certificates"));
    }
    // what the last good load took is kept, and no failed one replaced it
    assertEquals("3:100:28", upkeep("certificates"));
    long first = ruvo_java_nativeJNI.Terminal_loadSSLCertificates__SWIG_0(terminal, null, bundle, authority);
    long second = ruvo_java_nativeJNI.Terminal_loadSSLCertificates__SWIG_0(terminal, null, bundle, authority);
    assertNotEquals(first, second);
    read(first);
    assertEquals("ssl_certificates=0", read(second));
  }

  @Test
  void bothNamesAreConvertedInOrderBeforeTheCoreIsCalled() throws IOException {
    String[][] nulls = {{null, "ca.pem"}, {"b.p12", null}, {null, null}};
    for (String[] names : nulls) {
      Terminals.expectNull("null string",
          () -> ruvo_java_nativeJNI.Terminal_loadSSLCertificates__SWIG_0(terminal, null, names[0], names[1]));
      Terminals.expectNull("null string",
          () -> ruvo_java_nativeJNI.Terminal_loadSSLCertificates__SWIG_1(terminal, null, names[0], names[1], 0));
    }
    assertEquals(0, Sim.callCount("Terminal::load_ssl_certificates"));
    // a character of the Basic Multilingual Plane has the same bytes in both forms, so the file is found
    String bundle = write("caf\u00e9.p12", new byte[] {1});
    String authority = "a\u0000b \uD83D\uDE00.pem";
    assertEquals(authority + "=5",
        read(ruvo_java_nativeJNI.Terminal_loadSSLCertificates__SWIG_1(terminal, null, bundle, authority, 1)));
    ByteArrayOutputStream expected = new ByteArrayOutputStream();
    expected.writeBytes(Terminals.modifiedUtf8(bundle));
    expected.writeBytes("|".getBytes());
    expected.writeBytes(Terminals.modifiedUtf8(authority));
    expected.writeBytes("|1".getBytes());
    assertArrayEquals(expected.toByteArray(), SimServices.lastArgumentBytes("Terminal::load_ssl_certificates"));
  }

  // --- security state -------------------------------------------------------------------------------

  private long state(int value) {
    long s = ruvo_java_nativeJNI.new_TerminalSecurityState();
    ruvo_java_nativeJNI.TerminalSecurityState_setSecurityState(s, null, value);
    return s;
  }

  private int current() {
    long s = ruvo_java_nativeJNI.Terminal_getTerminalSecurityState(terminal, null);
    int value = ruvo_java_nativeJNI.TerminalSecurityState_getSecurityState(s, null);
    ruvo_java_nativeJNI.delete_TerminalSecurityState(s);
    return value;
  }

  @Test
  void theSecurityStateIsReadAndSetAsWholeObjects() {
    long first = ruvo_java_nativeJNI.Terminal_getTerminalSecurityState(terminal, null);
    long second = ruvo_java_nativeJNI.Terminal_getTerminalSecurityState(terminal, null);
    assertNotEquals(first, second);
    ruvo_java_nativeJNI.delete_TerminalSecurityState(first);
    assertEquals(0, ruvo_java_nativeJNI.TerminalSecurityState_getSecurityState(second, null));
    ruvo_java_nativeJNI.delete_TerminalSecurityState(second);

    long secured = state(1);
    ruvo_java_nativeJNI.Terminal_setTerminalSecurityState(terminal, null, secured, null);
    assertEquals("1", Sim.lastArgument("Terminal::set_terminal_security_state"));
    assertEquals(1, current());
    // the state is the device's: another terminal reads it
    long other = Terminals.connected(Terminals.VEXA);
    long seen = ruvo_java_nativeJNI.Terminal_getTerminalSecurityState(other, null);
    assertEquals(1, ruvo_java_nativeJNI.TerminalSecurityState_getSecurityState(seen, null));
    ruvo_java_nativeJNI.delete_TerminalSecurityState(seen);
    ruvo_java_nativeJNI.delete_Terminal(other);
    ruvo_java_nativeJNI.delete_TerminalSecurityState(secured);

    long odd = state(7);
    InvalidEntryException e = assertThrows(InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.Terminal_setTerminalSecurityState(terminal, null, odd, null));
    assertEquals("unknown security state 7", e.getMessage());
    assertEquals("security", e.getIdentifier());
    assertEquals(8, e.getErrorCode());
    ruvo_java_nativeJNI.delete_TerminalSecurityState(odd);
    assertEquals(1, current());

    long calls = Sim.callCount("Terminal::set_terminal_security_state");
    Terminals.expectNull("velkor::ruvo::Terminal_security_state const & is null",
        () -> ruvo_java_nativeJNI.Terminal_setTerminalSecurityState(terminal, null, 0, null));
    assertEquals(calls, Sim.callCount("Terminal::set_terminal_security_state"));

    ruvo_java_nativeJNI.Terminal_factoryReset(terminal, null, List.of(FactoryResetSettings.FACTORY_RESET_SECURITY));
    assertEquals(0, current());
  }

  // --- authentication -------------------------------------------------------------------------------

  private byte[] answer(long challenge) {
    long answer = ruvo_java_nativeJNI.Terminal_authenticateTerminal(terminal, null, challenge, null);
    assertNotEquals(challenge, answer);
    byte[] data = ruvo_java_nativeJNI.AuthenticityParameters_getData(answer, null);
    ruvo_java_nativeJNI.delete_AuthenticityParameters(answer);
    return data;
  }

  @Test
  void theTerminalAnswersAChallengeWithANewObjectThatDependsOnTheChallenge() {
    long challenge = ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_1(new byte[] {1, 2, -3});
    long other = ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_1(new byte[] {1, 2, -4});
    long empty = ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_0();
    byte[] first = answer(challenge);
    assertEquals(32, first.length);
    assertEquals("0102fd", Sim.lastArgument("Terminal::authenticate_terminal"));
    assertArrayEquals(first, answer(challenge));
    assertFalse(Arrays.equals(first, answer(other)));
    byte[] none = answer(empty);
    assertEquals("", Sim.lastArgument("Terminal::authenticate_terminal"));
    assertEquals(32, none.length);
    assertFalse(Arrays.equals(first, none));
    // the request is left as it was
    assertArrayEquals(new byte[] {1, 2, -3}, ruvo_java_nativeJNI.AuthenticityParameters_getData(challenge, null));
    // another device answers otherwise
    SimTerminal.setText(device, "serial_number", "SN-0043".getBytes());
    assertFalse(Arrays.equals(first, answer(challenge)));

    long locked = state(2);
    ruvo_java_nativeJNI.Terminal_setTerminalSecurityState(terminal, null, locked, null);
    ruvo_java_nativeJNI.delete_TerminalSecurityState(locked);
    long made = Sim.liveCount("Authenticity_parameters");
    SecurityException e = assertThrows(SecurityException.class,
        () -> ruvo_java_nativeJNI.Terminal_authenticateTerminal(terminal, null, challenge, null));
    assertEquals("the terminal is locked", e.getMessage());
    assertEquals("security", e.getIdentifier());
    assertEquals(4, e.getErrorCode());
    assertEquals(made, Sim.liveCount("Authenticity_parameters"));

    long calls = Sim.callCount("Terminal::authenticate_terminal");
    Terminals.expectNull("velkor::ruvo::Authenticity_parameters const & is null",
        () -> ruvo_java_nativeJNI.Terminal_authenticateTerminal(terminal, null, 0, null));
    assertEquals(calls, Sim.callCount("Terminal::authenticate_terminal"));
    for (long p : new long[] {challenge, other, empty}) {
      ruvo_java_nativeJNI.delete_AuthenticityParameters(p);
    }
  }
}
