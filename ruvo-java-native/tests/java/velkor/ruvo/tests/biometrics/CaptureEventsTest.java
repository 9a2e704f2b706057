package velkor.ruvo.tests.biometrics;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.BiometryEventHandler;
import velkor.ruvo.api.BiometryMessage;
import velkor.ruvo.api.EnrollmentEventHandler;
import velkor.ruvo.api.FingerEventHandler;
import velkor.ruvo.api.FingerEventStatus;
import velkor.ruvo.api.ImageCompressionAlgorithm;
import velkor.ruvo.api.ImageEventHandler;
import velkor.ruvo.api.QualityEventHandler;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimBiometrics;

/** Handlers registered on a manager receive the events of its captures, in Java overrides. */
class CaptureEventsTest extends ConnectedManager {
  static final List<String> DEFAULTS = List.of("Finger_event_handler::on_finger_event",
      "Quality_event_handler::on_quality_event", "Image_event_handler::on_image_event",
      "Enrollment_event_handler::on_enrollment_event", "Biometry_event_handler::on_biometry_event");

  /** Everything the handlers saw, with the threads they saw it on. */
  static final List<String> seen = Collections.synchronizedList(new ArrayList<>());
  static final List<Thread> threads = Collections.synchronizedList(new ArrayList<>());

  static void note(String event) {
    seen.add(event);
    threads.add(Thread.currentThread());
  }

  static class Finger extends FingerEventHandler {
    RuntimeException toThrow;

    @Override
    public void OnFingerEvent(FingerEventStatus status) {
      note("finger " + status);
      if (toThrow != null) {
        throw toThrow;
      }
    }
  }

  static class Quality extends QualityEventHandler {
    @Override
    public void OnQualityEvent(int quality) {
      note("quality " + quality);
    }
  }

  static class Image extends ImageEventHandler {
    byte[] last;

    @Override
    public void OnImageEvent(byte[] image, int width, int height, int resolution, int bitsPerPixel,
        ImageCompressionAlgorithm compression, int quality) {
      last = image;
      note("image " + image.length + " " + width + "x" + height + " " + resolution + " " + bitsPerPixel + " "
          + compression + " " + quality);
    }
  }

  static class Enrollment extends EnrollmentEventHandler {
    RuntimeException toThrow;

    @Override
    public void OnEnrollmentEvent(int step, int totalSteps) {
      note("enrollment " + step + "/" + totalSteps);
      if (toThrow != null) {
        throw toThrow;
      }
    }
  }

  /** Reads the lent message through the natives of its three classes while it is lent. */
  static class Biometry extends BiometryEventHandler {
    byte[] data;

    @Override
    public void OnBiometryEvent(BiometryMessage message) {
      long m = BiometryMessage.getCPtr(message);
      data = ruvo_java_nativeJNI.BiometryMessage_getData(m, message);
      note("biometry type=" + ruvo_java_nativeJNI.BiometryMessage_getMessageType(m, message)
          + " index=" + ruvo_java_nativeJNI.BiometryMessage_getIndex(m, message)
          + " format=" + ruvo_java_nativeJNI.BiometryMessage_getFormat(m, message)
          + " size=" + ruvo_java_nativeJNI.ImageMessage_getWidth(m, message) + "x"
          + ruvo_java_nativeJNI.ImageMessage_getHeight(m, message)
          + " dpi=" + ruvo_java_nativeJNI.ImageMessage_getHorizontalResolution(m, message) + "/"
          + ruvo_java_nativeJNI.ImageMessage_getVerticalResolution(m, message)
          + " reference=" + ruvo_java_nativeJNI.ImageMessage_isReferenceImage(m, message)
          + " category=" + ruvo_java_nativeJNI.ImageMessage_getImageCategory(m, message)
          + " finger=" + ruvo_java_nativeJNI.FingerImageMessage_getFingerId(m, message));
    }
  }

  Finger finger;
  Quality quality;
  Image image;
  Enrollment enrollment;
  Biometry biometry;

  @BeforeEach
  void register() {
    seen.clear();
    threads.clear();
    finger = new Finger();
    quality = new Quality();
    image = new Image();
    enrollment = new Enrollment();
    biometry = new Biometry();
    registerOn(manager);
  }

  void registerOn(long m) {
    ruvo_java_nativeJNI.BioManager_setFingerEventHandler(m, null, FingerEventHandler.getCPtr(finger), finger);
    ruvo_java_nativeJNI.BioManager_setQualityEventHandler(m, null, QualityEventHandler.getCPtr(quality), quality);
    ruvo_java_nativeJNI.BioManager_setImageEventHandler(m, null, ImageEventHandler.getCPtr(image), image);
    ruvo_java_nativeJNI.BioManager_setEnrollmentEventHandler(m, null, EnrollmentEventHandler.getCPtr(enrollment),
        enrollment);
    ruvo_java_nativeJNI.BioManager_setBiometryEventHandler(m, null, BiometryEventHandler.getCPtr(biometry),
        biometry);
  }

