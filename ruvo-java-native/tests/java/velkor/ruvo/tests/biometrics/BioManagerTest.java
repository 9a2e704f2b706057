package velkor.ruvo.tests.biometrics;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.BiometricException;
import velkor.ruvo.api.CommunicationException;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimBiometrics;
import velkor.ruvo.testing.SimServices;

/** Captures, enrollment, identification, verification and reset through the BioManager natives. */
class BioManagerTest extends ConnectedManager {
  private static final String RECORD_NULL = "velkor::ruvo::Record & is null";
  private static final String RECORD_CONST_NULL = "velkor::ruvo::Record const & is null";
  private static final String FORMAT_NULL = "velkor::ruvo::Database_format const & is null";

  private long acquire() {
    return ruvo_java_nativeJNI.BioManager_acquire(manager, null, COMPACT_V2, 1, 1, 0, 30);
  }

  private long enroll(long record, long format) {
    return ruvo_java_nativeJNI.BioManager_enroll(manager, null, record, null, format, null, COMPACT_V2, 0, 2, 0, 30);
  }

  @Test
  void acquisitionWithAFingerGivesItsTemplateInANewRecord() {
    presentFinger();
    long result = acquire();
    assertEquals(BIO_OK, ruvo_java_nativeJNI.AcquisitionResult_getStatus(result, null));
    long record = ruvo_java_nativeJNI.AcquisitionResult_getRecord(result, null);
    List<byte[]> templates = templates(record);
    assertEquals(1, templates.size());
    assertArrayEquals(TEMPLATE, templates.get(0));
    long bioData = ruvo_java_nativeJNI.Record_getBioData(record, null, 0);
    assertEquals(COMPACT_V2, ruvo_java_nativeJNI.BioData_getFormat(bioData, null));
    assertEquals(RIGHT_INDEX, ruvo_java_nativeJNI.BioData_getIdentifier(bioData, null));
    assertEquals(QUALITY, ruvo_java_nativeJNI.BioData_getQuality(bioData, null));
    ruvo_java_nativeJNI.delete_BioData(bioData);
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_AcquisitionResult(result);
  }

