package velkor.ruvo.tests.desfire;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;

import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** The SEOS key: construction, every field, the cut rules, secrets kept out of records, and release. */
class SeosKeyTest {
  static final String CONSTRUCT = "Contactless_seos_key::Contactless_seos_key";

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  static long key() {
    return ruvo_java_nativeJNI.new_ContactlessSeosKey__SWIG_1(3, 7, new byte[] {9, -9, 8}, "2026-01-01", "2030-01-01");
  }

  @Test
  void fullConstructorKeepsItsOrderAndNoKeyBytesAreRecorded() {
    long k = key();
    try {
      assertEquals("3 7 3 bytes 2026-01-01 2030-01-01", Sim.lastArgument(CONSTRUCT));
      assertEquals(3, ruvo_java_nativeJNI.ContactlessSeosKey_getCipherAlgo(k, null));
      assertEquals(7, ruvo_java_nativeJNI.ContactlessSeosKey_getKeyId(k, null));
      assertArrayEquals(new byte[] {9, -9, 8}, ruvo_java_nativeJNI.ContactlessSeosKey_getKeyValue(k, null));
      assertEquals("2026-01-01", ruvo_java_nativeJNI.ContactlessSeosKey_getValidityStartDate(k, null));
      assertEquals("2030-01-01", ruvo_java_nativeJNI.ContactlessSeosKey_getValidityEndDate(k, null));
      ruvo_java_nativeJNI.ContactlessSeosKey_setKeyValue(k, null, new byte[] {1, 2});
      assertEquals("2 bytes", Sim.lastArgument("Contactless_seos_key::set_key_value"));
      byte[] value = ruvo_java_nativeJNI.ContactlessSeosKey_getKeyValue(k, null);
      assertNotSame(value, ruvo_java_nativeJNI.ContactlessSeosKey_getKeyValue(k, null));
      assertArrayEquals(new byte[] {1, 2}, value);
    } finally {
      ruvo_java_nativeJNI.delete_ContactlessSeosKey(k);
    }
  }

  @Test
  void defaultKeyIsEmpty() {
    long k = ruvo_java_nativeJNI.new_ContactlessSeosKey__SWIG_0();
    try {
      assertEquals(0, ruvo_java_nativeJNI.ContactlessSeosKey_getKeyId(k, null));
      assertArrayEquals(new byte[0], ruvo_java_nativeJNI.ContactlessSeosKey_getKeyValue(k, null));
      assertEquals("", ruvo_java_nativeJNI.ContactlessSeosKey_getValidityStartDate(k, null));
    } finally {
      ruvo_java_nativeJNI.delete_ContactlessSeosKey(k);
    }
  }

  static Stream<Arguments> cuts() {
    return Stream.of(Arguments.of(-1L, 4294967295L), Arguments.of(4294967296L, 0L), Arguments.of(4294967297L, 1L));
  }

  @ParameterizedTest
  @MethodSource("cuts")
  void keyIdIsCutToItsLow32Bits(long given, long stored) {
    long k = ruvo_java_nativeJNI.new_ContactlessSeosKey__SWIG_1(0, given, new byte[0], "", "");
    try {
      assertEquals(stored, ruvo_java_nativeJNI.ContactlessSeosKey_getKeyId(k, null));
      ruvo_java_nativeJNI.ContactlessSeosKey_setKeyId(k, null, 5);
      ruvo_java_nativeJNI.ContactlessSeosKey_setKeyId(k, null, given);
      assertEquals(stored, ruvo_java_nativeJNI.ContactlessSeosKey_getKeyId(k, null));
    } finally {
      ruvo_java_nativeJNI.delete_ContactlessSeosKey(k);
    }
  }

  @Test
  void settersChangeTheirFieldAndAlgorithmsPassUnchanged() {
    long k = key();
    try {
      ruvo_java_nativeJNI.ContactlessSeosKey_setCipherAlgo(k, null, 42);
      assertEquals(42, ruvo_java_nativeJNI.ContactlessSeosKey_getCipherAlgo(k, null));
      ruvo_java_nativeJNI.ContactlessSeosKey_setValidityStartDate(k, null, "a");
      ruvo_java_nativeJNI.ContactlessSeosKey_setValidityEndDate(k, null, "b");
      assertEquals("a", ruvo_java_nativeJNI.ContactlessSeosKey_getValidityStartDate(k, null));
      assertEquals("b", ruvo_java_nativeJNI.ContactlessSeosKey_getValidityEndDate(k, null));
    } finally {
      ruvo_java_nativeJNI.delete_ContactlessSeosKey(k);
    }
  }

  @Test
  void nullArgumentsAreRefusedBeforeTheCore() {
    long before = Sim.liveCount("Contactless_seos_key");
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.new_ContactlessSeosKey__SWIG_1(0, 1, new byte[0], null, "x"));
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.new_ContactlessSeosKey__SWIG_1(0, 1, new byte[0], "x", null));
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.new_ContactlessSeosKey__SWIG_1(0, 1, null, "x", "y"));
    assertEquals(0, Sim.callCount(CONSTRUCT));
    assertEquals(before, Sim.liveCount("Contactless_seos_key"));
    long k = key();
    try {
      Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.ContactlessSeosKey_setValidityStartDate(k, null, null));
      Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.ContactlessSeosKey_setValidityEndDate(k, null, null));
      Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.ContactlessSeosKey_setKeyValue(k, null, null));
      assertEquals("2026-01-01", ruvo_java_nativeJNI.ContactlessSeosKey_getValidityStartDate(k, null));
      assertArrayEquals(new byte[] {9, -9, 8}, ruvo_java_nativeJNI.ContactlessSeosKey_getKeyValue(k, null));
    } finally {
      ruvo_java_nativeJNI.delete_ContactlessSeosKey(k);
    }
  }

  @Test
  void coreFaultsAreTranslatedAndLeaveNothingBehind() {
    long before = Sim.liveCount("Contactless_seos_key");
    Expect.coreFault(CONSTRUCT, "Security_exception", SecurityException.class, SeosKeyTest::key);
    Expect.allocationFailure(CONSTRUCT, () -> ruvo_java_nativeJNI.new_ContactlessSeosKey__SWIG_0());
    assertEquals(before, Sim.liveCount("Contactless_seos_key"));
    long k = key();
    try {
      Expect.coreFault("Contactless_seos_key::set_cipher_algo", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.ContactlessSeosKey_setCipherAlgo(k, null, 1));
      assertEquals(3, ruvo_java_nativeJNI.ContactlessSeosKey_getCipherAlgo(k, null));
      Expect.coreFault("Contactless_seos_key::get_key_value", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.ContactlessSeosKey_getKeyValue(k, null));
      Expect.coreFault("Contactless_seos_key::get_validity_end_date", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.ContactlessSeosKey_getValidityEndDate(k, null));
    } finally {
      ruvo_java_nativeJNI.delete_ContactlessSeosKey(k);
    }
    ruvo_java_nativeJNI.delete_ContactlessSeosKey(0);
    assertEquals(before, Sim.liveCount("Contactless_seos_key"));
  }
}
