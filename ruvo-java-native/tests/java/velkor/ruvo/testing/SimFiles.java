package velkor.ruvo.testing;

/** Test hooks for file details, job codes, database formats and transfer events. */
public final class SimFiles {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimFiles() {
  }

  /**
   * Raises a commit event with a message of these values on a handler handle, on the caller's
   * thread or on a new core-owned thread. Returns "<error text>|<attached|detached>": the text of
   * the exception the core received (empty when none) and whether the raising thread was still
   * attached to the JVM afterwards.
   */
  public static native String raiseCommit(long handler, short percentage, boolean hasErrorCode, short errorCode,
      boolean onCoreThread);

  /** The same for a progress event; both values are cut to unsigned 32 bits. */
  public static native String raiseProgress(long handler, long progress, long total, boolean onCoreThread);

  /** A new core commit message owned by the caller, as a terminal's commit hands one out. */
  public static native long newCommitMessage(short percentage, boolean hasErrorCode, short errorCode);

  /** A new core progress message owned by the caller. */
  public static native long newProgressMessage(long progress, long total);

  /** The exact bytes of a database field's name as the core holds them. */
  public static native byte[] fieldNameBytes(long field);

  /** Sets a file-details object's name (through its holder) to exactly these bytes. */
  public static native void setRawFileName(long holder, byte[] name);

  /** Sets a job-code category's title to exactly these bytes. */
  public static native void setRawCategoryTitle(long category, byte[] title);

  /** How many shared pointers own the file-details object behind a holder. */
  public static native long fileDetailsUseCount(long holder);
}
