package velkor.ruvo.testing;

/**
 * Test hooks for the values of the users database and of biometrics: results and occupancy
 * statuses made with chosen contents, and raw bytes where no getter can show them.
 */
public final class SimDatabase {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private SimDatabase() {
  }

  /** New results as the biometric operations hand them out, freed by their delete natives. */
  public static native long newEnrollmentResult(int status, long userDbIndex);

  public static native long newAcquisitionResult(int status, long record);

  public static native long newVerificationResult(int status, long matchingScore);

  public static native long newIdentificationResult(int status, long record, long userDbIndex, long matchingScore);

  /** A new holder of an older-family status with this capacity and size. */
  public static native long newTolmStatus(long capacity, long size);

  /**
   * A new holder of a newer-family status; `counts` holds capacity and size of the enrolled, VIP
   * and white-list databases, in that order.
   */
  public static native long newVexaStatus(long[] counts);

  /** How many shared pointers own the status object behind a base holder. */
  public static native long statusUseCount(long holder);

  /** The exact bytes of a record's identifier as the core holds it. */
  public static native byte[] recordIdBytes(long record);

  /** Sets a record's identifier to exactly these bytes. */
  public static native void setRawRecordId(long record, byte[] id);

  /** Sets a record's user-data field of exactly these name bytes. */
  public static native void setRawUserDataField(long record, byte[] name, byte[] value);

  /** Sets a dynamic message's record identifier and file name to exactly these bytes. */
  public static native void setRawMessageTexts(long message, byte[] recordId, byte[] filename);
}
