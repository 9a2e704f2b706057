package velkor.ruvo.tests.logproxies;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;

/** One simulated device of a family, a terminal connected to it and its log service. */
final class Logs {
  static final String ADDRESS = "127.0.0.33";
  static final int TCP_PORT = 12033;
  static final int READ = 1;
  static final int UNREAD = 2;

  final long device;
  final long terminal;
  final long proxy;

  private Logs(long device, long terminal, long proxy) {
    this.device = device;
    this.terminal = terminal;
    this.proxy = proxy;
  }

  /** Forgets every device, creates one of `family`, connects a terminal and makes its log proxy. */
  static Logs fresh(int family) {
    Sim.reset();
    SimTerminal.forgetAllDevices();
    long device = SimTerminal.createDevice(family, "SN-0033", ADDRESS, TCP_PORT, 0, 0, null, null);
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, family);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    return new Logs(device, terminal, ruvo_java_nativeJNI.Terminal_createLogProxy(terminal, null));
  }

  void close() {
    ruvo_java_nativeJNI.delete_LogProxy(proxy);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }

  /** The lines a criteria selects, each as "user;date", freeing the interpreter. */
  List<String> lines(long criteria) {
    long interpreter = ruvo_java_nativeJNI.LogProxy_retrieveLogs(proxy, null, criteria, null, new String[0]);
    try {
      List<String> lines = new ArrayList<>();
      for (Object raw : ruvo_java_nativeJNI.LogInterpreter_getLogAsRawBinary(interpreter, null)) {
        String line = new String((byte[]) raw, StandardCharsets.ISO_8859_1);
        lines.add(line.substring(0, line.lastIndexOf(';')));
      }
      return lines;
    } finally {
      ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
    }
  }

  /** Every line of the log. */
  List<String> allLines() {
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    try {
      return lines(criteria);
    } finally {
      ruvo_java_nativeJNI.delete_Criteria(criteria);
    }
  }

  /** A new Criteria selecting by read status. */
  static long byReadStatus(int status) {
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    ruvo_java_nativeJNI.Criteria_setReadStatus(criteria, null, status);
    return criteria;
  }
}
