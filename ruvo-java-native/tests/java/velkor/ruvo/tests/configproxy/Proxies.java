package velkor.ruvo.tests.configproxy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;

/** One simulated device, a terminal connected to it and its configuration service. */
final class Proxies {
  static final String ADDRESS = "127.0.0.77";
  static final int TCP_PORT = 12077;

  final long device;
  final long terminal;
  final long proxy;

  private Proxies(long device, long terminal, long proxy) {
    this.device = device;
    this.terminal = terminal;
    this.proxy = proxy;
  }

  /** Forgets every device, creates a newer-family one, connects a terminal and makes its proxy. */
  static Proxies fresh() {
    return fresh(SimTerminal.VEXA);
  }

  /** As fresh(), with a device of the family given (SimTerminal.TOLM or SimTerminal.VEXA). */
  static Proxies fresh(int family) {
    Sim.reset();
    SimTerminal.forgetAllDevices();
    long device = SimTerminal.createDevice(family, "SN-0077", ADDRESS, TCP_PORT, 0, 0, null, null);
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, family);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    return new Proxies(device, terminal, ruvo_java_nativeJNI.Terminal_createConfigProxy(terminal, null));
  }

  void close() {
    ruvo_java_nativeJNI.delete_ConfigProxy(proxy);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }

  /** Asserts that `call` raises a NullPointerException with exactly `text`. */
  static void expectNull(String text, Executable call) {
    Expect.nullPointer(text, call);
  }

  /** Arms a terminal error on `operation` and asserts `call` raises it, translated, with all three values. */
  static void expectTerminalFault(String operation, Executable call) {
    Expect.coreFault(operation, "Command_exception", velkor.ruvo.api.CommandException.class, call);
  }

  /** The device's refusal of a value: InvalidEntryException with its status. */
  static TerminalException expectRefusal(int status, Executable call) {
    TerminalException e = assertThrows(velkor.ruvo.api.InvalidEntryException.class, call);
    assertEquals(status, e.getErrorCode());
    return e;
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
