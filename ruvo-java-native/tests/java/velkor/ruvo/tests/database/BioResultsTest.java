package velkor.ruvo.tests.database;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimDatabase;

/** The four biometric results: defaults, statuses, figures, records read as copies, failures. */
class BioResultsTest {
  private LiveCounts live;

  @BeforeEach
  void reset() {
    Sim.reset();
    live = LiveCounts.of("Enrollment_result", "Acquisition_result", "Verification_result", "Identification_result",
        "Record", "Bio_data");
  }

  private void assertNothingLeft() {
    live.assertUnchanged();
  }

  /** Frees one result of each kind and the record they were made with. */
  private static void free(long enrollment, long acquisition, long verification, long identification, long record) {
    ruvo_java_nativeJNI.delete_EnrollmentResult(enrollment);
    ruvo_java_nativeJNI.delete_AcquisitionResult(acquisition);
    ruvo_java_nativeJNI.delete_VerificationResult(verification);
    ruvo_java_nativeJNI.delete_IdentificationResult(identification);
    ruvo_java_nativeJNI.delete_Record(record);
  }

  private static long user(String id) {
    return Values.user(id, 7);
  }

  @Test
  void defaultResultsAreFailuresWithNothingFound() {
    long enrollment = ruvo_java_nativeJNI.new_EnrollmentResult();
    long acquisition = ruvo_java_nativeJNI.new_AcquisitionResult();
    long verification = ruvo_java_nativeJNI.new_VerificationResult();
    long identification = ruvo_java_nativeJNI.new_IdentificationResult();
    assertEquals(1, ruvo_java_nativeJNI.EnrollmentResult_getStatus(enrollment, null));
    assertEquals(0, ruvo_java_nativeJNI.EnrollmentResult_getUserDbIndex(enrollment, null));
    assertEquals(1, ruvo_java_nativeJNI.AcquisitionResult_getStatus(acquisition, null));
    assertEquals(1, ruvo_java_nativeJNI.VerificationResult_getStatus(verification, null));
    assertEquals(0, ruvo_java_nativeJNI.VerificationResult_getMatchingScore(verification, null));
    assertEquals(1, ruvo_java_nativeJNI.IdentificationResult_getStatus(identification, null));
    assertEquals(0, ruvo_java_nativeJNI.IdentificationResult_getUserDbIndex(identification, null));
    assertEquals(0, ruvo_java_nativeJNI.IdentificationResult_getMatchingScore(identification, null));
    long record = ruvo_java_nativeJNI.IdentificationResult_getRecord(identification, null);
    assertEquals("", ruvo_java_nativeJNI.Record_getRecordId(record, null));
    assertEquals(0, ruvo_java_nativeJNI.Record_getBioDataListSize(record, null));
    free(enrollment, acquisition, verification, identification, record);
    ruvo_java_nativeJNI.delete_EnrollmentResult(0);
    ruvo_java_nativeJNI.delete_AcquisitionResult(0);
    ruvo_java_nativeJNI.delete_VerificationResult(0);
    ruvo_java_nativeJNI.delete_IdentificationResult(0);
    assertNothingLeft();
  }

  @Test
  void statusesPassUnchangedAndFiguresAreZeroExtended() {
    int[] statuses = {0, 2, 6, -1, 1000};
    long[] figures = {0, 1, 2147483648L, 4294967295L};
    for (int status : statuses) {
      for (long figure : figures) {
        long record = user("u" + figure);
        long e = SimDatabase.newEnrollmentResult(status, figure);
        long a = SimDatabase.newAcquisitionResult(status, record);
        long v = SimDatabase.newVerificationResult(status, figure);
        long i = SimDatabase.newIdentificationResult(status, record, figure, 4294967295L - figure);
        assertEquals(status, ruvo_java_nativeJNI.EnrollmentResult_getStatus(e, null));
        assertEquals(figure, ruvo_java_nativeJNI.EnrollmentResult_getUserDbIndex(e, null));
        assertEquals(status, ruvo_java_nativeJNI.AcquisitionResult_getStatus(a, null));
        assertEquals(status, ruvo_java_nativeJNI.VerificationResult_getStatus(v, null));
        assertEquals(figure, ruvo_java_nativeJNI.VerificationResult_getMatchingScore(v, null));
        assertEquals(status, ruvo_java_nativeJNI.IdentificationResult_getStatus(i, null));
        assertEquals(figure, ruvo_java_nativeJNI.IdentificationResult_getUserDbIndex(i, null));
        assertEquals(4294967295L - figure, ruvo_java_nativeJNI.IdentificationResult_getMatchingScore(i, null));
        free(e, a, v, i, record);
      }
    }
    assertNothingLeft();
  }

