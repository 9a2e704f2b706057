package velkor.ruvo.tests.logentries;

import java.nio.charset.StandardCharsets;
import velkor.ruvo.testing.SimLogEntries;

/** Entries with chosen values, as LogEntry holders the tests delete themselves. */
final class Entries {
  private Entries() {
  }

  static byte[][] texts(String... texts) {
    byte[][] bytes = new byte[texts.length][];
    for (int i = 0; i < texts.length; i++) {
      bytes[i] = texts[i].getBytes(StandardCharsets.UTF_8);
    }
    return bytes;
  }

  static long authentication(String userId) {
    return SimLogEntries.authenticationEntry(0, texts("2024-01-02 10:00:00", userId),
        new long[] {1, 1, 60, 5, 3000, 2, 0, 1, 17, 3});
  }

  static long bioEvents(String userId) {
    return SimLogEntries.bioEventsEntry(1, texts("admin", "2024-01-02 11:00:00", userId), new long[] {1, 2, 3});
  }

  static long identification(String userId) {
    return SimLogEntries.identificationEntry(2, texts("2024-01-02 12:00:00", "main", userId),
        new long[] {1, 2, 0, 5, 1, 4, 0, 2});
  }
}
