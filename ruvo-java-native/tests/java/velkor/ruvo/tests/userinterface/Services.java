package velkor.ruvo.tests.userinterface;

import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;

/** One simulated device, a terminal connected to it, and its user interface and external links. */
final class Services {
  static final String ADDRESS = "127.0.0.39";
  static final int TCP_PORT = 12039;

  final long device;
  final long terminal;
  final long ui;
  final long links;

  private Services(long device, long terminal) {
    this.device = device;
    this.terminal = terminal;
    this.ui = ruvo_java_nativeJNI.Terminal_createUserInterface(terminal, null);
    this.links = ruvo_java_nativeJNI.Terminal_createExternalLinks(terminal, null);
  }

  /** Forgets every device, creates one, connects a terminal and makes both services. */
  static Services fresh() {
    Sim.reset();
    SimTerminal.forgetAllDevices();
    long device = SimTerminal.createDevice(SimTerminal.VEXA, "SN-0039", ADDRESS, TCP_PORT, 0, 0, null, null);
    return new Services(device, connected());
  }

  /** A new terminal connected to the device. */
  static long connected() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, SimTerminal.VEXA);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    return terminal;
  }

  void close() {
    ruvo_java_nativeJNI.delete_UserInterface(ui);
    ruvo_java_nativeJNI.delete_ExternalLinks(links);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }

  /** The bytes of an ASCII text. */
  static byte[] bytes(String ascii) {
    return ascii.getBytes(java.nio.charset.StandardCharsets.US_ASCII);
  }

  /** The bytes the virtual machine hands native code for a string (modified UTF-8). */
  static byte[] modifiedUtf8(String text) {
    java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
    try {
      new java.io.DataOutputStream(out).writeUTF(text);
    } catch (java.io.IOException e) {
      throw new AssertionError(e);
    }
    byte[] framed = out.toByteArray();
    return java.util.Arrays.copyOfRange(framed, 2, framed.length);
  }
}
