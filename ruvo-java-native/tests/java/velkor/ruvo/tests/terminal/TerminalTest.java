package velkor.ruvo.tests.terminal;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.LongSupplier;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.api.io.TempDir;
import velkor.ruvo.api.CommandNotImplementedException;
import velkor.ruvo.api.CommunicationTimeoutException;
import velkor.ruvo.api.ConnectionFailedException;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;
import velkor.ruvo.testing.TlsMaterial;

/** Terminal life cycle, connection and raw commands against a simulated device. */
class TerminalTest {
  private static final int VEXA = SimTerminal.VEXA;
  private static final int TOLM = SimTerminal.TOLM;

  @TempDir
  Path certificates;
  private long device;

  @BeforeEach
  void reset() {
    Sim.reset();
    device = Devices.fresh(VEXA);
  }

  @AfterEach
  void forget() {
    SimTerminal.forgetAllDevices();
  }

  // --- life cycle -----------------------------------------------------------------------------

  @Test
  void terminalsAreIndependentAndDeletedWhetherConnectedOrNot() {
    long live = Sim.liveCount("Terminal");
    long a = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long b = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    assertNotEquals(0, a);
    assertNotEquals(a, b);
    assertEquals(live + 2, Sim.liveCount("Terminal"));
    long c = Devices.connected(VEXA);
    assertTrue(SimTerminal.session(c).startsWith("connected=1"));
    assertTrue(SimTerminal.session(a).startsWith("connected=0"));
    for (long t : new long[] {a, b, c}) {
      ruvo_java_nativeJNI.delete_Terminal(t);
    }
    ruvo_java_nativeJNI.delete_Terminal(0);
    assertEquals(live, Sim.liveCount("Terminal"));
  }

  @Test
  void aFailingConstructorLeavesNothing() {
    long live = Sim.liveCount("Terminal");
    Sim.armFault("Terminal::Terminal", "Out_of_memory_exception", "no session", "", 0);
    assertThrows(velkor.ruvo.api.OutOfMemoryException.class, () -> ruvo_java_nativeJNI.new_Terminal__SWIG_0());
    Sim.armFault("Terminal::operator new", "std::bad_alloc", "", "", 0);
    RuntimeException e = assertThrows(RuntimeException.class, () -> ruvo_java_nativeJNI.new_Terminal__SWIG_0());
    assertEquals("std::bad_alloc", e.getMessage());
    assertEquals(live, Sim.liveCount("Terminal"));
  }

  @Test
  void movingCarriesTheSessionOverAndFreesTheSource() {
    long source = Devices.connected(VEXA);
    ruvo_java_nativeJNI.Terminal_getSerialNumber(source, null);
    String session = SimTerminal.session(source);
    long live = Sim.liveCount("Terminal");
    long moved = ruvo_java_nativeJNI.new_Terminal__SWIG_1(source, null);
    assertNotEquals(0, moved);
    assertNotEquals(source, moved);
    assertEquals(live, Sim.liveCount("Terminal"));  // one made, the source freed
    assertEquals(session, SimTerminal.session(moved));
    assertEquals(Devices.SERIAL_NUMBER, ruvo_java_nativeJNI.Terminal_getSerialNumber(moved, null));
    ruvo_java_nativeJNI.delete_Terminal(moved);
  }

  @Test
  void movingFromNothingIsRefused() {
    long live = Sim.liveCount("Terminal");
    NullPointerException e =
        assertThrows(NullPointerException.class, () -> ruvo_java_nativeJNI.new_Terminal__SWIG_1(0, null));
    assertEquals("velkor::ruvo::Terminal && is null", e.getMessage());
    assertEquals(live, Sim.liveCount("Terminal"));
    assertEquals(0, Sim.callCount("Terminal::operator new"));
  }

  @Test
  void whenNoStorageIsLeftTheMoveFailsAndTheSourceIsStillFreed() {
    long source = Devices.connected(VEXA);
    long live = Sim.liveCount("Terminal");
    Sim.armFault("Terminal::operator new", "std::bad_alloc", "", "", 0);
    RuntimeException e = assertThrows(RuntimeException.class, () -> ruvo_java_nativeJNI.new_Terminal__SWIG_1(source, null));
    assertEquals(RuntimeException.class, e.getClass());
    assertEquals("std::bad_alloc", e.getMessage());
    assertEquals(live - 1, Sim.liveCount("Terminal"));
  }

  // --- connecting -------------------------------------------------------------------------------