  @AfterEach
  void unregister() {
    finger.delete();
    quality.delete();
    image.delete();
    enrollment.delete();
    biometry.delete();
  }

  private long defaults() {
    long calls = 0;
    for (String op : DEFAULTS) {
      calls += Sim.callCount(op);
    }
    return calls;
  }

  private static final String BIOMETRY_SEEN =
      "biometry type=2 index=0 format=0 size=6x5 dpi=500/500 reference=true category=1 finger=2";

  @Test
  void anAcquisitionReportsItsCaptureStepByStep() {
    presentFinger();
    long result = ruvo_java_nativeJNI.BioManager_acquire(manager, null, COMPACT_V2, 1, 1, 0, 30);
    assertEquals(BIO_OK, ruvo_java_nativeJNI.AcquisitionResult_getStatus(result, null));
    ruvo_java_nativeJNI.delete_AcquisitionResult(result);
    assertEquals(List.of("finger FINGER_PLACED", "quality 77", "image 30 6x5 500 8 IMAGE_COMPRESSION_NONE 77",
        "finger FINGER_REMOVED", BIOMETRY_SEEN), seen);
    assertArrayEquals(SimBiometrics.fingerImage(device), image.last);
    assertArrayEquals(image.last, biometry.data);
    // Finger, quality and image on the caller's thread; the biometry message from the device's own.
    for (int i = 0; i < 4; i++) {
      assertSame(Thread.currentThread(), threads.get(i));
    }
    assertNotSame(Thread.currentThread(), threads.get(4));
    assertEquals(0, defaults());
    assertEquals(0, Sim.liveCount("Biometry_message"));
  }

