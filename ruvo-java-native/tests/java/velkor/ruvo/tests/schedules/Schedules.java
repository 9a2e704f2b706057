package velkor.ruvo.tests.schedules;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.ArrayList;
import java.util.List;
import velkor.ruvo.api.TimeRange;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;

/** One simulated device, a terminal connected to it and its schedule manager. */
final class Schedules {
  static final String ADDRESS = "127.0.0.36";
  static final int TCP_PORT = 12036;
  static final long MAX_UINT = 4294967295L;

  final long device;
  final long terminal;
  final long manager;

  private Schedules(long device, long terminal, long manager) {
    this.device = device;
    this.terminal = terminal;
    this.manager = manager;
  }

  /** Forgets every device, creates one, connects a terminal and makes its schedule manager. */
  static Schedules fresh() {
    Sim.reset();
    SimTerminal.forgetAllDevices();
    long device = SimTerminal.createDevice(SimTerminal.VEXA, "SN-0036", ADDRESS, TCP_PORT, 0, 0, null, null);
    long terminal = connectedTerminal();
    return new Schedules(device, terminal, ruvo_java_nativeJNI.Terminal_createScheduleManager(terminal, null));
  }

  static long connectedTerminal() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, SimTerminal.VEXA);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    return terminal;
  }

  void close() {
    ruvo_java_nativeJNI.delete_ScheduleManager(manager);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }

  /** A list of time ranges from "start-end" texts. */
  static ArrayList<TimeRange> ranges(String... texts) {
    ArrayList<TimeRange> list = new ArrayList<>();
    for (String text : texts) {
      String[] parts = text.split("-", -1);
      list.add(new TimeRange(parts[0], parts[1]));
    }
    return list;
  }

  /** "start-end" texts of a list of time ranges, in order. */
  static List<String> texts(Object list) {
    assertEquals(ArrayList.class, list.getClass());
    List<String> texts = new ArrayList<>();
    for (Object element : (ArrayList<?>) list) {
      TimeRange range = (TimeRange) element;
      texts.add(range.getStartTime() + "-" + range.getEndTime());
    }
    return texts;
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
