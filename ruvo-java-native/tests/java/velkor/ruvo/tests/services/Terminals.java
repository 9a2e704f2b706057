package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.SimTerminal;

/** One simulated device reachable over TCP, and terminals connected to it. */
final class Terminals {
  static final String SERIAL_NUMBER = "SN-0042";
  static final String ADDRESS = "127.0.0.42";
  static final int TCP_PORT = 12010;
  static final int VEXA = SimTerminal.VEXA;
  static final int TOLM = SimTerminal.TOLM;

  private Terminals() {
  }

  /** Forgets every device and creates the one device of this family; returns its id. */
  static long fresh(int family) {
    SimTerminal.forgetAllDevices();
    return SimTerminal.createDevice(family, SERIAL_NUMBER, ADDRESS, TCP_PORT, 0, 0, null, null);
  }

  /** A new terminal connected over TCP with the family's protocol. */
  static long connected(int family) {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, family);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    return terminal;
  }

  /** Asserts that `call` raises a NullPointerException with exactly `text`. */
  static void expectNull(String text, Executable call) {
    NullPointerException e = assertThrows(NullPointerException.class, call);
    assertEquals(text, e.getMessage());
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

  /** The reports of a status set as "identifier=value", in order, then its global status. */
  static java.util.List<String> statuses(long set) {
    java.util.List<String> reports = new java.util.ArrayList<>();
    long iterator = ruvo_java_nativeJNI.StatusSet_iterator(set, null);
    while (ruvo_java_nativeJNI.StatusSetIterator_hasNext(iterator, null)) {
      long status = ruvo_java_nativeJNI.StatusSetIterator_next(iterator, null);
      reports.add(ruvo_java_nativeJNI.Status_getIdentifier(status, null) + "="
          + ruvo_java_nativeJNI.Status_getValue(status, null));
      ruvo_java_nativeJNI.delete_Status(status);
    }
    ruvo_java_nativeJNI.delete_StatusSetIterator(iterator);
    reports.add("global=" + ruvo_java_nativeJNI.StatusSet_getGlobalStatus(set, null));
    return reports;
  }
}
