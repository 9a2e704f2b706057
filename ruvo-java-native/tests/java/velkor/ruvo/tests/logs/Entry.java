package velkor.ruvo.tests.logs;

import java.nio.charset.StandardCharsets;
import velkor.ruvo.testing.SimLogs;

/** The values of one transaction log entry, made in the core through the hooks. */
final class Entry {
  // Texts: date, name, first name, user id, csn, unique id.
  byte[][] texts = {utf8("20160212T145623"), utf8("Doe"), utf8("Jane"), utf8("1042"), utf8("04A1B2C3"),
      utf8("77001")};
  // Action status, channel, action, job code, duration, matching biometric id, pressed key, error
  // code, matching score, user role, mask presence.
  long[] numbers = {1, 3, 2, 12, 40, 7, 13, 0, 4200, 2, 1};
  // Action data, picture, infrared picture.
  byte[][] data = {{1, 2, 3}, {(byte) 0xFF, (byte) 0xD8, 0, 9}, {(byte) 0x89, 'P', 'N', 'G'}};
  boolean[] referenced = new boolean[9];
  boolean[] toDo = new boolean[20];
  boolean[] done = new boolean[20];
  byte[][] availableFields = {utf8("date"), utf8("user_id"), utf8("action")};
  byte[][] controlFields = {utf8("control")};

  static byte[] utf8(String text) {
    return text.getBytes(StandardCharsets.UTF_8);
  }

  /** A new holder of the entry, as a log iterator hands it out. */
  long make() {
    return SimLogs.newTransactionLogEntry(texts, numbers, data, referenced, toDo, done, availableFields,
        controlFields);
  }
}