  @Test
  void anEnrollmentReportsItsProgressFromTheDevicesThread() {
    presentFinger();
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    long result = ruvo_java_nativeJNI.BioManager_enroll(manager, null, record, null, format, null, COMPACT_V2, 0, 2,
        0, 30);
    assertEquals(BIO_OK, ruvo_java_nativeJNI.EnrollmentResult_getStatus(result, null));
    List<String> progress = new ArrayList<>();
    for (int i = 0; i < seen.size(); i++) {
      if (seen.get(i).startsWith("enrollment")) {
        progress.add(seen.get(i));
        assertNotSame(Thread.currentThread(), threads.get(i));
      }
    }
    assertEquals(List.of("enrollment 1/2", "enrollment 2/2"), progress);
    assertEquals(12, seen.size());
    ruvo_java_nativeJNI.delete_EnrollmentResult(result);
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void withoutAFingerOnlyANoFingerEventIsSent() {
    long result = ruvo_java_nativeJNI.BioManager_acquire(manager, null, COMPACT_V2, 1, 1, 0, 30);
    assertEquals(BIO_NO_FINGER, ruvo_java_nativeJNI.AcquisitionResult_getStatus(result, null));
    ruvo_java_nativeJNI.delete_AcquisitionResult(result);
    assertEquals(List.of("finger FINGER_NO_FINGER"), seen);
  }

  @Test
  void handlersThatDoNotOverrideRunTheCoreDefaults() {
    FingerEventHandler f = new FingerEventHandler();
    QualityEventHandler q = new QualityEventHandler();
    ImageEventHandler i = new ImageEventHandler();
    EnrollmentEventHandler e = new EnrollmentEventHandler();
    BiometryEventHandler b = new BiometryEventHandler();
    ruvo_java_nativeJNI.BioManager_setFingerEventHandler(manager, null, FingerEventHandler.getCPtr(f), f);
    ruvo_java_nativeJNI.BioManager_setQualityEventHandler(manager, null, QualityEventHandler.getCPtr(q), q);
    ruvo_java_nativeJNI.BioManager_setImageEventHandler(manager, null, ImageEventHandler.getCPtr(i), i);
    ruvo_java_nativeJNI.BioManager_setEnrollmentEventHandler(manager, null, EnrollmentEventHandler.getCPtr(e), e);
    ruvo_java_nativeJNI.BioManager_setBiometryEventHandler(manager, null, BiometryEventHandler.getCPtr(b), b);
    presentFinger();
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    long result = ruvo_java_nativeJNI.BioManager_enroll(manager, null, record, null, format, null, COMPACT_V2, 0, 1,
        0, 30);
    assertEquals(BIO_OK, ruvo_java_nativeJNI.EnrollmentResult_getStatus(result, null));
    assertTrue(seen.isEmpty());
    assertEquals(2, Sim.callCount(DEFAULTS.get(0)));
    assertEquals("2", Sim.lastArgument(DEFAULTS.get(0)));
    assertEquals(1, Sim.callCount(DEFAULTS.get(1)));
    assertEquals("30:6x5", Sim.lastArgument(DEFAULTS.get(2)));
    assertEquals("1/1", Sim.lastArgument(DEFAULTS.get(3)));
    assertEquals(1, Sim.callCount(DEFAULTS.get(4)));
    ruvo_java_nativeJNI.delete_EnrollmentResult(result);
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
    for (var h : new velkor.ruvo.api.EventHandlerProxy[] {f, q, i, e, b}) {
      h.delete();
    }
  }

  @Test
  void aZeroHandlerUnregistersAndOneHandlerMayServeTwoManagers() {
    presentFinger();
    long other = ruvo_java_nativeJNI.Terminal_createBioManager(terminal, null);
    registerOn(other);
    ruvo_java_nativeJNI.BioManager_setQualityEventHandler(manager, null, 0, null);
    ruvo_java_nativeJNI.BioManager_setBiometryEventHandler(manager, null, 0, null);
    long first = ruvo_java_nativeJNI.BioManager_acquire(manager, null, COMPACT_V2, 1, 1, 0, 30);
    assertEquals(3, seen.size());
    long second = ruvo_java_nativeJNI.BioManager_acquire(other, null, COMPACT_V2, 1, 1, 0, 30);
    assertEquals(8, seen.size());
    assertEquals(0, defaults());
    // The manager's registrations do not outlive it: the handlers are the Java side's.
    ruvo_java_nativeJNI.delete_BioManager(other);
    assertNotEquals(0, FingerEventHandler.getCPtr(finger));
    ruvo_java_nativeJNI.delete_AcquisitionResult(first);
    ruvo_java_nativeJNI.delete_AcquisitionResult(second);
  }

  @Test
  void aHandlerThatThrowsOnTheCallersThreadEndsTheCapture() {
    presentFinger();
    finger.toThrow = new IllegalStateException("sensor busy");
    long results = Sim.liveCount("Acquisition_result");
    RuntimeException e = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.BioManager_acquire(manager, null, COMPACT_V2, 1, 1, 0, 30));
    assertEquals(RuntimeException.class, e.getClass());
    assertEquals("sensor busy", e.getMessage());
    assertEquals(List.of("finger FINGER_PLACED"), seen);
    assertEquals(results, Sim.liveCount("Acquisition_result"));
    // Without a message, the director's own text.
    finger.toThrow = new IllegalStateException();
    RuntimeException bare = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.BioManager_acquire(manager, null, COMPACT_V2, 1, 1, 0, 30));
    assertEquals("Unspecified DirectorException message", bare.getMessage());
  }

  @Test
  void aHandlerThatThrowsOnTheDevicesThreadDoesNotStopTheEnrollment() {
    presentFinger();
    enrollment.toThrow = new IllegalArgumentException("no room");
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("u1");
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    long result = ruvo_java_nativeJNI.BioManager_enroll(manager, null, record, null, format, null, COMPACT_V2, 0, 1,
        0, 30);
    assertEquals(BIO_OK, ruvo_java_nativeJNI.EnrollmentResult_getStatus(result, null));
    assertEquals("no room", Sim.lastArgument("Bio_manager::enroll/handler_failure"));
    ruvo_java_nativeJNI.delete_EnrollmentResult(result);
    ruvo_java_nativeJNI.delete_Record(record);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void additionalFormatsGoInAndComeOutAsOpaqueLists() {
    long empty = ruvo_java_nativeJNI.BioManager_getAdditionalBiometricFormat(manager, null);
    assertNotEquals(0, empty);
    assertArrayEquals(new int[0], SimBiometrics.formatList(empty));
    long given = SimBiometrics.newFormatList(new int[] {3, 1, -9, 129});
    ruvo_java_nativeJNI.BioManager_setAdditionalBiometricFormat(manager, null, given);
    assertEquals("3,1,-9,129", Sim.lastArgument("Bio_manager::set_additional_biometric_format"));
    assertArrayEquals(new int[] {3, 1, -9, 129}, SimBiometrics.formatList(given));
    long first = ruvo_java_nativeJNI.BioManager_getAdditionalBiometricFormat(manager, null);
    long second = ruvo_java_nativeJNI.BioManager_getAdditionalBiometricFormat(manager, null);
    assertNotEquals(first, second);
    assertArrayEquals(new int[] {3, 1, -9, 129}, SimBiometrics.formatList(first));
    // A list read back is handed back unchanged.
    ruvo_java_nativeJNI.BioManager_setAdditionalBiometricFormat(manager, null, empty);
    ruvo_java_nativeJNI.BioManager_setAdditionalBiometricFormat(manager, null, second);
    assertEquals("3,1,-9,129", Sim.lastArgument("Bio_manager::set_additional_biometric_format"));
    long calls = Sim.callCount("Bio_manager::set_additional_biometric_format");
    Expect.nullPointer("std::vector< velkor::ruvo::Bio_data_format > const & is null",
        () -> ruvo_java_nativeJNI.BioManager_setAdditionalBiometricFormat(manager, null, 0));
    assertEquals(calls, Sim.callCount("Bio_manager::set_additional_biometric_format"));
    for (long list : new long[] {empty, given, first, second}) {
      SimBiometrics.deleteFormatList(list);
    }
  }
}
