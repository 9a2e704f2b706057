package velkor.ruvo.testing;

/** Test hooks for the log values: entries, control sets and user-log iterators as the core makes them. */
public final class SimLogs {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimLogs() {
  }

  /**
   * A new holder of a transaction log entry, as a log iterator hands it out. Texts, as exact bytes:
   * date, name, first name, user id, csn, unique id. Numbers: action status, channel, action, job
   * code, duration, matching biometric id, pressed key, error code, matching score, user role, mask
   * presence (unsigned ints take their low 32 bits). Data: action data, picture, infrared picture.
   * The referenced control and the controls to do and done carry `controlFields` as their fields.
   */
  public static native long newTransactionLogEntry(byte[][] texts, long[] numbers, byte[][] data,
      boolean[] referenced, boolean[] toDo, boolean[] done, byte[][] availableFields, byte[][] controlFields);

  /** A new core check set (20 flags in getter order) with these field names; freed by its delete native. */
  public static native long newUserControlCheck(boolean[] checks, byte[][] availableFields);

  /** A new core reference set (9 flags in getter order) with these field names; freed by its delete native. */
  public static native long newUserControlReference(boolean[] references, byte[][] availableFields);

  /** A new core user-log iterator over these records; freed by its delete native. */
  public static native long newUserLogIterator(byte[][] records);

  /** How many shared pointers own the entry behind an "entry" (derived) or "base" holder. */
  public static native long useCount(String kind, long holder);

  /**
   * Reads or sets one text field of a criteria object as exact bytes, through the core getter or
   * setter. Fields: "date_to", "date_from", "user_id", "start_unique_id", "end_unique_id".
   */
  public static native byte[] criteriaText(String field, long handle);

  public static native void setCriteriaText(String field, long handle, byte[] bytes);
}
