package velkor.ruvo.tests.biometrics;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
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

/** The natives of the five biometric handler classes and the road of their events into Java. */
class BioEventHandlersTest {
  private static final String FINGER_DEFAULT = "Finger_event_handler::on_finger_event";
  private static final String QUALITY_DEFAULT = "Quality_event_handler::on_quality_event";
  private static final String IMAGE_DEFAULT = "Image_event_handler::on_image_event";
  private static final String ENROLLMENT_DEFAULT = "Enrollment_event_handler::on_enrollment_event";
  private static final String BIOMETRY_DEFAULT = "Biometry_event_handler::on_biometry_event";
  private static final String MESSAGE_NULL = "velkor::ruvo::Biometry_message const & is null";

  static class Finger extends FingerEventHandler {
    final List<String> seen = new ArrayList<>();
    int disconnected;

    @Override
    public void OnFingerEvent(FingerEventStatus status) {
      seen.add(status.toString());
    }

    @Override
    protected void swigDirectorDisconnect() {
      disconnected++;
      super.swigDirectorDisconnect();
    }
  }

  static class Quality extends QualityEventHandler {
    final List<Integer> seen = new ArrayList<>();
    final List<Thread> threads = new ArrayList<>();

    @Override
    public void OnQualityEvent(int quality) {
      seen.add(quality);
      threads.add(Thread.currentThread());
    }
  }

  /** Has an OnQualityEvent of another parameter list: it overrides nothing. */
  static class NotAnOverride extends QualityEventHandler {
    int calls;

    public void OnQualityEvent(long quality) {
      calls++;
    }
  }

  static class Image extends ImageEventHandler {
    final List<String> seen = new ArrayList<>();
    byte[] last;
    Thread thread;

    @Override
    public void OnImageEvent(byte[] image, int width, int height, int resolution, int bitsPerPixel,
        ImageCompressionAlgorithm compression, int quality) {
      last = image;
      thread = Thread.currentThread();
      seen.add(width + "," + height + "," + resolution + "," + bitsPerPixel + "," + compression + "," + quality);
    }
  }

  static class Enrollment extends EnrollmentEventHandler {
    final List<String> seen = new ArrayList<>();
    RuntimeException toThrow;

    @Override
    public void OnEnrollmentEvent(int step, int totalSteps) {
      seen.add(step + "/" + totalSteps);
      if (toThrow != null) {
        throw toThrow;
      }
    }
  }

  static class Biometry extends BiometryEventHandler {
    final List<String> seen = new ArrayList<>();
    Thread thread;

    @Override
    public void OnBiometryEvent(BiometryMessage message) {
      long m = BiometryMessage.getCPtr(message);
      thread = Thread.currentThread();
      seen.add(ruvo_java_nativeJNI.BiometryMessage_getIndex(m, message) + ":"
          + ruvo_java_nativeJNI.BiometryMessage_getData(m, message).length);
    }
  }

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void eachConstructorMakesANewDirector() {
    long[] handles = {ruvo_java_nativeJNI.new_FingerEventHandler(), ruvo_java_nativeJNI.new_FingerEventHandler(),
        ruvo_java_nativeJNI.new_QualityEventHandler(), ruvo_java_nativeJNI.new_ImageEventHandler(),
        ruvo_java_nativeJNI.new_EnrollmentEventHandler(), ruvo_java_nativeJNI.new_BiometryEventHandler()};
    for (int i = 0; i < handles.length; i++) {
      assertNotEquals(0, handles[i]);
      for (int j = 0; j < i; j++) {
        assertNotEquals(handles[j], handles[i]);
      }
    }
    // Never connected: events run the core's defaults and no Java code.
    assertEquals("|attached", Sim.raiseEvent("finger", handles[0], 1, false));
    assertEquals("|detached", Sim.raiseEvent("quality", handles[2], 9, true));
    assertEquals("|detached", SimBiometrics.raiseImage(handles[3], new byte[3], 1, 3, 0, 8, 0, 1, true));
    assertEquals("|attached", SimBiometrics.raiseEnrollment(handles[4], 1, 2, false));
    long message = SimBiometrics.newBiometryMessage(0, 0, 0, new byte[1]);
    assertEquals("|detached", SimBiometrics.raiseBiometry(handles[5], message, true));
    ruvo_java_nativeJNI.delete_BiometryMessage(message);
    for (String op : List.of(FINGER_DEFAULT, QUALITY_DEFAULT, IMAGE_DEFAULT, ENROLLMENT_DEFAULT, BIOMETRY_DEFAULT)) {
      assertEquals(1, Sim.callCount(op), op);
    }
    ruvo_java_nativeJNI.delete_FingerEventHandler(handles[0]);
    ruvo_java_nativeJNI.delete_FingerEventHandler(handles[1]);
    ruvo_java_nativeJNI.delete_QualityEventHandler(handles[2]);
    ruvo_java_nativeJNI.delete_ImageEventHandler(handles[3]);
    ruvo_java_nativeJNI.delete_EnrollmentEventHandler(handles[4]);
    ruvo_java_nativeJNI.delete_BiometryEventHandler(handles[5]);
  }