  @Test
  void withoutAFingerEveryCaptureReturnsAtOnceWithNeitherOkNorNoHit() {
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    long acquired = acquire();
    assertEquals(BIO_NO_FINGER, ruvo_java_nativeJNI.AcquisitionResult_getStatus(acquired, null));
    assertEquals(BIO_NO_FINGER,
        ruvo_java_nativeJNI.BioManager_acquireRecord(manager, null, record, null, COMPACT_V2, 1, 0, 30));
    long enrolled = enroll(record, format);
    assertEquals(BIO_NO_FINGER, ruvo_java_nativeJNI.EnrollmentResult_getStatus(enrolled, null));
    long identified = ruvo_java_nativeJNI.BioManager_identify(manager, null, 0, format, null, 0, 1, 30);
    assertEquals(BIO_NO_FINGER, ruvo_java_nativeJNI.IdentificationResult_getStatus(identified, null));
    long verified = ruvo_java_nativeJNI.BioManager_verify(manager, null, record, null, 0, 1, 30);
    assertEquals(BIO_NO_FINGER, ruvo_java_nativeJNI.VerificationResult_getStatus(verified, null));
    // Nothing was written into the record, and nothing stored.
    assertEquals(0, ruvo_java_nativeJNI.Record_getBioDataListSize(record, null));
    assertEquals("", SimBiometrics.users(device, 0));
    ruvo_java_nativeJNI.delete_AcquisitionResult(acquired);
    ruvo_java_nativeJNI.delete_EnrollmentResult(enrolled);
    ruvo_java_nativeJNI.delete_IdentificationResult(identified);
    ruvo_java_nativeJNI.delete_VerificationResult(verified);
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void acquireRecordWritesIntoTheRecordJavaStillOwns() {
    presentFinger();
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    assertEquals(BIO_OK,
        ruvo_java_nativeJNI.BioManager_acquireRecord(manager, null, record, null, COMPACT_V2, 2, 0, 30));
    List<byte[]> templates = templates(record);
    assertEquals(2, templates.size());
    assertArrayEquals(TEMPLATE, templates.get(1));
    ruvo_java_nativeJNI.delete_Record(record);
  }

  @Test
  void aFingerBelowTheQualityThresholdIsRefusedAndWritesNothing() {
    presentFinger();
    ruvo_java_nativeJNI.BioManager_setAcquisitionQualityThreshold(manager, null, QUALITY + 1);
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    assertEquals(BIO_BAD_QUALITY,
        ruvo_java_nativeJNI.BioManager_acquireRecord(manager, null, record, null, COMPACT_V2, 1, 0, 30));
    assertEquals(0, ruvo_java_nativeJNI.Record_getBioDataListSize(record, null));
    ruvo_java_nativeJNI.delete_Record(record);
  }

  @Test
  void anEnrolledUserIsIdentifiedAndVerifiedByteForByte() {
    presentFinger();
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("enroll_1");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    long enrolled = enroll(record, format);
    assertEquals(BIO_OK, ruvo_java_nativeJNI.EnrollmentResult_getStatus(enrolled, null));
    assertEquals(2, templates(record).size());
    assertEquals("enroll_1:2", SimBiometrics.users(device, 0));
    long index = ruvo_java_nativeJNI.EnrollmentResult_getUserDbIndex(enrolled, null);

    long identified = ruvo_java_nativeJNI.BioManager_identify(manager, null, 0, format, null, 5,
        MATCHING_SCORE_ENABLED, 30);
    assertEquals(BIO_OK, ruvo_java_nativeJNI.IdentificationResult_getStatus(identified, null));
    assertEquals(index, ruvo_java_nativeJNI.IdentificationResult_getUserDbIndex(identified, null));
    assertEquals(2000 + QUALITY, ruvo_java_nativeJNI.IdentificationResult_getMatchingScore(identified, null));
    long found = ruvo_java_nativeJNI.IdentificationResult_getRecord(identified, null);
    assertEquals("enroll_1", ruvo_java_nativeJNI.Record_getRecordId(found, null));

    long verified = ruvo_java_nativeJNI.BioManager_verify(manager, null, record, null, 0, 0, 30);
    assertEquals(BIO_OK, ruvo_java_nativeJNI.VerificationResult_getStatus(verified, null));
    assertEquals(0, ruvo_java_nativeJNI.VerificationResult_getMatchingScore(verified, null));

    // Another finger matches nobody.
    SimBiometrics.presentFinger(device, new byte[] {9, 9}, RIGHT_INDEX, WIDTH, HEIGHT, RESOLUTION, QUALITY);
    long missed = ruvo_java_nativeJNI.BioManager_identify(manager, null, 0, format, null, 0, 1, 30);
    assertEquals(BIO_NO_HIT, ruvo_java_nativeJNI.IdentificationResult_getStatus(missed, null));
    long rejected = ruvo_java_nativeJNI.BioManager_verify(manager, null, record, null, 0, 1, 30);
    assertEquals(BIO_NO_HIT, ruvo_java_nativeJNI.VerificationResult_getStatus(rejected, null));
    // Another database holds nobody.
    presentFinger();
    long elsewhere = ruvo_java_nativeJNI.BioManager_identify(manager, null, 3, format, null, 0, 1, 30);
    assertEquals(BIO_NO_HIT, ruvo_java_nativeJNI.IdentificationResult_getStatus(elsewhere, null));

    for (long r : new long[] {identified, missed, elsewhere}) {
      ruvo_java_nativeJNI.delete_IdentificationResult(r);
    }
    ruvo_java_nativeJNI.delete_VerificationResult(verified);
    ruvo_java_nativeJNI.delete_VerificationResult(rejected);
    ruvo_java_nativeJNI.delete_EnrollmentResult(enrolled);
    ruvo_java_nativeJNI.delete_Record(found);
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void anEnrollmentBeyondTheFormatsTemplateLimitFailsAndChangesNothing() {
    presentFinger();
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u2");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataMaxCount(format, null, 1);
    long result = enroll(record, format);
    assertEquals(BIO_FAILED, ruvo_java_nativeJNI.EnrollmentResult_getStatus(result, null));
    assertEquals(0, ruvo_java_nativeJNI.Record_getBioDataListSize(record, null));
    assertEquals("", SimBiometrics.users(device, 0));
    ruvo_java_nativeJNI.delete_EnrollmentResult(result);
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void enrollingIntoADatabaseThatDoesNotExistIsADatabaseError() {
    presentFinger();
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u9");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    DatabaseException e = assertThrows(DatabaseException.class, () -> ruvo_java_nativeJNI.BioManager_enroll(manager,
        null, record, null, format, null, COMPACT_V2, 7, 1, 0, 30));
    assertEquals("no users database 7", e.getMessage());
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void nullRecordsAndFormatsAreRefusedBeforeAnyCoreCall() {
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    Expect.nullPointer(RECORD_NULL,
        () -> ruvo_java_nativeJNI.BioManager_acquireRecord(manager, null, 0, null, COMPACT_V2, 1, 0, 30));
    // Only the first null argument is reported.
    Expect.nullPointer(RECORD_NULL, () -> enroll(0, 0));
    Expect.nullPointer(FORMAT_NULL, () -> enroll(record, 0));
    Expect.nullPointer(FORMAT_NULL,
        () -> ruvo_java_nativeJNI.BioManager_identify(manager, null, 0, 0, null, 0, 1, 30));
    Expect.nullPointer(RECORD_CONST_NULL,
        () -> ruvo_java_nativeJNI.BioManager_verify(manager, null, 0, null, 0, 1, 30));
    for (String op : new String[] {"acquire_record", "enroll", "identify", "verify"}) {
      assertEquals(0, Sim.callCount("Bio_manager::" + op), op);
    }
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void numbersAreCutToTheirLow32BitsAndEnumerationsPassUnchanged() {
    presentFinger();
    long result = ruvo_java_nativeJNI.BioManager_acquire(manager, null, 129, 4294967296L, -1L, 77, 4294967297L);
    assertEquals("129|0|4294967295|77|1", Sim.lastArgument("Bio_manager::acquire"));
    ruvo_java_nativeJNI.delete_AcquisitionResult(result);

    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    ruvo_java_nativeJNI.BioManager_acquireRecord(manager, null, record, null, -3, 1, -7, -1L);
    assertEquals("-3|1|-7|4294967295", Sim.lastArgument("Bio_manager::acquire_record"));

    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataMaxCount(format, null, 9);
    long enrolled = ruvo_java_nativeJNI.BioManager_enroll(manager, null, record, null, format, null, 5, 4294967296L,
        1, -1L, 4294967298L);
    assertEquals("5|0|1|4294967295|2|9", Sim.lastArgument("Bio_manager::enroll"));
    long identified = ruvo_java_nativeJNI.BioManager_identify(manager, null, -1L, format, null, 4294967296L, 42,
        4294967297L);
    assertEquals("4294967295|0|42|1|9", Sim.lastArgument("Bio_manager::identify"));
    long verified = ruvo_java_nativeJNI.BioManager_verify(manager, null, record, null, -2L, -5, 4294967296L);
    assertEquals("4294967294|-5|0|" + ruvo_java_nativeJNI.Record_getBioDataListSize(record, null),
        Sim.lastArgument("Bio_manager::verify"));
    ruvo_java_nativeJNI.delete_EnrollmentResult(enrolled);
    ruvo_java_nativeJNI.delete_IdentificationResult(identified);
    ruvo_java_nativeJNI.delete_VerificationResult(verified);
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void everyResultIsANewObjectThatJavaOwns() {
    presentFinger();
    String[] classes = {"Acquisition_result", "Enrollment_result", "Identification_result", "Verification_result",
        "Record", "Bio_manager", "Biometry_message"};
    long[] before = new long[classes.length];
    for (int i = 0; i < classes.length; i++) {
      before[i] = Sim.liveCount(classes[i]);
    }
    long first = acquire();
    long second = acquire();
    assertNotEquals(first, second);
    assertEquals(before[0] + 2, Sim.liveCount("Acquisition_result"));
    ruvo_java_nativeJNI.delete_AcquisitionResult(first);
    assertEquals(BIO_OK, ruvo_java_nativeJNI.AcquisitionResult_getStatus(second, null));
    ruvo_java_nativeJNI.delete_AcquisitionResult(second);

    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    long e = enroll(record, format);
    long i1 = ruvo_java_nativeJNI.BioManager_identify(manager, null, 0, format, null, 0, 1, 30);
    long i2 = ruvo_java_nativeJNI.BioManager_identify(manager, null, 0, format, null, 0, 1, 30);
    assertNotEquals(i1, i2);
    long v = ruvo_java_nativeJNI.BioManager_verify(manager, null, record, null, 0, 1, 30);
    // A result outlives the manager that made it.
    long other = ruvo_java_nativeJNI.Terminal_createBioManager(terminal, null);
    ruvo_java_nativeJNI.delete_BioManager(other);
    ruvo_java_nativeJNI.delete_BioManager(0);
    ruvo_java_nativeJNI.delete_IdentificationResult(i1);
    assertEquals(BIO_OK, ruvo_java_nativeJNI.IdentificationResult_getStatus(i2, null));
    ruvo_java_nativeJNI.delete_IdentificationResult(i2);
    ruvo_java_nativeJNI.delete_EnrollmentResult(e);
    ruvo_java_nativeJNI.delete_VerificationResult(v);
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
    // The device keeps its own copy of the enrolled user.
    assertEquals("u1:2", SimBiometrics.users(device, 0));
    for (int i = 0; i < classes.length; i++) {
      long kept = classes[i].equals("Record") ? 1 : 0;
      assertEquals(before[i] + kept, Sim.liveCount(classes[i]), classes[i] + " left behind");
    }
  }

  /** One operation of the manager, the core operation it makes and how it is called. */
  record Operation(String coreOperation, Executable call) {
  }

  private List<Operation> operations(long record, long format) {
    return List.of(
        new Operation("Bio_manager::acquire", this::acquire),
        new Operation("Bio_manager::acquire_record",
            () -> ruvo_java_nativeJNI.BioManager_acquireRecord(manager, null, record, null, 2, 1, 0, 30)),
        new Operation("Bio_manager::enroll", () -> enroll(record, format)),
        new Operation("Bio_manager::identify",
            () -> ruvo_java_nativeJNI.BioManager_identify(manager, null, 0, format, null, 0, 1, 30)),
        new Operation("Bio_manager::verify",
            () -> ruvo_java_nativeJNI.BioManager_verify(manager, null, record, null, 0, 1, 30)),
        new Operation("Bio_manager::reset", () -> ruvo_java_nativeJNI.BioManager_reset(manager, null)),
        new Operation("Bio_manager::set_finger_event_handler",
            () -> ruvo_java_nativeJNI.BioManager_setFingerEventHandler(manager, null, 0, null)),
        new Operation("Bio_manager::set_quality_event_handler",
            () -> ruvo_java_nativeJNI.BioManager_setQualityEventHandler(manager, null, 0, null)),
        new Operation("Bio_manager::set_enrollment_event_handler",
            () -> ruvo_java_nativeJNI.BioManager_setEnrollmentEventHandler(manager, null, 0, null)),
        new Operation("Bio_manager::set_image_event_handler",
            () -> ruvo_java_nativeJNI.BioManager_setImageEventHandler(manager, null, 0, null)),
        new Operation("Bio_manager::set_biometry_event_handler",
            () -> ruvo_java_nativeJNI.BioManager_setBiometryEventHandler(manager, null, 0, null)),
        new Operation("Bio_manager::get_additional_biometric_format",
            () -> ruvo_java_nativeJNI.BioManager_getAdditionalBiometricFormat(manager, null)));
  }

  @Test
  void coreFaultsBecomeTheirJavaExceptionsAndLeaveNothingBehind() {
    presentFinger();
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    long results = Sim.liveCount("Acquisition_result") + Sim.liveCount("Enrollment_result")
        + Sim.liveCount("Identification_result") + Sim.liveCount("Verification_result");
    for (Operation op : operations(record, format)) {
      Expect.coreFault(op.coreOperation(), "Biometric_exception", BiometricException.class, op.call());
      Expect.coreFault(op.coreOperation(), "Communication_exception", CommunicationException.class, op.call());
      Expect.allocationFailure(op.coreOperation(), op.call());
    }
    assertEquals(results, Sim.liveCount("Acquisition_result") + Sim.liveCount("Enrollment_result")
        + Sim.liveCount("Identification_result") + Sim.liveCount("Verification_result"));
    // The value a failed call returns is 0, with its exception pending.
    Sim.armFault("Bio_manager::get_additional_biometric_format", "Biometric_exception", "m", "i", 1);
    Object[] outcome = SimServices.callBinding("BioManager_getAdditionalBiometricFormat", "J:JL",
        new Object[] {manager, null});
    assertEquals(0L, outcome[0]);
    assertEquals(BiometricException.class, outcome[1].getClass());
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void aManagerOfADisconnectedTerminalCannotBeMade() {
    long bare = newTerminal();
    NotConnectedException e = assertThrows(NotConnectedException.class,
        () -> ruvo_java_nativeJNI.Terminal_createBioManager(bare, null));
    assertEquals("Terminal::create_bio_manager: the terminal is not connected", e.getMessage());
    ruvo_java_nativeJNI.delete_Terminal(bare);
    // A manager keeps working after the terminal that made it is gone.
    presentFinger();
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    terminal = 0;
    long result = acquire();
    assertEquals(BIO_OK, ruvo_java_nativeJNI.AcquisitionResult_getStatus(result, null));
    ruvo_java_nativeJNI.delete_AcquisitionResult(result);
  }

  @Test
  void resetRestoresTheDefaultSettingsAndKeepsTheUsers() {
    presentFinger();
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("kept");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    ruvo_java_nativeJNI.delete_EnrollmentResult(enroll(record, format));
    long coder = ruvo_java_nativeJNI.BioManager_getBiometricCoder(manager, null);
    long threshold = ruvo_java_nativeJNI.BioManager_getAcquisitionQualityThreshold(manager, null);
    ruvo_java_nativeJNI.BioManager_setBiometricCoder(manager, null, 2);
    ruvo_java_nativeJNI.BioManager_setAcquisitionQualityThreshold(manager, null, 99);
    ruvo_java_nativeJNI.BioManager_reset(manager, null);
    assertEquals(coder, ruvo_java_nativeJNI.BioManager_getBiometricCoder(manager, null));
    assertEquals(threshold, ruvo_java_nativeJNI.BioManager_getAcquisitionQualityThreshold(manager, null));
    assertEquals("kept:2", SimBiometrics.users(device, 0));
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }
}