  @Test
  void recordsComeOutAsIndependentCopiesThatOutliveTheResult() {
    long user = user("0048");
    long acquisition = SimDatabase.newAcquisitionResult(0, user);
    long identification = SimDatabase.newIdentificationResult(2, user, 3, 70);
    ruvo_java_nativeJNI.delete_Record(user);

    for (long[] pair : new long[][] {
        {ruvo_java_nativeJNI.AcquisitionResult_getRecord(acquisition, null),
            ruvo_java_nativeJNI.AcquisitionResult_getRecord(acquisition, null)},
        {ruvo_java_nativeJNI.IdentificationResult_getRecord(identification, null),
            ruvo_java_nativeJNI.IdentificationResult_getRecord(identification, null)}}) {
      assertNotEquals(0, pair[0]);
      assertNotEquals(pair[0], pair[1]);
      ruvo_java_nativeJNI.Record_setRecordId(pair[0], null, "changed");
      ruvo_java_nativeJNI.Record_resetBioDataList(pair[0], null);
      ruvo_java_nativeJNI.delete_Record(pair[0]);
      assertEquals("0048", ruvo_java_nativeJNI.Record_getRecordId(pair[1], null));
      assertEquals(1, ruvo_java_nativeJNI.Record_getBioDataListSize(pair[1], null));
      ruvo_java_nativeJNI.delete_Record(pair[1]);
    }
    long kept = ruvo_java_nativeJNI.AcquisitionResult_getRecord(acquisition, null);
    ruvo_java_nativeJNI.delete_AcquisitionResult(acquisition);
    ruvo_java_nativeJNI.delete_IdentificationResult(identification);
    assertEquals("0048", ruvo_java_nativeJNI.Record_getRecordId(kept, null));
    long template = ruvo_java_nativeJNI.Record_getBioData(kept, null, 0);
    assertEquals(7, ruvo_java_nativeJNI.BioData_getIdentifier(template, null));
    ruvo_java_nativeJNI.delete_BioData(template);
    ruvo_java_nativeJNI.delete_Record(kept);
    assertNothingLeft();
  }

  @Test
  void failuresGiveTheNullValueAndLeaveNothing() {
    Faults.expect("Enrollment_result::Enrollment_result", Faults.BIOMETRIC,
        () -> ruvo_java_nativeJNI.new_EnrollmentResult());
    Faults.expect("Acquisition_result::Acquisition_result", Faults.ALLOCATION,
        () -> ruvo_java_nativeJNI.new_AcquisitionResult());
    Faults.expect("Record::Record", Faults.BIOMETRIC, () -> ruvo_java_nativeJNI.new_AcquisitionResult());
    Faults.expect("Verification_result::Verification_result", Faults.UNKNOWN,
        () -> ruvo_java_nativeJNI.new_VerificationResult());
    Faults.expect("Identification_result::Identification_result", Faults.DATABASE,
        () -> ruvo_java_nativeJNI.new_IdentificationResult());
    assertNothingLeft();

    long record = user("7");
    long e = SimDatabase.newEnrollmentResult(0, 9);
    long a = SimDatabase.newAcquisitionResult(0, record);
    long v = SimDatabase.newVerificationResult(0, 9);
    long i = SimDatabase.newIdentificationResult(0, record, 9, 9);
    long records = Sim.liveCount("Record");
    Faults.expectReturning(0L, "Enrollment_result::get_user_db_index", Faults.BIOMETRIC,
        "EnrollmentResult_getUserDbIndex", "J:JL", e, null);
    Faults.expectReturning(0L, "Acquisition_result::get_record", Faults.BIOMETRIC, "AcquisitionResult_getRecord",
        "J:JL", a, null);
    Faults.expectReturning(0L, "Verification_result::get_matching_score", Faults.MEMORY,
        "VerificationResult_getMatchingScore", "J:JL", v, null);
    Faults.expectReturning(0L, "Identification_result::get_record", Faults.ALLOCATION,
        "IdentificationResult_getRecord", "J:JL", i, null);
    Faults.expectReturning(0L, "Identification_result::get_user_db_index", Faults.ARGUMENT,
        "IdentificationResult_getUserDbIndex", "J:JL", i, null);
    Faults.expectReturning(0L, "Identification_result::get_matching_score", Faults.OUT_OF_RANGE,
        "IdentificationResult_getMatchingScore", "J:JL", i, null);
    Faults.expect("Enrollment_result::get_status", Faults.BIOMETRIC,
        () -> ruvo_java_nativeJNI.EnrollmentResult_getStatus(e, null));
    Faults.expect("Acquisition_result::get_status", Faults.BIOMETRIC,
        () -> ruvo_java_nativeJNI.AcquisitionResult_getStatus(a, null));
    Faults.expect("Verification_result::get_status", Faults.BIOMETRIC,
        () -> ruvo_java_nativeJNI.VerificationResult_getStatus(v, null));
    Faults.expect("Identification_result::get_status", Faults.BIOMETRIC,
        () -> ruvo_java_nativeJNI.IdentificationResult_getStatus(i, null));
    assertEquals(records, Sim.liveCount("Record"));

    Faults.expectNull("velkor::ruvo::Enrollment_result receiver is null",
        () -> ruvo_java_nativeJNI.EnrollmentResult_getStatus(0, null));
    Faults.expectNull("velkor::ruvo::Acquisition_result receiver is null",
        () -> ruvo_java_nativeJNI.AcquisitionResult_getRecord(0, null));
    Faults.expectNull("velkor::ruvo::Verification_result receiver is null",
        () -> ruvo_java_nativeJNI.VerificationResult_getMatchingScore(0, null));
    Faults.expectNull("velkor::ruvo::Identification_result receiver is null",
        () -> ruvo_java_nativeJNI.IdentificationResult_getRecord(0, null));
    free(e, a, v, i, record);
    assertNothingLeft();
  }
}