  @Test
  void eventsFromACoreThreadReachTheJavaOverrides() {
    Quality quality = new Quality();
    Image image = new Image();
    Enrollment enrollment = new Enrollment();
    Biometry biometry = new Biometry();
    byte[] pixels = {-128, -1, 0, 1, 127, 2};
    assertEquals("|detached", Sim.raiseEvent("quality", QualityEventHandler.getCPtr(quality), -5, true));
    assertEquals("|detached",
        SimBiometrics.raiseImage(ImageEventHandler.getCPtr(image), pixels, 3, 2, 500, 8, 1, 60, true));
    assertEquals("|detached", SimBiometrics.raiseEnrollment(EnrollmentEventHandler.getCPtr(enrollment), 2, 3, true));
    long message = SimBiometrics.newBiometryMessage(0, 7, 0, pixels);
    assertEquals("|detached", SimBiometrics.raiseBiometry(BiometryEventHandler.getCPtr(biometry), message, true));
    ruvo_java_nativeJNI.delete_BiometryMessage(message);
    assertEquals(List.of(-5), quality.seen);
    assertNotSame(Thread.currentThread(), quality.threads.get(0));
    assertEquals(List.of("3,2,500,8,IMAGE_COMPRESSION_WSQ,60"), image.seen);
    assertArrayEquals(pixels, image.last);
    assertNotSame(Thread.currentThread(), image.thread);
    assertEquals(List.of("2/3"), enrollment.seen);
    assertEquals(List.of("7:6"), biometry.seen);
    assertNotSame(Thread.currentThread(), biometry.thread);
    for (String op : List.of(QUALITY_DEFAULT, IMAGE_DEFAULT, ENROLLMENT_DEFAULT, BIOMETRY_DEFAULT)) {
      assertEquals(0, Sim.callCount(op), op);
    }
    quality.delete();
    image.delete();
    enrollment.delete();
    biometry.delete();
  }

  @ParameterizedTest
  @CsvSource({
    "2147483648, false, attached",  // one byte more than a Java array holds
    "2147483650, true, detached",
    "4294967301, false, attached",  // its 32-bit count would read as 5
  })
  void anImageNoJavaArrayCanHoldFailsTheEventInsteadOfBeingCut(long size, boolean onCoreThread, String thread) {
    Image image = new Image();
    long handle = ImageEventHandler.getCPtr(image);
    String raised = SimBiometrics.raiseImageOfSize(handle, size, onCoreThread);
    assertEquals("byte array too large for Java|" + thread, raised);
    assertTrue(image.seen.isEmpty());
    assertEquals(0, Sim.callCount(IMAGE_DEFAULT));
    // the handler is unharmed: the next image reaches it whole
    assertEquals("|" + thread, SimBiometrics.raiseImage(handle, new byte[] {9, 8}, 2, 1, 500, 8, 0, 70, onCoreThread));
    assertArrayEquals(new byte[] {9, 8}, image.last);
    image.delete();
  }

