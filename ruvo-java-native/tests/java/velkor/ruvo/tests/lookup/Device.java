package velkor.ruvo.tests.lookup;

import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.SimTerminal;

/** One simulated device of a family and a terminal connected to it over TCP. */
final class Device {
  static final String ADDRESS = "192.0.2.77";
  static final int TCP_PORT = 12077;

  final long id;
  final long terminal;

  private Device(long id, long terminal) {
    this.id = id;
    this.terminal = terminal;
  }

  /** Forgets every device, creates one of `family` and connects a terminal to it. */
  static Device connected(int family) {
    SimTerminal.forgetAllDevices();
    long id = SimTerminal.createDevice(family, "SN-0077", ADDRESS, TCP_PORT, 0, 0, null, null);
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, family);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    return new Device(id, terminal);
  }

  static Device vexa() {
    return connected(SimTerminal.VEXA);
  }

  static Device tolm() {
    return connected(SimTerminal.TOLM);
  }

  void close() {
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }
}
