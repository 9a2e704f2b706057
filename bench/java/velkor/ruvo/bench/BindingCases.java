package velkor.ruvo.bench;

import java.nio.charset.StandardCharsets;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Floor;

/** The cases the benchmark measures, each with its floor. */
final class BindingCases {
  private BindingCases() {
  }

  static void addAll(CallOverhead bench, boolean quick) {
    final long status = ruvo_java_nativeJNI.new_Status__SWIG_1("0123456789abcdef0123456789abcdef", 3);
    final byte[] identifier = "0123456789abcdef0123456789abcdef".getBytes(StandardCharsets.UTF_8);

    bench.add("scalar: Status_getValue", () -> ruvo_java_nativeJNI.Status_getValue(status, null),
        () -> Floor.scalar(status, null));
    bench.add("construct+release: new_Status/delete_Status", () -> {
      long s = ruvo_java_nativeJNI.new_Status__SWIG_1("user", 0);
      ruvo_java_nativeJNI.delete_Status(s);
      return s;
    }, () -> {
      long s = Floor.construct("user", 0);
      Floor.release(s);
      return s;
    });
    bench.add("string result: Status_getIdentifier (32 B)",
        () -> ruvo_java_nativeJNI.Status_getIdentifier(status, null).length(),
        () -> Floor.string(status, null, identifier).length(), () -> ruvo_java_nativeJNI.delete_Status(status));
  }
}