  @Test
  void plainNativesReachTheOverridesAndExplicitNativesTheCoreDefaults() {
    Finger finger = new Finger();
    Quality quality = new Quality();
    Image image = new Image();
    Enrollment enrollment = new Enrollment();
    Biometry biometry = new Biometry();
    long f = FingerEventHandler.getCPtr(finger);
    long q = QualityEventHandler.getCPtr(quality);
    long i = ImageEventHandler.getCPtr(image);
    long e = EnrollmentEventHandler.getCPtr(enrollment);
    long b = BiometryEventHandler.getCPtr(biometry);
    byte[] pixels = {-1, -128, 3};
    long message = SimBiometrics.newBiometryMessage(0, 1, 0, pixels);

    ruvo_java_nativeJNI.FingerEventHandler_OnFingerEvent(f, finger, 5);
    ruvo_java_nativeJNI.QualityEventHandler_OnQualityEvent(q, quality, 42);
    ruvo_java_nativeJNI.ImageEventHandler_OnImageEvent(i, image, pixels, 3, 1, 250, 8, 2, 9);
    ruvo_java_nativeJNI.EnrollmentEventHandler_OnEnrollmentEvent(e, enrollment, 1, 4);
    ruvo_java_nativeJNI.BiometryEventHandler_OnBiometryEvent(b, biometry, message, null);
    assertEquals(List.of("FINGER_PRESS_HARDER"), finger.seen);
    assertEquals(List.of(42), quality.seen);
    assertSame(Thread.currentThread(), quality.threads.get(0));
    assertEquals(List.of("3,1,250,8,IMAGE_COMPRESSION_BITMAP,9"), image.seen);
    assertArrayEquals(pixels, image.last);
    assertEquals(List.of("1/4"), enrollment.seen);
    assertEquals(List.of("1:3"), biometry.seen);

    ruvo_java_nativeJNI.FingerEventHandler_OnFingerEventSwigExplicitFingerEventHandler(f, finger, 77);
    ruvo_java_nativeJNI.QualityEventHandler_OnQualityEventSwigExplicitQualityEventHandler(q, quality, -1);
    ruvo_java_nativeJNI.ImageEventHandler_OnImageEventSwigExplicitImageEventHandler(i, image, pixels, 3, 1, 250, 8,
        99, 9);
    ruvo_java_nativeJNI.EnrollmentEventHandler_OnEnrollmentEventSwigExplicitEnrollmentEventHandler(e, enrollment,
        -2, 0);
    ruvo_java_nativeJNI.BiometryEventHandler_OnBiometryEventSwigExplicitBiometryEventHandler(b, biometry, message,
        null);
    // The values reach the core's defaults unchanged, and no Java method ran.
    assertEquals("77", Sim.lastArgument(FINGER_DEFAULT));
    assertEquals("-1", Sim.lastArgument(QUALITY_DEFAULT));
    assertEquals("3:3x1", Sim.lastArgument(IMAGE_DEFAULT));
    assertEquals("-2/0", Sim.lastArgument(ENROLLMENT_DEFAULT));
    assertEquals(1, Sim.callCount(BIOMETRY_DEFAULT));
    for (List<?> seen : List.of(finger.seen, quality.seen, image.seen, enrollment.seen, biometry.seen)) {
      assertEquals(1, seen.size());
    }
    // The Java array is unchanged by the calls.
    assertArrayEquals(new byte[] {-1, -128, 3}, pixels);
    ruvo_java_nativeJNI.delete_BiometryMessage(message);
    finger.delete();
    quality.delete();
    image.delete();
    enrollment.delete();
    biometry.delete();
  }

