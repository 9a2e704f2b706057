package velkor.ruvo.examples;

import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.SimTerminal;

/**
 * A first program: connects to a terminal over TCP, reads its serial number and prints it.
 *
 * <p>The natives of {@code ruvo_java_nativeJNI} work on raw handles: a {@code long} that points at
 * a native object. The caller owns every handle a {@code new_*} native returns and frees it once,
 * with its {@code delete_*} native; a handle used after that, freed twice or made up crashes the
 * virtual machine. The {@code Object} argument after a handle may be null.
 *
 * <p>From the top of the source tree, after {@code scripts/build}:
 * <pre>
 * java -Djava.library.path=build/lib \
 *   -cp build/java/ruvo-java-api.jar:build/java/ruvo-java-tests.jar:build/java/ruvo-java-example.jar \
 *   velkor.ruvo.examples.ReadSerialNumber
 * </pre>
 */
public final class ReadSerialNumber {
  // The application protocol given to connect names the terminal family; a terminal refuses the
  // other family's protocol.
  static final int PROTOCOL_TOLM = 1;  // the older family
  static final int PROTOCOL_VEXA = 2;  // the newer family

  // A loopback address: the simulated terminal below is reached there, inside this process.
  static final String ADDRESS = "127.0.0.1";
  static final int TCP_PORT = 11010;

  private ReadSerialNumber() {
  }

  public static void main(String[] args) {
    // --- This example only: a simulated terminal to talk to -----------------------------------
    // Nothing answers at ADDRESS, so a plain connect fails with ConnectionFailedException. The
    // test-only jar (ruvo-java-tests.jar, whose SimTerminal loads the hooks library
    // ruvo-test-hooks) creates a simulated newer-family terminal in this process, reachable over
    // TCP at ADDRESS:TCP_PORT and reporting the serial number given here. With a real terminal,
    // leave this part and the test-only jar out and call readSerialNumber with its address.
    long device = SimTerminal.createDevice(SimTerminal.VEXA, "SN-0001", ADDRESS, TCP_PORT, 0, 0, null, null);
    try {
      System.out.println("Serial number: " + readSerialNumber(ADDRESS, TCP_PORT, PROTOCOL_VEXA));
    } finally {
      SimTerminal.forgetDevice(device);
    }
  }

  /** What a program for a real terminal keeps: connect, read, and free each handle. */
  static String readSerialNumber(String address, int port, int protocol) {
    long tcp = ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(address, port);
    try {
      long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
      try {
        // Terminal_connect takes ConnectionParameters: a TcpConnectionParameters handle is
        // converted to its base handle first (a native that takes the class itself needs none).
        long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(tcp);
        ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, protocol);
        return ruvo_java_nativeJNI.Terminal_getSerialNumber(terminal, null);
      } finally {
        // There is no separate disconnect: deleting the terminal ends its connection.
        ruvo_java_nativeJNI.delete_Terminal(terminal);
      }
    } finally {
      // Freed as what it was made as; the upcast handle is the same object, not a second one.
      ruvo_java_nativeJNI.delete_TcpConnectionParameters(tcp);
    }
  }
}
