package velkor.ruvo.tests.lookup;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.nio.charset.StandardCharsets;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.SimLogEntries;
import velkor.ruvo.testing.SimTerminal;

/** The log natives that build Java proxies of the class of a core object. */
final class LogCalls {
  /** The entry kinds, in the order of the Java classes below. */
  static final String[] ENTRY_CLASSES = {"TolmAuthenticationLogEntry", "TolmBioEventsLogEntry",
      "TolmIdentificationLogEntry", "VexaTransactionLogEntry"};

  private LogCalls() {
  }

  private static byte[][] texts(String... texts) {
    byte[][] bytes = new byte[texts.length][];
    for (int i = 0; i < texts.length; i++) {
      bytes[i] = texts[i].getBytes(StandardCharsets.UTF_8);
    }
    return bytes;
  }

  /** A LogEntry holder of the kind of ENTRY_CLASSES[kind]. */
  private static long entry(int kind) {
    switch (kind) {
      case 0:
        return SimLogEntries.authenticationEntry(0, texts("2024-01-02 10:00:00", "1"),
            new long[] {1, 1, 60, 5, 3000, 2, 0, 1, 17, 3});
      case 1:
        return SimLogEntries.bioEventsEntry(1, texts("admin", "2024-01-02 11:00:00", "2"), new long[] {1, 2, 3});
      case 2:
        return SimLogEntries.identificationEntry(2, texts("2024-01-02 12:00:00", "main", "3"),
            new long[] {1, 2, 0, 5, 1, 4, 0, 2});
      default:
        return SimLogEntries.transactionEntry();
    }
  }

  /** The next entry of an iterator over one entry of ENTRY_CLASSES[kind]. */
  static Scenario next(int kind) {
    Scenario.State s = new Scenario.State();
    return new Scenario("LogIterator_next", "Log_iterator::next", false)
        .label("of a " + ENTRY_CLASSES[kind])
        .arrange(() -> {
          s.a = entry(kind);
          s.b = SimLogEntries.newInterpreter(new long[] {s.a}, new byte[0][]);
          s.c = ruvo_java_nativeJNI.LogInterpreter_iterator(s.b, null);
        })
        .call(() -> ruvo_java_nativeJNI.LogIterator_next(s.c, null))
        .check(result -> assertEquals(Api.PACKAGE + ENTRY_CLASSES[kind], result.getClass().getName()))
        .release(Api::delete)
        .close(() -> {
          ruvo_java_nativeJNI.delete_LogIterator(s.c);
          ruvo_java_nativeJNI.delete_LogInterpreter(s.b);
          ruvo_java_nativeJNI.delete_LogEntry(s.a);
        });
  }

  /** The log description of a terminal of the family. */
  static Scenario information(int family) {
    Scenario.State s = new Scenario.State();
    boolean older = family == SimTerminal.TOLM;
    return new Scenario("LogProxy_retrieveLogInformation", "Log_proxy::retrieve_log_information", false)
        .label(older ? "of an older terminal" : "of a newer terminal")
        .arrange(() -> {
          s.device = Device.connected(family);
          s.a = ruvo_java_nativeJNI.Terminal_createLogProxy(s.device.terminal, null);
          s.b = ruvo_java_nativeJNI.new_Criteria();
        })
        .call(() -> ruvo_java_nativeJNI.LogProxy_retrieveLogInformation(s.a, null, s.b, null))
        .check(result -> assertEquals(Api.PACKAGE + (older ? "TolmLogInformation" : "VexaLogInformation"),
            result.getClass().getName()))
        .release(Api::delete)
        .close(() -> {
          ruvo_java_nativeJNI.delete_Criteria(s.b);
          ruvo_java_nativeJNI.delete_LogProxy(s.a);
          s.device.close();
        });
  }
}
