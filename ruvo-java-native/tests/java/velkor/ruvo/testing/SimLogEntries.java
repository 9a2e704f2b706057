package velkor.ruvo.testing;

/**
 * Test hooks for reading retrieved logs: entries as the core decodes them, interpreters over chosen
 * entries and raw lines, and log descriptions with chosen values.
 */
public final class SimLogEntries {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimLogEntries() {
  }

  /**
   * A new LogEntry holder of an authentication entry. Texts, as exact bytes: date, user id. Numbers:
   * action, attendance, quality threshold, timeout, matching threshold, duration, result, biometric
   * data count, match biometric id, pressed key (low 32 bits).
   */
  public static native long authenticationEntry(int type, byte[][] texts, long[] numbers);

  /** Texts: admin id, date, user id. Numbers: action, admin database, user database. */
  public static native long bioEventsEntry(int type, byte[][] texts, long[] numbers);

  /**
   * Texts: date, database name, user id. Numbers: action, attendance, flash type, timeout, duration,
   * person index, result, pressed key.
   */
  public static native long identificationEntry(int type, byte[][] texts, long[] numbers);

  /** A LogEntry holder of a default transaction entry. */
  public static native long transactionEntry();

  /** A LogEntry holder of an entry of no class the binding knows. */
  public static native long foreignEntry(int type);

  /** A LogEntry holder of an entry that is both a biometric-event and an identification entry. */
  public static native long twofoldEntry();

  /** A new core interpreter over these entries (LogEntry holders, 0 for an empty pointer) and lines. */
  public static native long newInterpreter(long[] entries, byte[][] lines);

  /** How many shared pointers own the entry behind a LogEntry holder. */
  public static native long useCount(long baseHolder);

  /**
   * A TolmLogInformation holder. Numbers: version, current line index, max lines, line size, bio
   * events lines. Flags: base state, log enabled, bio events log exists.
   */
  public static native long tolmLogInformation(long[] numbers, boolean[] flags);

  /** A VexaLogInformation holder. */
  public static native long vexaLogInformation(long capacity, long size);
}
