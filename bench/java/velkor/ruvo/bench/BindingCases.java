package velkor.ruvo.bench;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.Random;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Floor;
import velkor.ruvo.testing.SimTerminal;

/** The cases the benchmark measures, each with its floor. */
final class BindingCases {
  static final double GOAL = 1.5;
  static final int[] COUNTS = {1_000, 10_000, 100_000};

  private static final String ADDRESS = "127.0.0.101";
  private static final int TCP_PORT = 12010;

  private BindingCases() {
  }

  static void addAll(CallOverhead bench) {
    scalars(bench);
    construction(bench);
    stringResult(bench);
    byteArrays(bench);
    for (int count : COUNTS) {
      descriptors(bench, count);
    }
    JobCodeCases.addAll(bench, COUNTS);
  }

  /** The binding and its floor must give the same result, or the case would compare unlike work. */
  static void same(String what, Object binding, Object floor) {
    if (!Arrays.deepEquals(new Object[] {binding}, new Object[] {floor})) {
      throw new IllegalStateException(what + ": the binding and its floor disagree");
    }
  }

  private static void scalars(CallOverhead bench) {
    final long status = ruvo_java_nativeJNI.new_Status__SWIG_1("scalar", 3);
    bench.add("scalar: Status_getValue", () -> ruvo_java_nativeJNI.Status_getValue(status, null),
        () -> Floor.scalar(status, null), () -> Floor.coreValue(status, null), GOAL,
        () -> ruvo_java_nativeJNI.delete_Status(status));
    final long tcp = ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT);
    bench.add("scalar: TcpConnectionParameters_getPort",
        () -> ruvo_java_nativeJNI.TcpConnectionParameters_getPort(tcp, null), () -> Floor.scalar(tcp, null),
        () -> Floor.corePort(tcp, null), GOAL, () -> ruvo_java_nativeJNI.delete_TcpConnectionParameters(tcp));
  }

  private static void construction(CallOverhead bench) {
    bench.add("construct+release: new_Status/delete_Status", () -> {
      long s = ruvo_java_nativeJNI.new_Status__SWIG_1("user", 0);
      ruvo_java_nativeJNI.delete_Status(s);
      return s;
    }, () -> {
      long s = Floor.construct("user", 0);
      Floor.release(s);
      return s;
    }, () -> {
      long s = Floor.coreConstruct("user", 0);
      Floor.coreRelease(s);
      return s;
    }, 0, () -> { });
  }

  private static void stringResult(CallOverhead bench) {
    final String identifier = "0123456789abcdef0123456789abcdef";
    final long status = ruvo_java_nativeJNI.new_Status__SWIG_1(identifier, 3);
    final long texts = Floor.newTexts(new byte[][] {identifier.getBytes(StandardCharsets.UTF_8)});
    same("identifier", ruvo_java_nativeJNI.Status_getIdentifier(status, null), Floor.string(texts, null));
    same("identifier", Floor.coreIdentifier(status, null), Floor.string(texts, null));
    bench.add("string result: Status_getIdentifier (32 B)",
        () -> ruvo_java_nativeJNI.Status_getIdentifier(status, null).length(),
        () -> Floor.string(texts, null).length(), () -> Floor.coreIdentifier(status, null).length(), 0, () -> {
          ruvo_java_nativeJNI.delete_Status(status);
          Floor.deleteTexts(texts);
        });
  }

  private static void byteArrays(CallOverhead bench) {
    for (int size : new int[] {1 << 10, 1 << 20}) {
      final byte[] data = new byte[size];
      new Random(size).nextBytes(data);
      final long ssl = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_0();
      final long buffer = Floor.newBuffer();
      final long direct = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_0();
      ruvo_java_nativeJNI.SslConnectionParameters_setClientCertData(ssl, null, data);
      Floor.putBytes(buffer, null, data);
      Floor.corePutCertData(direct, null, data);
      same("bytes", ruvo_java_nativeJNI.SslConnectionParameters_getClientCertData(ssl, null), data);
      same("bytes", Floor.getBytes(buffer, null), data);
      same("bytes", Floor.coreGetCertData(direct, null), data);
      bench.add(String.format("bytes set+get: SslConnectionParameters (%s)", size < 1 << 20 ? "1 KiB" : "1 MiB"),
          () -> {
            ruvo_java_nativeJNI.SslConnectionParameters_setClientCertData(ssl, null, data);
            return ruvo_java_nativeJNI.SslConnectionParameters_getClientCertData(ssl, null).length;
          }, () -> {
            Floor.putBytes(buffer, null, data);
            return Floor.getBytes(buffer, null).length;
          }, () -> {
            Floor.corePutCertData(direct, null, data);
            return Floor.coreGetCertData(direct, null).length;
          }, size < 1 << 20 ? 0 : GOAL, () -> {
            ruvo_java_nativeJNI.delete_SslConnectionParameters(ssl);
            ruvo_java_nativeJNI.delete_SslConnectionParameters(direct);
            Floor.deleteBuffer(buffer);
          });
    }
  }

  /** A terminal connected to a new simulated device that lists `count` descriptors. */
  private static void descriptors(CallOverhead bench, int count) {
    byte[][] names = new byte[count][];
    byte[][] values = new byte[count][];
    for (int i = 0; i < count; i++) {
      names[i] = String.format("descriptor.%05d", i).getBytes(StandardCharsets.UTF_8);
      values[i] = new byte[] {'1'};
    }
    final long terminal = connectedTerminal(names, values);
    final long texts = Floor.newTexts(names);
    same("descriptors", ruvo_java_nativeJNI.Terminal_getDescriptors(terminal, null), Floor.strings(texts, null));
    same("descriptors", Floor.coreDescriptors(terminal, null), Floor.strings(texts, null));
    bench.add(String.format("String[]: Terminal_getDescriptors (%,d)", count),
        () -> ruvo_java_nativeJNI.Terminal_getDescriptors(terminal, null), () -> Floor.strings(texts, null),
        () -> Floor.coreDescriptors(terminal, null), result -> CallOverhead.consume(result.length), GOAL,
        "Terminal_getDescriptors", count, () -> {
          ruvo_java_nativeJNI.delete_Terminal(terminal);
          Floor.deleteTexts(texts);
          SimTerminal.forgetAllDevices();
        });
  }

  /** A new terminal connected over TCP to a new device of the newer family with these descriptors. */
  static long connectedTerminal(byte[][] descriptorNames, byte[][] descriptorValues) {
    SimTerminal.forgetAllDevices();
    long device = SimTerminal.createDevice(SimTerminal.VEXA, "SN-BENCH", ADDRESS, TCP_PORT, 0, 0, null, null);
    SimTerminal.setDescriptors(device, descriptorNames, descriptorValues);
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long tcp = ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT);
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(tcp);
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, SimTerminal.VEXA);
    ruvo_java_nativeJNI.delete_TcpConnectionParameters(tcp);
    return terminal;
  }
}
