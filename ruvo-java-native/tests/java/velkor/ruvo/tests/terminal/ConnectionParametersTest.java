package velkor.ruvo.tests.terminal;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.LongFunction;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.CommunicationException;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;

/** Serial, TCP, TLS, factory-TLS and USB connection parameters. */
class ConnectionParametersTest {
  private static final byte[] BYTES = {0, 127, -128, -1};

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  interface Maker {
    long make(String address, int port);
  }

  /** Every kind with a TCP part, made from an address and a port, as a TcpConnectionParameters handle. */
  private static Map<String, Maker> tcpFamily() {
    Map<String, Maker> makers = new LinkedHashMap<>();
    makers.put("tcp", (a, p) -> ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(a, p));
    makers.put("tls with files", (a, p) -> ruvo_java_nativeJNI.SslConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(a, p, "pc.pem", "pass", "ca.pem")));
    makers.put("tls with data", (a, p) -> ruvo_java_nativeJNI.SslConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2(a, p, BYTES, "pass", BYTES)));
    makers.put("factory tls", (a, p) -> ruvo_java_nativeJNI.FactoryTlsConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_FactoryTlsConnectionParameters__SWIG_1(a, p)));
    return makers;
  }

  @ParameterizedTest
  @CsvSource({"443, 443", "0, 0", "65535, 65535", "65536, 0", "65537, 1", "70000, 4464", "-1, 65535",
      "-2147483648, 0"})
  void portsKeepTheirLow16Bits(int given, int expected) {
    for (Map.Entry<String, Maker> kind : tcpFamily().entrySet()) {
      long tcp = kind.getValue().make("192.0.2.1", given);
      assertEquals(expected, ruvo_java_nativeJNI.TcpConnectionParameters_getPort(tcp, null), kind.getKey());
      ruvo_java_nativeJNI.TcpConnectionParameters_setPortNumber(tcp, null, 1);
      ruvo_java_nativeJNI.TcpConnectionParameters_setPortNumber(tcp, null, given);
      assertEquals(expected, ruvo_java_nativeJNI.TcpConnectionParameters_getPort(tcp, null), kind.getKey());
      ruvo_java_nativeJNI.delete_TcpConnectionParameters(tcp);
    }
  }

  @Test
  void theTcpAccessorsReachTheAddressOfEveryKind() {
    for (Map.Entry<String, Maker> kind : tcpFamily().entrySet()) {
      long tcp = kind.getValue().make("192.0.2.1", 1);
      assertEquals("192.0.2.1", ruvo_java_nativeJNI.TcpConnectionParameters_getIpAddress(tcp, null), kind.getKey());
      ruvo_java_nativeJNI.TcpConnectionParameters_setIpAddress(tcp, null, "terminal.example");
      assertEquals("terminal.example", ruvo_java_nativeJNI.TcpConnectionParameters_getIpAddress(tcp, null));
      ruvo_java_nativeJNI.delete_TcpConnectionParameters(tcp);
    }
  }

  @ParameterizedTest
  @CsvSource({"8, 8", "0, 0", "-1, 4294967295", "4294967296, 0", "4294967304, 8", "2147483648, 2147483648"})
  void characterSizesKeepTheirLow32Bits(long given, long expected) {
    long serial = ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_2("COM1", 9600, 0, 0, given);
    assertEquals(expected, ruvo_java_nativeJNI.SerialConnectionParameters_getCharacterSize(serial, null));
    ruvo_java_nativeJNI.SerialConnectionParameters_setCharacterSize(serial, null, 7);
    ruvo_java_nativeJNI.SerialConnectionParameters_setCharacterSize(serial, null, given);
    assertEquals(expected, ruvo_java_nativeJNI.SerialConnectionParameters_getCharacterSize(serial, null));
    ruvo_java_nativeJNI.delete_SerialConnectionParameters(serial);
  }

  @ParameterizedTest
  @CsvSource({"115200, 2, 1", "-7, 12345, -1", "2147483647, -2147483648, 0"})
  void lineSettingsPassUnchanged(int baudRate, int parity, int stopBits) {
    long serial = ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_2("COM2", baudRate, parity, stopBits, 8);
    assertEquals(baudRate, ruvo_java_nativeJNI.SerialConnectionParameters_getBaudRate(serial, null));
    assertEquals(parity, ruvo_java_nativeJNI.SerialConnectionParameters_getParity(serial, null));
    assertEquals(stopBits, ruvo_java_nativeJNI.SerialConnectionParameters_getStopBits(serial, null));
    long other = ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_0();
    ruvo_java_nativeJNI.SerialConnectionParameters_setBaudRate(other, null, baudRate);
    ruvo_java_nativeJNI.SerialConnectionParameters_setParity(other, null, parity);
    ruvo_java_nativeJNI.SerialConnectionParameters_setStopBits(other, null, stopBits);
    assertEquals(baudRate, ruvo_java_nativeJNI.SerialConnectionParameters_getBaudRate(other, null));
    assertEquals(parity, ruvo_java_nativeJNI.SerialConnectionParameters_getParity(other, null));
    assertEquals(stopBits, ruvo_java_nativeJNI.SerialConnectionParameters_getStopBits(other, null));
    for (long p : new long[] {serial, other}) {
      ruvo_java_nativeJNI.delete_SerialConnectionParameters(p);
    }
  }

  /** A text setting: its setter and getter on a handle of its own class. */
  record Text(String name, long handle, Setter set, LongFunction<String> get) {
  }

  interface Setter {
    void set(long handle, String value);
  }

  private static List<Text> textSettings() {
    long serial = ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_1("COM1");
    long tcp = ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_0();
    long ssl = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_0();
    long usb = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0();
    return List.of(
        new Text("serial port", serial, (h, v) -> ruvo_java_nativeJNI.SerialConnectionParameters_setPortIdentifier(h, null, v),
            h -> ruvo_java_nativeJNI.SerialConnectionParameters_getPort(h, null)),
        new Text("tcp address", tcp, (h, v) -> ruvo_java_nativeJNI.TcpConnectionParameters_setIpAddress(h, null, v),
            h -> ruvo_java_nativeJNI.TcpConnectionParameters_getIpAddress(h, null)),
        new Text("client certificate path", ssl,
            (h, v) -> ruvo_java_nativeJNI.SslConnectionParameters_setClientCertPath(h, null, v),
            h -> ruvo_java_nativeJNI.SslConnectionParameters_getClientCertPath(h, null)),
        new Text("client certificate passphrase", ssl,
            (h, v) -> ruvo_java_nativeJNI.SslConnectionParameters_setClientCertPassphrase(h, null, v),
            h -> ruvo_java_nativeJNI.SslConnectionParameters_getClientCertPassphrase(h, null)),
        new Text("terminal CA path", ssl,
            (h, v) -> ruvo_java_nativeJNI.SslConnectionParameters_setTerminalCaPath(h, null, v),
            h -> ruvo_java_nativeJNI.SslConnectionParameters_getTerminalCaPath(h, null)),
        new Text("usb serial number", usb,
            (h, v) -> ruvo_java_nativeJNI.UsbConnectionParameters_setSerialNumber(h, null, v),
            h -> ruvo_java_nativeJNI.UsbConnectionParameters_getSerialNumber(h, null)));
  }

  private static void deleteAll(List<Text> settings) {
    settings.stream().mapToLong(Text::handle).distinct().forEach(ruvo_java_nativeJNI::delete_ConnectionParameters);
  }

  @Test
  void textsRoundTripUnchanged() {
    List<Text> settings = textSettings();
    for (Text t : settings) {
      for (String value : new String[] {"", "192.0.2.1", "/certs/h\u00e9 ll\u00f6.pem", "a\u0000b", "\uD83D\uDE00"}) {
        t.set().set(t.handle(), value);
        String first = t.get().apply(t.handle());
        assertEquals(value, first, t.name());
        assertNotSame(first, t.get().apply(t.handle()), t.name());
      }
    }
    deleteAll(settings);
  }

  @Test
  void aNullTextLeavesTheSettingAsItWas() {
    List<Text> settings = textSettings();
    for (Text t : settings) {
      t.set().set(t.handle(), "before");
      NullPointerException e = assertThrows(NullPointerException.class, () -> t.set().set(t.handle(), null));
      assertEquals("null string", e.getMessage());
      assertEquals("before", t.get().apply(t.handle()), t.name());
    }
    assertEquals(1, Sim.callCount("Ssl_connection_parameters::set_client_cert_passphrase"));
    assertEquals(1, Sim.callCount("Usb_connection_parameters::set_serial_number"));
    deleteAll(settings);
  }

  private static final String[] CONSTRUCTORS = {"Serial_connection_parameters", "Tcp_connection_parameters",
      "Ssl_connection_parameters", "Factory_tls_connection_parameters", "Usb_connection_parameters"};

  @Test
  void constructorsRefuseNullTextsBeforeAnyCoreCall() {
    Map<String, Executable> calls = new LinkedHashMap<>();
    calls.put("serial port", () -> ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_1(null));
    calls.put("serial full", () -> ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_2(null, 9600, 0, 0, 8));
    calls.put("tcp", () -> ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(null, 1));
    calls.put("tls address", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1(null, 1, "c", "p", "a"));
    calls.put("tls path", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1("h", 1, null, "p", "a"));
    calls.put("tls passphrase", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1("h", 1, "c", null, "a"));
    calls.put("tls CA path", () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1("h", 1, "c", "p", null));
    calls.put("tls path and passphrase",
        () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_1("h", 1, null, null, "a"));
    calls.put("tls data passphrase",
        () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2("h", 1, BYTES, null, BYTES));
    calls.put("usb", () -> ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_1(null));
    calls.put("factory tls", () -> ruvo_java_nativeJNI.new_FactoryTlsConnectionParameters__SWIG_1(null, 443));
    long live = Sim.liveCount("Connection_parameters");
    for (Map.Entry<String, Executable> call : calls.entrySet()) {
      NullPointerException e = assertThrows(NullPointerException.class, call.getValue(), call.getKey());
      assertEquals("null string", e.getMessage(), call.getKey());
    }
    assertEquals(live, Sim.liveCount("Connection_parameters"));
    for (String c : CONSTRUCTORS) {
      assertEquals(0, Sim.callCount(c + "::" + c), c);
    }
  }

  @ParameterizedTest
  @CsvSource(nullValues = "null", value = {
      "null, null, null, null, null string",  // the address decides; the arrays after it are not read
      "h, null, null, null, null array",      // the certificate data comes before the passphrase
      "h, data, null, null, null string",
      "h, data, p, null, null array"})
  void theFirstNullArgumentDecides(String address, String certData, String passphrase, String caData,
      String expected) {
    byte[] cert = certData == null ? null : BYTES;
    byte[] ca = caData == null ? null : BYTES;
    NullPointerException e = assertThrows(NullPointerException.class,
        () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2(address, 1, cert, passphrase, ca));
    assertEquals(expected, e.getMessage());
    assertEquals(0, Sim.callCount("Ssl_connection_parameters::Ssl_connection_parameters"));
  }

  @Test
  void certificateBytesKeepTheirBitsAndAreCopied() {
    byte[] cert = BYTES.clone();
    byte[] ca = {9};
    long ssl = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2("h", 443, cert, "p", ca);
    cert[0] = 55;
    assertArrayEquals(BYTES, ruvo_java_nativeJNI.SslConnectionParameters_getClientCertData(ssl, null));
    assertArrayEquals(new byte[] {9}, ruvo_java_nativeJNI.SslConnectionParameters_getTerminalCaData(ssl, null));
    assertEquals("p", ruvo_java_nativeJNI.SslConnectionParameters_getClientCertPassphrase(ssl, null));

    for (byte[] value : new byte[][] {{}, BYTES, new byte[100_000]}) {
      byte[] given = value.clone();
      ruvo_java_nativeJNI.SslConnectionParameters_setClientCertData(ssl, null, given);
      ruvo_java_nativeJNI.SslConnectionParameters_setTerminalCaData(ssl, null, given);
      if (given.length > 0) {
        given[0] = 42;
      }
      byte[] read = ruvo_java_nativeJNI.SslConnectionParameters_getClientCertData(ssl, null);
      assertArrayEquals(value, read);
      read = ruvo_java_nativeJNI.SslConnectionParameters_getTerminalCaData(ssl, null);
      assertArrayEquals(value, read);
      if (read.length > 0) {
        read[0] = 43;
      }
      assertArrayEquals(value, ruvo_java_nativeJNI.SslConnectionParameters_getTerminalCaData(ssl, null));
    }
    ruvo_java_nativeJNI.delete_SslConnectionParameters(ssl);
  }

  @Test
  void defaultsAreEmptyTexts() {
    long tcp = ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_0();
    long ssl = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_0();
    long factory = ruvo_java_nativeJNI.new_FactoryTlsConnectionParameters__SWIG_0();
    long usb = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0();
    assertEquals("", ruvo_java_nativeJNI.TcpConnectionParameters_getIpAddress(tcp, null));
    assertEquals("", ruvo_java_nativeJNI.SslConnectionParameters_getClientCertPath(ssl, null));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.SslConnectionParameters_getClientCertData(ssl, null));
    assertEquals("", ruvo_java_nativeJNI.TcpConnectionParameters_getIpAddress(
        ruvo_java_nativeJNI.FactoryTlsConnectionParameters_SWIGUpcast(factory), null));
    assertEquals("", ruvo_java_nativeJNI.UsbConnectionParameters_getSerialNumber(usb, null));
    for (long p : new long[] {tcp, ssl, factory, usb}) {
      ruvo_java_nativeJNI.delete_ConnectionParameters(p);
    }
  }

  @Test
  void upcastsGiveTheSameHandle() {
    long serial = ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_0();
    long tcp = ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_0();
    long ssl = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_0();
    long factory = ruvo_java_nativeJNI.new_FactoryTlsConnectionParameters__SWIG_0();
    long usb = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0();
    assertEquals(serial, ruvo_java_nativeJNI.SerialConnectionParameters_SWIGUpcast(serial));
    assertEquals(tcp, ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(tcp));
    assertEquals(ssl, ruvo_java_nativeJNI.SslConnectionParameters_SWIGUpcast(ssl));
    assertEquals(factory, ruvo_java_nativeJNI.FactoryTlsConnectionParameters_SWIGUpcast(factory));
    assertEquals(usb, ruvo_java_nativeJNI.UsbConnectionParameters_SWIGUpcast(usb));
    assertEquals(0, ruvo_java_nativeJNI.SerialConnectionParameters_SWIGUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.SslConnectionParameters_SWIGUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.FactoryTlsConnectionParameters_SWIGUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.UsbConnectionParameters_SWIGUpcast(0));
    assertNotEquals(tcp, ssl);
    for (long p : new long[] {serial, tcp, ssl, factory, usb}) {
      ruvo_java_nativeJNI.delete_ConnectionParameters(p);
    }
  }

  @Test
  void everyDeleteFreesWholeObjectsOfAnyKindAndZeroDoesNothing() {
    Map<String, Long> live = new LinkedHashMap<>();
    for (String c : CONSTRUCTORS) {
      live.put(c, Sim.liveCount(c));
    }
    long base = Sim.liveCount("Connection_parameters");
    // each kind freed through the base delete, through its own and through its TCP base
    ruvo_java_nativeJNI.delete_ConnectionParameters(ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_0());
    ruvo_java_nativeJNI.delete_ConnectionParameters(ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_0());
    ruvo_java_nativeJNI.delete_ConnectionParameters(ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0());
    ruvo_java_nativeJNI.delete_TcpConnectionParameters(ruvo_java_nativeJNI.new_FactoryTlsConnectionParameters__SWIG_0());
    ruvo_java_nativeJNI.delete_TcpConnectionParameters(ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2(
        "h", 1, BYTES, "p", BYTES));
    ruvo_java_nativeJNI.delete_SerialConnectionParameters(ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_0());
    ruvo_java_nativeJNI.delete_TcpConnectionParameters(ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_0());
    ruvo_java_nativeJNI.delete_SslConnectionParameters(ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_0());
    ruvo_java_nativeJNI.delete_FactoryTlsConnectionParameters(
        ruvo_java_nativeJNI.new_FactoryTlsConnectionParameters__SWIG_0());
    ruvo_java_nativeJNI.delete_UsbConnectionParameters(ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_1("x"));
    ruvo_java_nativeJNI.delete_ConnectionParameters(0);
    ruvo_java_nativeJNI.delete_SerialConnectionParameters(0);
    ruvo_java_nativeJNI.delete_TcpConnectionParameters(0);
    ruvo_java_nativeJNI.delete_SslConnectionParameters(0);
    ruvo_java_nativeJNI.delete_FactoryTlsConnectionParameters(0);
    ruvo_java_nativeJNI.delete_UsbConnectionParameters(0);
    assertEquals(base, Sim.liveCount("Connection_parameters"));
    for (String c : CONSTRUCTORS) {
      assertEquals(live.get(c), Sim.liveCount(c), c);
    }
  }

  @Test
  void coreFailuresAreTranslatedAndLeaveNothingBehind() {
    long base = Sim.liveCount("Connection_parameters");
    Map<String, Executable> constructors = new LinkedHashMap<>();
    constructors.put("Serial_connection_parameters",
        () -> ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_2("COM1", 1, 1, 1, 1));
    constructors.put("Tcp_connection_parameters", () -> ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1("h", 1));
    constructors.put("Ssl_connection_parameters",
        () -> ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2("h", 1, BYTES, "p", BYTES));
    constructors.put("Factory_tls_connection_parameters",
        () -> ruvo_java_nativeJNI.new_FactoryTlsConnectionParameters__SWIG_0());
    constructors.put("Usb_connection_parameters", () -> ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_1("s"));
    for (Map.Entry<String, Executable> c : constructors.entrySet()) {
      Sim.armFault(c.getKey() + "::" + c.getKey(), "Database_exception", "full", "db", 3);
      DatabaseException e = assertThrows(DatabaseException.class, c.getValue(), c.getKey());
      assertEquals("full", e.getMessage());
      assertEquals(base, Sim.liveCount("Connection_parameters"), c.getKey());
    }

    long serial = ruvo_java_nativeJNI.new_SerialConnectionParameters__SWIG_0();
    long ssl = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_0();
    long usb = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0();
    Map<String, Executable> accessors = new LinkedHashMap<>();
    accessors.put("Serial_connection_parameters::get_port",
        () -> ruvo_java_nativeJNI.SerialConnectionParameters_getPort(serial, null));
    accessors.put("Serial_connection_parameters::get_character_size",
        () -> ruvo_java_nativeJNI.SerialConnectionParameters_getCharacterSize(serial, null));
    accessors.put("Serial_connection_parameters::set_parity",
        () -> ruvo_java_nativeJNI.SerialConnectionParameters_setParity(serial, null, 1));
    accessors.put("Tcp_connection_parameters::get_ip_address",
        () -> ruvo_java_nativeJNI.TcpConnectionParameters_getIpAddress(ssl, null));
    accessors.put("Tcp_connection_parameters::get_port",
        () -> ruvo_java_nativeJNI.TcpConnectionParameters_getPort(ssl, null));
    accessors.put("Ssl_connection_parameters::get_client_cert_passphrase",
        () -> ruvo_java_nativeJNI.SslConnectionParameters_getClientCertPassphrase(ssl, null));
    accessors.put("Ssl_connection_parameters::get_terminal_ca_data",
        () -> ruvo_java_nativeJNI.SslConnectionParameters_getTerminalCaData(ssl, null));
    accessors.put("Ssl_connection_parameters::set_client_cert_data",
        () -> ruvo_java_nativeJNI.SslConnectionParameters_setClientCertData(ssl, null, BYTES));
    accessors.put("Usb_connection_parameters::enumerate",
        () -> ruvo_java_nativeJNI.UsbConnectionParameters_enumerate(usb, null));
    accessors.put("Usb_connection_parameters::set_usb_event_handler",
        () -> ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(usb, null, 0, null));
    for (Map.Entry<String, Executable> a : accessors.entrySet()) {
      Sim.armFault(a.getKey(), "Terminal_exception", "lost " + a.getKey(), "t-1", 9);
      TerminalException e = assertThrows(TerminalException.class, a.getValue(), a.getKey());
      assertEquals("lost " + a.getKey(), e.getMessage());
      assertEquals("t-1", e.getIdentifier());
      assertEquals(9, e.getErrorCode());
    }
    Sim.armFault("Usb_connection_parameters::get_serial_number", "Communication_exception", "usb gone", "", 0);
    assertThrows(CommunicationException.class, () -> ruvo_java_nativeJNI.UsbConnectionParameters_getSerialNumber(usb, null));
    Sim.armFault("Serial_connection_parameters::set_port_identifier", "std::runtime_error", "broken", "", 0);
    RuntimeException r = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.SerialConnectionParameters_setPortIdentifier(serial, null, "COM9"));
    assertEquals("broken", r.getMessage());
    Sim.armFault("Tcp_connection_parameters::set_port_number", "Argument_exception", "bad port", "", 0);
    assertThrows(ArgumentException.class, () -> ruvo_java_nativeJNI.TcpConnectionParameters_setPortNumber(ssl, null, 5));
    for (long p : new long[] {serial, ssl, usb}) {
      ruvo_java_nativeJNI.delete_ConnectionParameters(p);
    }
  }

  @Test
  void enumerationListsTheSimulatedUsbDevicesInOrder() {
    long usb = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0();
    SimTerminal.forgetAllDevices();
    assertArrayEquals(new String[0], ruvo_java_nativeJNI.UsbConnectionParameters_enumerate(usb, null));
    SimTerminal.createDevice(SimTerminal.VEXA, "2", "127.0.0.2", 11010, 0, 0, null, "USB-B");
    SimTerminal.createDevice(SimTerminal.TOLM, "1", null, 0, 0, 0, "COM1", "USB-A");
    SimTerminal.createDevice(SimTerminal.TOLM, "3", "127.0.0.3", 11010, 0, 0, null, null);
    String[] first = ruvo_java_nativeJNI.UsbConnectionParameters_enumerate(usb, null);
    assertArrayEquals(new String[] {"USB-A", "USB-B"}, first);
    assertNotSame(first, ruvo_java_nativeJNI.UsbConnectionParameters_enumerate(usb, null));
    SimTerminal.forgetAllDevices();
    ruvo_java_nativeJNI.delete_UsbConnectionParameters(usb);
  }
}