  @Test
  void theJavaBaseMethodsSendTheEventToTheCoreDefaults() {
    FingerEventHandler finger = new FingerEventHandler();
    ImageEventHandler image = new ImageEventHandler();
    BiometryEventHandler biometry = new BiometryEventHandler();
    finger.OnFingerEvent(FingerEventStatus.FINGER_MOVE_LEFT);
    image.OnImageEvent(new byte[4], 2, 2, 1, 8, ImageCompressionAlgorithm.IMAGE_COMPRESSION_NONE, 3);
    long message = SimBiometrics.newBiometryMessage(0, 0, 0, new byte[0]);
    biometry.OnBiometryEvent(new BiometryMessage(message, false));
    assertEquals("3", Sim.lastArgument(FINGER_DEFAULT));
    assertEquals("4:2x2", Sim.lastArgument(IMAGE_DEFAULT));
    assertEquals(1, Sim.callCount(BIOMETRY_DEFAULT));
    ruvo_java_nativeJNI.delete_BiometryMessage(message);
    finger.delete();
    image.delete();
    biometry.delete();
  }

  @Test
  void aMethodOfAnotherParameterListIsNoOverride() {
    NotAnOverride handler = new NotAnOverride();
    assertEquals("|attached", Sim.raiseEvent("quality", QualityEventHandler.getCPtr(handler), 3, false));
    assertEquals(0, handler.calls);
    assertEquals(1, Sim.callCount(QUALITY_DEFAULT));
    handler.delete();
  }

