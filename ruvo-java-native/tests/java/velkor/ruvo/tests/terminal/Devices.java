package velkor.ruvo.tests.terminal;

import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.SimTerminal;
import velkor.ruvo.testing.TlsMaterial;

/** One simulated device reachable every way, and terminals connected to it. */
final class Devices {
  static final String SERIAL_NUMBER = "SN-0007";
  static final String ADDRESS = "127.0.0.7";
  static final int TCP_PORT = 11010;
  static final int TLS_PORT = 11011;
  static final int FACTORY_TLS_PORT = 11012;
  static final String SERIAL_PORT = "COM7";
  static final String USB_SERIAL_NUMBER = "USB-0007";
  static final String PASSPHRASE = "wxyz";

  private Devices() {
  }

  /** Forgets every device and creates the one device of this family; returns its id. */
  static long fresh(int family) {
    SimTerminal.forgetAllDevices();
    long device = SimTerminal.createDevice(family, SERIAL_NUMBER, ADDRESS, TCP_PORT, TLS_PORT, FACTORY_TLS_PORT,
        SERIAL_PORT, USB_SERIAL_NUMBER);
    SimTerminal.setTls(device, true, PASSPHRASE, material());
    return device;
  }

  /** The device's TLS material: its bundle, the authority, and a client whose key opens with PASSPHRASE. */
  static TlsMaterial material() {
    return TlsMaterial.of(ADDRESS, PASSPHRASE);
  }

  /** TCP parameters of the device, as a ConnectionParameters handle. */
  static long tcp() {
    return ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
  }

  /** A new terminal connected over TCP with the family's protocol; the parameters are gone again. */
  static long connected(int family) {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = tcp();
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, family);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    return terminal;
  }
}