  /** Each kind of parameters reaching the device, as a ConnectionParameters handle, and its kind. */
  private Map<String, LongSupplier> everyKind() {
    TlsMaterial tls = Devices.material();
    String pc = tls.client;
    String ca = tls.authority;
    Map<String, LongSupplier> kinds = new LinkedHashMap<>();
    kinds.put("tcp", Devices::tcp);
    kinds.put("tls", () -> ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.SslConnectionParameters_SWIGUpcast(ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(
            Devices.ADDRESS, Devices.TLS_PORT, pc, Devices.PASSPHRASE, ca))));
    kinds.put("tls ", () -> ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.SslConnectionParameters_SWIGUpcast(ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2(
            Devices.ADDRESS, Devices.TLS_PORT, TlsMaterial.bytes(pc), Devices.PASSPHRASE, TlsMaterial.bytes(ca)))));
    kinds.put("factory_tls", () -> ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.FactoryTlsConnectionParameters_SWIGUpcast(
            ruvo_java_nativeJNI.new_FactoryTlsConnectionParameters__SWIG_1(Devices.ADDRESS, Devices.FACTORY_TLS_PORT))));
    kinds.put("serial", () -> ruvo_java_nativeJNI.SerialConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_1(Devices.SERIAL_PORT)));
    kinds.put("usb", () -> ruvo_java_nativeJNI.UsbConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_1(Devices.USB_SERIAL_NUMBER)));
    return kinds;
  }

  @Test
  void everyKindOfParametersReachesTheDeviceAsTheVeryObjectJavaMade() {
    for (Map.Entry<String, LongSupplier> kind : everyKind().entrySet()) {
      for (boolean fast : new boolean[] {false, true}) {
        Sim.reset();
        long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
        long parameters = kind.getValue().getAsLong();
        if (fast) {
          ruvo_java_nativeJNI.Terminal_fastConnect(terminal, null, parameters, null, VEXA);
        } else {
          ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, VEXA);
        }
        String operation = fast ? "Terminal::fast_connect" : "Terminal::connect";
        String label = kind.getKey() + (fast ? " fast" : "");
        assertEquals(1, Sim.callCount(operation), label);
        assertEquals(0, Sim.callCount(fast ? "Terminal::connect" : "Terminal::fast_connect"), label);
        assertEquals(String.valueOf(parameters), Sim.lastArgument(operation + ".parameters"), label);
        assertEquals("connected=1 kind=" + kind.getKey().trim() + " protocol=2 fast=" + (fast ? 1 : 0) + " device="
            + device + " timeout=0", SimTerminal.session(terminal), label);
        // the terminal keeps nothing of the parameters
        ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
        assertEquals(Devices.SERIAL_NUMBER, ruvo_java_nativeJNI.Terminal_getSerialNumber(terminal, null), label);
        ruvo_java_nativeJNI.delete_Terminal(terminal);
      }
    }
  }

  @Test
  void theLogTextOfTlsParametersShowsNoSecret() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    byte[] client = TlsMaterial.bytes(Devices.material().client);
    byte[] authority = TlsMaterial.bytes(Devices.material().authority);
    long ssl = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2(Devices.ADDRESS, Devices.TLS_PORT, client,
        Devices.PASSPHRASE, authority);
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, ssl, null, VEXA);
    String text = Sim.lastArgument("Terminal::connect");
    assertEquals("tls 127.0.0.7:11011, client certificate " + client.length + " bytes, terminal CA "
        + authority.length + " bytes", text);
    ruvo_java_nativeJNI.SslConnectionParameters_setClientCertPassphrase(ssl, null, "other");
    SecurityException e = assertThrows(SecurityException.class, () ->
        ruvo_java_nativeJNI.Terminal_connect(terminal, null, ssl, null, VEXA));
    assertFalse(e.getMessage().contains("other"));
    assertFalse(e.getMessage().contains(Devices.PASSPHRASE));
    assertFalse(Sim.lastArgument("Terminal::connect").contains("other"));
    ruvo_java_nativeJNI.delete_SslConnectionParameters(ssl);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void noParametersIsRefusedBeforeAnyCoreCall() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    for (Executable call : new Executable[] {
        () -> ruvo_java_nativeJNI.Terminal_connect(terminal, null, 0, null, VEXA),
        () -> ruvo_java_nativeJNI.Terminal_fastConnect(terminal, null, 0, null, VEXA)}) {
      NullPointerException e = assertThrows(NullPointerException.class, call);
      assertEquals("velkor::ruvo::Connection_parameters const & is null", e.getMessage());
    }
    assertEquals(0, Sim.callCount("Terminal::connect"));
    assertEquals(0, Sim.callCount("Terminal::fast_connect"));
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  record Failure(String name, LongSupplier parameters, int protocol, Class<? extends Throwable> expected,
      String message) {
  }

  @Test
  void failedConnectionsReachJavaAsTheirExceptionsAndLeaveTheSessionAsItWas() throws Exception {
    String pc = Devices.material().client;
    String ca = Devices.material().authority;
    String missing = certificates.resolve("missing.pem").toString();
    String empty = Files.createFile(certificates.resolve("empty.pem")).toString();
    String folder = Files.createDirectory(certificates.resolve("folder.pem")).toString();
    Failure[] failures = {
        new Failure("unknown address",
            () -> ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1("192.0.2.250", Devices.TCP_PORT), VEXA,
            ConnectionFailedException.class, "no terminal answers over tcp 192.0.2.250:11010"),
        new Failure("plain port over TLS", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(
            Devices.ADDRESS, Devices.TCP_PORT, pc, Devices.PASSPHRASE, ca), VEXA, ConnectionFailedException.class,
            null),
        new Failure("unknown serial port", () -> ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_1("COM1"),
            VEXA, ConnectionFailedException.class, "no terminal answers over serial COM1, 115200 baud, parity 0, "
            + "stop bits 0, 8 bits"),
        new Failure("no USB serial number", () -> ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0(), VEXA,
            ConnectionFailedException.class, "no terminal answers over usb "),
        new Failure("protocol 0", Devices::tcp, 0, ConnectionFailedException.class,
            "the terminal refuses application protocol 0"),
        new Failure("the other family's protocol", Devices::tcp, TOLM, ConnectionFailedException.class,
            "the terminal refuses application protocol 1"),
        new Failure("an unknown protocol passes unchanged", Devices::tcp, -5, ConnectionFailedException.class,
            "the terminal refuses application protocol -5"),
        new Failure("wrong passphrase", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(
            Devices.ADDRESS, Devices.TLS_PORT, pc, "nope", ca), VEXA, SecurityException.class,
            "the client certificate passphrase is wrong"),
        new Failure("unreadable certificate", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(
            Devices.ADDRESS, Devices.TLS_PORT, missing, Devices.PASSPHRASE, ca), VEXA, SecurityException.class,
            "cannot read the client certificate " + missing),
        new Failure("empty certificate file", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(
            Devices.ADDRESS, Devices.TLS_PORT, empty, Devices.PASSPHRASE, ca), VEXA, SecurityException.class,
            "the client certificate " + empty + " is empty"),
        new Failure("a folder as the terminal CA", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(
            Devices.ADDRESS, Devices.TLS_PORT, pc, Devices.PASSPHRASE, folder), VEXA, SecurityException.class,
            "cannot read the terminal CA " + folder),
        new Failure("no terminal CA", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2(
            Devices.ADDRESS, Devices.TLS_PORT, new byte[] {1}, Devices.PASSPHRASE, new byte[0]), VEXA,
            SecurityException.class, "no terminal CA given"),
    };
    long terminal = Devices.connected(VEXA);
    String session = SimTerminal.session(terminal);
    for (Failure f : failures) {
      long parameters = f.parameters().getAsLong();
      Throwable e = assertThrows(f.expected(),
          () -> ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, f.protocol()), f.name());
      if (f.message() != null) {
        assertEquals(f.message(), e.getMessage(), f.name());
      }
      assertEquals(session, SimTerminal.session(terminal), f.name());
      ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    }
    SecurityException s = assertThrows(SecurityException.class, () -> {
      long p = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(Devices.ADDRESS, Devices.TLS_PORT, pc, "", ca);
      try {
        ruvo_java_nativeJNI.Terminal_fastConnect(terminal, null, p, null, VEXA);
      } finally {
        ruvo_java_nativeJNI.delete_SslConnectionParameters(p);
      }
    });
    assertEquals("tls", s.getIdentifier());
    assertEquals(4, s.getErrorCode());
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void tlsNeedsTheDeviceToAcceptIt() {
    SimTerminal.setTls(device, false, Devices.PASSPHRASE, Devices.material());
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long ssl = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(Devices.ADDRESS, Devices.TLS_PORT,
        Devices.material().client, Devices.PASSPHRASE, Devices.material().authority);
    ConnectionFailedException e = assertThrows(ConnectionFailedException.class,
        () -> ruvo_java_nativeJNI.Terminal_connect(terminal, null, ssl, null, VEXA));
    assertEquals("the terminal does not accept TLS connections", e.getMessage());
    // plain TCP still works, and TLS once switched on
    long tcp = Devices.tcp();
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, tcp, null, VEXA);
    SimTerminal.setTls(device, true, Devices.PASSPHRASE, Devices.material());
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, ssl, null, VEXA);
    assertTrue(SimTerminal.session(terminal).contains("kind=tls"));
    ruvo_java_nativeJNI.delete_ConnectionParameters(tcp);
    ruvo_java_nativeJNI.delete_ConnectionParameters(ssl);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void anOlderFamilyDeviceWantsItsOwnProtocol() {
    Devices.fresh(TOLM);
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long tcp = Devices.tcp();
    assertThrows(ConnectionFailedException.class, () -> ruvo_java_nativeJNI.Terminal_connect(terminal, null, tcp, null, VEXA));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, tcp, null, TOLM);
    assertTrue(SimTerminal.session(terminal).contains("protocol=1"));
    ruvo_java_nativeJNI.delete_ConnectionParameters(tcp);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void aCoreFailureOfConnectIsTranslated() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long tcp = Devices.tcp();
    Sim.armFault("Terminal::connect", "Communication_timeout_exception", "no answer", "", 0);
    CommunicationTimeoutException e = assertThrows(CommunicationTimeoutException.class,
        () -> ruvo_java_nativeJNI.Terminal_connect(terminal, null, tcp, null, VEXA));
    assertEquals("no answer", e.getMessage());
    assertTrue(SimTerminal.session(terminal).startsWith("connected=0"));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, tcp, null, VEXA);
    ruvo_java_nativeJNI.delete_ConnectionParameters(tcp);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void callsThatNeedADeviceFailOnAnUnconnectedTerminal() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    Map<String, Executable> calls = new LinkedHashMap<>();
    calls.put("send_command", () -> ruvo_java_nativeJNI.Terminal_sendCommand(terminal, null, new byte[] {1}));
    calls.put("get_serial_number", () -> ruvo_java_nativeJNI.Terminal_getSerialNumber(terminal, null));
    calls.put("get_reader_type", () -> ruvo_java_nativeJNI.Terminal_getReaderType(terminal, null));
    calls.put("get_database_count", () -> ruvo_java_nativeJNI.Terminal_getDatabaseCount(terminal, null));
    calls.put("get_descriptors", () -> ruvo_java_nativeJNI.Terminal_getDescriptors(terminal, null));
    calls.put("get_peripherals", () -> ruvo_java_nativeJNI.Terminal_getPeripherals(terminal, null));
    calls.put("get_descriptor_value", () -> ruvo_java_nativeJNI.Terminal_getDescriptorValue(terminal, null, "model"));
    for (Map.Entry<String, Executable> call : calls.entrySet()) {
      NotConnectedException e = assertThrows(NotConnectedException.class, call.getValue(), call.getKey());
      assertEquals("Terminal::" + call.getKey() + ": the terminal is not connected", e.getMessage());
    }
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void theDeviceOutlivesItsTerminalsAndTheRegistry() {
    long first = Devices.connected(VEXA);
    SimTerminal.setText(device, "bio_application_comment", "changed by the first".getBytes());
    ruvo_java_nativeJNI.delete_Terminal(first);
    long second = Devices.connected(VEXA);
    assertEquals("changed by the first", ruvo_java_nativeJNI.Terminal_getBioApplicationComment(second, null));
    SimTerminal.forgetDevice(device);
    // the connected terminal still holds its device; nobody reaches it any more
    assertEquals(Devices.SERIAL_NUMBER, ruvo_java_nativeJNI.Terminal_getSerialNumber(second, null));
    long tcp = Devices.tcp();
    assertThrows(ConnectionFailedException.class,
        () -> ruvo_java_nativeJNI.Terminal_connect(second, null, tcp, null, VEXA));
    assertEquals(Devices.SERIAL_NUMBER, ruvo_java_nativeJNI.Terminal_getSerialNumber(second, null));
    ruvo_java_nativeJNI.delete_ConnectionParameters(tcp);
    ruvo_java_nativeJNI.delete_Terminal(second);
  }

  // --- raw commands -------------------------------------------------------------------------------

  @Test
  void rawCommandsCarryTheirBitsBothWays() {
    long terminal = Devices.connected(VEXA);
    byte[][][] exchanges = {
        {{}, {}},
        {{1}, {1, 0}},
        {{2, -128, -1, 0, 127}, {2, 0, -128, -1, 0, 127}},
        {{3}, {3, 0, 'S', 'N', '-', '0', '0', '0', '7'}},
        {{4, 99}, {4, 0, 2}},
    };
    String[] recorded = {"", "01", "0280ff007f", "03", "0463"};
    for (int i = 0; i < exchanges.length; i++) {
      byte[] command = exchanges[i][0].clone();
      assertArrayEquals(exchanges[i][1], ruvo_java_nativeJNI.Terminal_sendCommand(terminal, null, command));
      assertArrayEquals(exchanges[i][0], command);
      assertEquals(recorded[i], Sim.lastArgument("Terminal::send_command"));
    }
    assertEquals(exchanges.length, Sim.callCount("Terminal::send_command"));
    CommandNotImplementedException e = assertThrows(CommandNotImplementedException.class,
        () -> ruvo_java_nativeJNI.Terminal_sendCommand(terminal, null, new byte[] {-16, 1}));
    assertEquals("command 0xf0 is not implemented", e.getMessage());
    assertEquals("send_command", e.getIdentifier());
    assertEquals(7, e.getErrorCode());
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }
}
