package velkor.ruvo.tests.desfire;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;

import java.util.function.BiConsumer;
import java.util.function.LongFunction;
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

/** The AES key's validity dates, version and release. */
class AesKeyFieldsTest {
  record Date(String core, BiConsumer<Long, String> set, LongFunction<String> get) {
    @Override
    public String toString() {
      return core;
    }
  }

  static Stream<Date> dates() {
    return Stream.of(
        new Date("validity_start_date", (k, v) -> ruvo_java_nativeJNI.AesKey_setValidityStartDate(k, null, v),
            k -> ruvo_java_nativeJNI.AesKey_getValidityStartDate(k, null)),
        new Date("validity_end_date", (k, v) -> ruvo_java_nativeJNI.AesKey_setValidityEndDate(k, null, v),
            k -> ruvo_java_nativeJNI.AesKey_getValidityEndDate(k, null)));
  }

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static long fullKey() {
    return ruvo_java_nativeJNI.new_AesKey__SWIG_1(7, new byte[] {1, 2, 3}, "2026-01-01", "2030-12-31", 4);
  }

  @Test
  void fullConstructorValuesReadBack() {
    long key = fullKey();
    try {
      assertEquals("2026-01-01", ruvo_java_nativeJNI.AesKey_getValidityStartDate(key, null));
      assertEquals("2030-12-31", ruvo_java_nativeJNI.AesKey_getValidityEndDate(key, null));
      assertEquals(4, ruvo_java_nativeJNI.AesKey_getVersion(key, null));
    } finally {
      ruvo_java_nativeJNI.delete_AesKey(key);
    }
  }

  @Test
  void defaultKeyHasEmptyDatesAndVersionZero() {
    long key = ruvo_java_nativeJNI.new_AesKey__SWIG_0();
    try {
      assertEquals("", ruvo_java_nativeJNI.AesKey_getValidityStartDate(key, null));
      assertEquals("", ruvo_java_nativeJNI.AesKey_getValidityEndDate(key, null));
      assertEquals(0, ruvo_java_nativeJNI.AesKey_getVersion(key, null));
    } finally {
      ruvo_java_nativeJNI.delete_AesKey(key);
    }
  }

  @ParameterizedTest
  @MethodSource("dates")
  void dateIsStoredAndReturnedAsNewString(Date d) {
    long key = fullKey();
    try {
      d.set().accept(key, "2028-02-29 été");
      assertEquals("2028-02-29 été", Sim.lastArgument("Aes_key::set_" + d.core()));
      String first = d.get().apply(key);
      assertEquals("2028-02-29 été", first);
      assertNotSame(first, d.get().apply(key));
      d.set().accept(key, "");
      assertEquals("", d.get().apply(key));
    } finally {
      ruvo_java_nativeJNI.delete_AesKey(key);
    }
  }

  @ParameterizedTest
  @MethodSource("dates")
  void nullDateIsRefusedBeforeTheCore(Date d) {
    long key = fullKey();
    try {
      String before = d.get().apply(key);
      Expect.nullPointer("null string", () -> d.set().accept(key, null));
      assertEquals(0, Sim.callCount("Aes_key::set_" + d.core()));
      assertEquals(before, d.get().apply(key));
    } finally {
      ruvo_java_nativeJNI.delete_AesKey(key);
    }
  }

  static Stream<Arguments> versions() {
    return Stream.of(Arguments.of(0L, 0L), Arguments.of(12L, 12L), Arguments.of(-1L, 4294967295L),
        Arguments.of(2147483648L, 2147483648L), Arguments.of(4294967296L, 0L), Arguments.of(4294967297L, 1L));
  }

  @ParameterizedTest
  @MethodSource("versions")
  void versionKeepsItsLow32BitsAndComesBackUnsigned(long given, long stored) {
    long key = fullKey();
    try {
      ruvo_java_nativeJNI.AesKey_setVersion(key, null, given);
      assertEquals(Long.toString(stored), Sim.lastArgument("Aes_key::set_version"));
      assertEquals(stored, ruvo_java_nativeJNI.AesKey_getVersion(key, null));
    } finally {
      ruvo_java_nativeJNI.delete_AesKey(key);
    }
  }

  @ParameterizedTest
  @MethodSource("dates")
  void dateCoreFaultsAreTranslated(Date d) {
    long key = fullKey();
    try {
      Expect.coreFault("Aes_key::set_" + d.core(), "Security_exception", SecurityException.class,
          () -> d.set().accept(key, "2040-01-01"));
      Sim.armFault("Aes_key::get_" + d.core(), "Security_exception", "no", "", 0);
      String[] got = {"unset"};
      org.junit.jupiter.api.Assertions.assertThrows(SecurityException.class, () -> got[0] = d.get().apply(key));
      assertEquals("unset", got[0]);
    } finally {
      ruvo_java_nativeJNI.delete_AesKey(key);
    }
  }

  @Test
  void versionCoreFaultsAreTranslated() {
    long key = fullKey();
    try {
      Expect.coreFault("Aes_key::set_version", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.AesKey_setVersion(key, null, 9));
      assertEquals(4, ruvo_java_nativeJNI.AesKey_getVersion(key, null));
      Expect.coreFault("Aes_key::get_version", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.AesKey_getVersion(key, null));
    } finally {
      ruvo_java_nativeJNI.delete_AesKey(key);
    }
  }

  @Test
  void deleteFreesTheKeyAndIgnoresZero() {
    long before = Sim.liveCount("Aes_key");
    long key = fullKey();
    assertEquals(before + 1, Sim.liveCount("Aes_key"));
    ruvo_java_nativeJNI.delete_AesKey(key);
    assertEquals(before, Sim.liveCount("Aes_key"));
    ruvo_java_nativeJNI.delete_AesKey(0);
    assertEquals(before, Sim.liveCount("Aes_key"));
  }
}