  @Test
  void nullMessagesAndArraysAreRefusedBeforeAnyCall() {
    Biometry biometry = new Biometry();
    long b = BiometryEventHandler.getCPtr(biometry);
    Expect.nullPointer(MESSAGE_NULL,
        () -> ruvo_java_nativeJNI.BiometryEventHandler_OnBiometryEvent(b, biometry, 0, null));
    Expect.nullPointer(MESSAGE_NULL, () -> ruvo_java_nativeJNI
        .BiometryEventHandler_OnBiometryEventSwigExplicitBiometryEventHandler(b, biometry, 0, null));
    Image image = new Image();
    long i = ImageEventHandler.getCPtr(image);
    Expect.nullPointer("null array",
        () -> ruvo_java_nativeJNI.ImageEventHandler_OnImageEvent(i, image, null, 1, 1, 1, 1, 0, 1));
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI
        .ImageEventHandler_OnImageEventSwigExplicitImageEventHandler(i, image, null, 1, 1, 1, 1, 0, 1));
    assertTrue(biometry.seen.isEmpty());
    assertTrue(image.seen.isEmpty());
    assertEquals(0, Sim.callCount(BIOMETRY_DEFAULT));
    assertEquals(0, Sim.callCount(IMAGE_DEFAULT));
    biometry.delete();
    image.delete();
  }

  @Test
  void anExceptionOfAJavaOverrideGoesBackToWhoeverRaisedTheEvent() {
    Enrollment enrollment = new Enrollment();
    long e = EnrollmentEventHandler.getCPtr(enrollment);
    enrollment.toThrow = new IllegalStateException("too many steps");
    assertEquals("too many steps|detached", SimBiometrics.raiseEnrollment(e, 1, 1, true));
    RuntimeException thrown = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.EnrollmentEventHandler_OnEnrollmentEvent(e, enrollment, 1, 1));
    assertEquals(RuntimeException.class, thrown.getClass());
    assertEquals("too many steps", thrown.getMessage());
    enrollment.toThrow = new IllegalStateException();
    thrown = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.EnrollmentEventHandler_OnEnrollmentEvent(e, enrollment, 1, 1));
    assertEquals("Unspecified DirectorException message", thrown.getMessage());
    enrollment.delete();
  }

  private static long collectedBiometryHandler(boolean keepStrong) {
    Biometry handler = new Biometry();
    if (keepStrong) {
      handler.swigReleaseOwnership();
    }
    return BiometryEventHandler.getCPtr(handler);
  }

  @Test
  void aHandlerWhoseJavaObjectIsGoneReportsANullUpcallAndAStrongOneSurvives() {
    long weak = collectedBiometryHandler(false);
    long strong = collectedBiometryHandler(true);
    long message = SimBiometrics.newBiometryMessage(0, 0, 0, new byte[2]);
    WeakReference<Object> probe = new WeakReference<>(new Object());
    for (int i = 0; i < 100 && probe.get() != null; i++) {
      System.gc();
    }
    assertNull(probe.get());
    String text = "null upcall object in velkor::ruvo::Biometry_event_handler::on_biometry_event ";
    String result = "";
    for (int i = 0; i < 100 && !result.startsWith(text); i++) {
      System.gc();
      result = SimBiometrics.raiseBiometry(weak, message, false);
    }
    assertEquals(text + "|attached", result);
    assertEquals("|detached", SimBiometrics.raiseBiometry(strong, message, true));
    assertEquals(0, Sim.callCount(BIOMETRY_DEFAULT));
    ruvo_java_nativeJNI.delete_BiometryMessage(message);
    ruvo_java_nativeJNI.delete_BiometryEventHandler(weak);
    ruvo_java_nativeJNI.delete_BiometryEventHandler(strong);
  }

  @Test
  void connectingTwiceAndOwnershipChangesKeepTheFirstPeer() {
    Finger finger = new Finger();
    long f = FingerEventHandler.getCPtr(finger);
    finger.swigReleaseOwnership();
    finger.swigReleaseOwnership();
    finger.swigTakeOwnership();
    finger.swigTakeOwnership();
    ruvo_java_nativeJNI.FingerEventHandler_change_ownership(finger, 0, true);
    ruvo_java_nativeJNI.QualityEventHandler_change_ownership(null, 0, false);
    ruvo_java_nativeJNI.ImageEventHandler_change_ownership(null, 0, true);
    ruvo_java_nativeJNI.EnrollmentEventHandler_change_ownership(null, 0, true);
    ruvo_java_nativeJNI.BiometryEventHandler_change_ownership(null, 0, true);
    FingerEventHandler other = new FingerEventHandler();
    ruvo_java_nativeJNI.FingerEventHandler_director_connect(other, f, true, false);
    other.delete();
    assertEquals("|attached", Sim.raiseEvent("finger", f, 1, false));
    assertEquals(List.of("FINGER_PLACED"), finger.seen);
    assertEquals(0, Sim.callCount(FINGER_DEFAULT));
    finger.delete();
    assertEquals(1, finger.disconnected);
    finger.delete();
    assertEquals(1, finger.disconnected);
    ruvo_java_nativeJNI.delete_FingerEventHandler(0);
    ruvo_java_nativeJNI.delete_QualityEventHandler(0);
    ruvo_java_nativeJNI.delete_ImageEventHandler(0);
    ruvo_java_nativeJNI.delete_EnrollmentEventHandler(0);
    ruvo_java_nativeJNI.delete_BiometryEventHandler(0);
  }

  @Test
  void aQualityHandlerConnectedWithoutOwnershipIsHeldWeakly() {
    // mem_own other than true (2 counts as false too) gives a weak reference: the override still runs
    // while the Java object lives.
    Quality quality = new Quality();
    long bare = ruvo_java_nativeJNI.new_QualityEventHandler();
    ruvo_java_nativeJNI.QualityEventHandler_director_connect(quality, bare, false, false);
    assertEquals("|attached", Sim.raiseEvent("quality", bare, 11, false));
    assertEquals(List.of(11), quality.seen);
    // Its own handler first: deleting the bare one disconnects the Java object, which could then
    // no longer free its own.
    quality.delete();
    ruvo_java_nativeJNI.delete_QualityEventHandler(bare);
  }
}
