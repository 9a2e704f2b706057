package velkor.ruvo.tests.biometrics;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.BiometricException;
import velkor.ruvo.api.BiometryMessage;
import velkor.ruvo.api.FingerImageMessage;
import velkor.ruvo.api.ImageMessage;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimBiometrics;

/** The reading natives of biometry, image and finger image messages. */
class BiometryMessageTest {
  private static final byte[] PIXELS = {0, -1, -128, 127, 5, 6};

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static long image(boolean reference, int finger) {
    return SimBiometrics.newImageMessage(4, PIXELS, 3, 2, 500, 501, 1, 8, 7, reference, 6, 1, 2, finger);
  }

  @Test
  void aBiometryMessageGivesItsValuesAndACopyOfItsData() {
    long m = SimBiometrics.newBiometryMessage(0, -3, 129, PIXELS);
    assertEquals(0, ruvo_java_nativeJNI.BiometryMessage_getMessageType(m, null));
    assertEquals(-3, ruvo_java_nativeJNI.BiometryMessage_getIndex(m, null));
    assertEquals(129, ruvo_java_nativeJNI.BiometryMessage_getFormat(m, null));
    byte[] data = ruvo_java_nativeJNI.BiometryMessage_getData(m, null);
    assertArrayEquals(PIXELS, data);
    data[0] = 42;
    assertArrayEquals(PIXELS, ruvo_java_nativeJNI.BiometryMessage_getData(m, null));
    long empty = SimBiometrics.newBiometryMessage(77, 0, 0, new byte[0]);
    assertEquals(77, ruvo_java_nativeJNI.BiometryMessage_getMessageType(empty, null));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.BiometryMessage_getData(empty, null));
    ruvo_java_nativeJNI.delete_BiometryMessage(m);
    ruvo_java_nativeJNI.delete_BiometryMessage(empty);
  }

  @Test
  void equalityComparesEveryValueAndRefusesANullOther() {
    long a = SimBiometrics.newBiometryMessage(1, 2, 3, PIXELS);
    long b = SimBiometrics.newBiometryMessage(1, 2, 3, PIXELS);
    long c = SimBiometrics.newBiometryMessage(1, 2, 3, new byte[] {0});
    assertTrue(ruvo_java_nativeJNI.BiometryMessage_isEqual(a, null, b, null));
    assertFalse(ruvo_java_nativeJNI.BiometryMessage_isEqual(a, null, c, null));
    long calls = Sim.callCount("Biometry_message::is_equal");
    Expect.nullPointer("velkor::ruvo::Biometry_message const & is null",
        () -> ruvo_java_nativeJNI.BiometryMessage_isEqual(a, null, 0, null));
    assertEquals(calls, Sim.callCount("Biometry_message::is_equal"));
    for (long m : new long[] {a, b, c}) {
      ruvo_java_nativeJNI.delete_BiometryMessage(m);
    }
  }

  @Test
  void anImageMessageGivesItsImageValues() {
    long m = image(false, -1);
    assertEquals(1, ruvo_java_nativeJNI.BiometryMessage_getMessageType(m, null));
    assertEquals(3, ruvo_java_nativeJNI.ImageMessage_getWidth(m, null));
    assertEquals(2, ruvo_java_nativeJNI.ImageMessage_getHeight(m, null));
    assertEquals(500, ruvo_java_nativeJNI.ImageMessage_getHorizontalResolution(m, null));
    assertEquals(501, ruvo_java_nativeJNI.ImageMessage_getVerticalResolution(m, null));
    assertEquals(1, ruvo_java_nativeJNI.ImageMessage_getCompressionAlgorithm(m, null));
    assertEquals(8, ruvo_java_nativeJNI.ImageMessage_getBitDepth(m, null));
    assertEquals(7, ruvo_java_nativeJNI.ImageMessage_getConsolidationStatus(m, null));
    assertFalse(ruvo_java_nativeJNI.ImageMessage_isReferenceImage(m, null));
    assertEquals(6, ruvo_java_nativeJNI.ImageMessage_getBiometryId(m, null));
    assertEquals(1, ruvo_java_nativeJNI.ImageMessage_getColorSpace(m, null));
    assertEquals(2, ruvo_java_nativeJNI.ImageMessage_getImageCategory(m, null));
    assertArrayEquals(PIXELS, ruvo_java_nativeJNI.BiometryMessage_getData(m, null));
    ruvo_java_nativeJNI.delete_ImageMessage(m);
  }

  @Test
  void aFingerImageHandleServesAllThreeClassesAndAnswersWithItsOwnClass() {
    long m = image(false, 9);
    assertEquals(9, ruvo_java_nativeJNI.FingerImageMessage_getFingerId(m, null));
    assertEquals(2, ruvo_java_nativeJNI.BiometryMessage_getMessageType(m, null));
    assertEquals(3, ruvo_java_nativeJNI.ImageMessage_getWidth(m, null));
    // The finger image's own is_reference_image answers, not the image message's.
    assertTrue(ruvo_java_nativeJNI.ImageMessage_isReferenceImage(m, null));
    assertEquals(1, Sim.callCount("Finger_image_message::is_reference_image"));
    assertEquals(0, Sim.callCount("Image_message::is_reference_image"));
    // Upcasts give the same number, 0 included; the Java classes build on them.
    assertEquals(m, ruvo_java_nativeJNI.FingerImageMessage_SWIGUpcast(m));
    assertEquals(m, ruvo_java_nativeJNI.ImageMessage_SWIGUpcast(m));
    assertEquals(0, ruvo_java_nativeJNI.ImageMessage_SWIGUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.FingerImageMessage_SWIGUpcast(0));
    assertEquals(m, BiometryMessage.getCPtr(new FingerImageMessage(m, false)));
    assertEquals(m, BiometryMessage.getCPtr(new ImageMessage(m, false)));
    ruvo_java_nativeJNI.delete_FingerImageMessage(m);
  }

  @Test
  void deletesFreeThroughTheVirtualDestructorAndIgnoreZero() {
    long live = Sim.liveCount("Biometry_message");
    long finger = image(true, 2);
    long plain = image(true, -1);
    long message = SimBiometrics.newBiometryMessage(0, 0, 0, PIXELS);
    assertEquals(live + 3, Sim.liveCount("Biometry_message"));
    // Freed through a base-class delete, as a Java proxy of the base class would.
    ruvo_java_nativeJNI.delete_BiometryMessage(finger);
    ruvo_java_nativeJNI.delete_ImageMessage(plain);
    new BiometryMessage(message, true).delete();
    ruvo_java_nativeJNI.delete_BiometryMessage(0);
    ruvo_java_nativeJNI.delete_ImageMessage(0);
    ruvo_java_nativeJNI.delete_FingerImageMessage(0);
    assertEquals(live, Sim.liveCount("Biometry_message"));
  }

  @Test
  void coreFaultsOfTheReadersBecomeTheirJavaExceptions() {
    long m = image(false, 3);
    String[] operations = {"Biometry_message::get_data", "Image_message::get_width", "Image_message::get_color_space",
        "Finger_image_message::get_finger_id", "Biometry_message::is_equal"};
    org.junit.jupiter.api.function.Executable[] calls = {
        () -> ruvo_java_nativeJNI.BiometryMessage_getData(m, null),
        () -> ruvo_java_nativeJNI.ImageMessage_getWidth(m, null),
        () -> ruvo_java_nativeJNI.ImageMessage_getColorSpace(m, null),
        () -> ruvo_java_nativeJNI.FingerImageMessage_getFingerId(m, null),
        () -> ruvo_java_nativeJNI.BiometryMessage_isEqual(m, null, m, null)};
    for (int i = 0; i < operations.length; i++) {
      Expect.coreFault(operations[i], "Biometric_exception", BiometricException.class, calls[i]);
    }
    ruvo_java_nativeJNI.delete_FingerImageMessage(m);
  }
}
