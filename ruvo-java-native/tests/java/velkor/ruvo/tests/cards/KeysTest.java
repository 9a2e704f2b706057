package velkor.ruvo.tests.cards;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;

import java.util.List;
import java.util.Map;
import java.util.function.BiConsumer;
import java.util.function.LongConsumer;
import java.util.function.LongFunction;
import java.util.function.LongSupplier;
import java.util.function.ToLongFunction;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** The key value classes: construction, every accessor, the cut and copy rules, and release. */
class KeysTest {
  enum Kind { UINT, ENUM, BYTES, TEXT }

  /** One field: its kind, its core accessor names, its place in the full constructor and its natives. */
  record Field(Kind kind, String core, int position, BiConsumer<Long, Object> set, LongFunction<Object> get) {
    @Override
    public String toString() {
      return core;
    }
  }

  /** One key class: its constructors, the kinds of its full constructor's values, its release and fields. */
  record KeyClass(String java, String core, LongSupplier newDefault, ToLongFunction<Object[]> newFull,
      List<Kind> constructor, LongConsumer delete, List<Field> fields) {
    @Override
    public String toString() {
      return java;
    }
  }

  static final List<KeyClass> KEYS = List.of(
    new KeyClass("ContactlessDesfireKey", "Contactless_desfire_key", ruvo_java_nativeJNI::new_ContactlessDesfireKey__SWIG_0,
        v -> ruvo_java_nativeJNI.new_ContactlessDesfireKey__SWIG_1((Integer) v[0], (Long) v[1], (byte[]) v[2], (String) v[3], (String) v[4], (Long) v[5]),
        List.of(Kind.ENUM, Kind.UINT, Kind.BYTES, Kind.TEXT, Kind.TEXT, Kind.UINT), ruvo_java_nativeJNI::delete_ContactlessDesfireKey,
        List.of(new Field(Kind.ENUM, "cipher_algo", 0,
                (k, value) -> ruvo_java_nativeJNI.ContactlessDesfireKey_setCipherAlgo(k, null, (int) (Integer) value),
                k -> ruvo_java_nativeJNI.ContactlessDesfireKey_getCipherAlgo(k, null)),
            new Field(Kind.UINT, "key_id", 1,
                (k, value) -> ruvo_java_nativeJNI.ContactlessDesfireKey_setKeyId(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.ContactlessDesfireKey_getKeyId(k, null)),
            new Field(Kind.BYTES, "key_value", 2,
                (k, value) -> ruvo_java_nativeJNI.ContactlessDesfireKey_setKeyValue(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.ContactlessDesfireKey_getKeyValue(k, null)),
            new Field(Kind.TEXT, "validity_start_date", 3,
                (k, value) -> ruvo_java_nativeJNI.ContactlessDesfireKey_setValidityStartDate(k, null, (String) value),
                k -> ruvo_java_nativeJNI.ContactlessDesfireKey_getValidityStartDate(k, null)),
            new Field(Kind.TEXT, "validity_end_date", 4,
                (k, value) -> ruvo_java_nativeJNI.ContactlessDesfireKey_setValidityEndDate(k, null, (String) value),
                k -> ruvo_java_nativeJNI.ContactlessDesfireKey_getValidityEndDate(k, null)),
            new Field(Kind.UINT, "version", 5,
                (k, value) -> ruvo_java_nativeJNI.ContactlessDesfireKey_setVersion(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.ContactlessDesfireKey_getVersion(k, null)))),
    new KeyClass("ContactlessMifareKey", "Contactless_mifare_key", ruvo_java_nativeJNI::new_ContactlessMifareKey__SWIG_0,
        v -> ruvo_java_nativeJNI.new_ContactlessMifareKey__SWIG_1((Long) v[0], (Integer) v[1], (byte[]) v[2], (byte[]) v[3], (String) v[4], (String) v[5], (Long) v[6]),
        List.of(Kind.UINT, Kind.ENUM, Kind.BYTES, Kind.BYTES, Kind.TEXT, Kind.TEXT, Kind.UINT), ruvo_java_nativeJNI::delete_ContactlessMifareKey,
        List.of(new Field(Kind.UINT, "sector_number", 0,
                (k, value) -> ruvo_java_nativeJNI.ContactlessMifareKey_setSectorNumber(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.ContactlessMifareKey_getSectorNumber(k, null)),
            new Field(Kind.ENUM, "cipher_algo", 1,
                (k, value) -> ruvo_java_nativeJNI.ContactlessMifareKey_setCipherAlgo(k, null, (int) (Integer) value),
                k -> ruvo_java_nativeJNI.ContactlessMifareKey_getCipherAlgo(k, null)),
            new Field(Kind.BYTES, "key_a", 2,
                (k, value) -> ruvo_java_nativeJNI.ContactlessMifareKey_setKeyA(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.ContactlessMifareKey_getKeyA(k, null)),
            new Field(Kind.BYTES, "key_b", 3,
                (k, value) -> ruvo_java_nativeJNI.ContactlessMifareKey_setKeyB(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.ContactlessMifareKey_getKeyB(k, null)),
            new Field(Kind.TEXT, "validity_start_date", 4,
                (k, value) -> ruvo_java_nativeJNI.ContactlessMifareKey_setValidityStartDate(k, null, (String) value),
                k -> ruvo_java_nativeJNI.ContactlessMifareKey_getValidityStartDate(k, null)),
            new Field(Kind.TEXT, "validity_end_date", 5,
                (k, value) -> ruvo_java_nativeJNI.ContactlessMifareKey_setValidityEndDate(k, null, (String) value),
                k -> ruvo_java_nativeJNI.ContactlessMifareKey_getValidityEndDate(k, null)),
            new Field(Kind.UINT, "version", 6,
                (k, value) -> ruvo_java_nativeJNI.ContactlessMifareKey_setVersion(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.ContactlessMifareKey_getVersion(k, null)))),
    new KeyClass("ContactlessIclassKey", "Contactless_iclass_key", ruvo_java_nativeJNI::new_ContactlessIclassKey__SWIG_0,
        v -> ruvo_java_nativeJNI.new_ContactlessIclassKey__SWIG_1((Long) v[0], (byte[]) v[1], (byte[]) v[2], (String) v[3], (String) v[4], (Long) v[5]),
        List.of(Kind.UINT, Kind.BYTES, Kind.BYTES, Kind.TEXT, Kind.TEXT, Kind.UINT), ruvo_java_nativeJNI::delete_ContactlessIclassKey,
        List.of(new Field(Kind.UINT, "page_index", 0,
                (k, value) -> ruvo_java_nativeJNI.ContactlessIclassKey_setPageIndex(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.ContactlessIclassKey_getPageIndex(k, null)),
            new Field(Kind.BYTES, "key_1", 1,
                (k, value) -> ruvo_java_nativeJNI.ContactlessIclassKey_setKey1(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.ContactlessIclassKey_getKey1(k, null)),
            new Field(Kind.BYTES, "key_2", 2,
                (k, value) -> ruvo_java_nativeJNI.ContactlessIclassKey_setKey2(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.ContactlessIclassKey_getKey2(k, null)),
            new Field(Kind.TEXT, "validity_start_date", 3,
                (k, value) -> ruvo_java_nativeJNI.ContactlessIclassKey_setValidityStartDate(k, null, (String) value),
                k -> ruvo_java_nativeJNI.ContactlessIclassKey_getValidityStartDate(k, null)),
            new Field(Kind.TEXT, "validity_end_date", 4,
                (k, value) -> ruvo_java_nativeJNI.ContactlessIclassKey_setValidityEndDate(k, null, (String) value),
                k -> ruvo_java_nativeJNI.ContactlessIclassKey_getValidityEndDate(k, null)),
            new Field(Kind.UINT, "version", 5,
                (k, value) -> ruvo_java_nativeJNI.ContactlessIclassKey_setVersion(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.ContactlessIclassKey_getVersion(k, null)))),
    new KeyClass("ContactlessQ3Key", "Contactless_q3_key", ruvo_java_nativeJNI::new_ContactlessQ3Key__SWIG_0,
        v -> ruvo_java_nativeJNI.new_ContactlessQ3Key__SWIG_1((byte[]) v[0], (Long) v[1]),
        List.of(Kind.BYTES, Kind.UINT), ruvo_java_nativeJNI::delete_ContactlessQ3Key,
        List.of(new Field(Kind.BYTES, "key", 0,
                (k, value) -> ruvo_java_nativeJNI.ContactlessQ3Key_setKey(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.ContactlessQ3Key_getKey(k, null)),
            new Field(Kind.UINT, "sector_index", 1,
                (k, value) -> ruvo_java_nativeJNI.ContactlessQ3Key_setSectorIndex(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.ContactlessQ3Key_getSectorIndex(k, null)))),
    new KeyClass("RsaKey", "Rsa_key", ruvo_java_nativeJNI::new_RsaKey__SWIG_0,
        v -> ruvo_java_nativeJNI.new_RsaKey__SWIG_1((Long) v[0], (byte[]) v[1], (byte[]) v[2], (byte[]) v[3], (String) v[4], (String) v[5], (Long) v[6]),
        List.of(Kind.UINT, Kind.BYTES, Kind.BYTES, Kind.BYTES, Kind.TEXT, Kind.TEXT, Kind.UINT), ruvo_java_nativeJNI::delete_RsaKey,
        List.of(new Field(Kind.UINT, "index", 0,
                (k, value) -> ruvo_java_nativeJNI.RsaKey_setIndex(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.RsaKey_getIndex(k, null)),
            new Field(Kind.BYTES, "private_exponent", 1,
                (k, value) -> ruvo_java_nativeJNI.RsaKey_setPrivateExponent(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.RsaKey_getPrivateExponent(k, null)),
            new Field(Kind.BYTES, "public_exponent", 2,
                (k, value) -> ruvo_java_nativeJNI.RsaKey_setPublicExponent(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.RsaKey_getPublicExponent(k, null)),
            new Field(Kind.BYTES, "modulo", 3,
                (k, value) -> ruvo_java_nativeJNI.RsaKey_setModulo(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.RsaKey_getModulo(k, null)),
            new Field(Kind.TEXT, "validity_start_date", 4,
                (k, value) -> ruvo_java_nativeJNI.RsaKey_setValidityStartDate(k, null, (String) value),
                k -> ruvo_java_nativeJNI.RsaKey_getValidityStartDate(k, null)),
            new Field(Kind.TEXT, "validity_end_date", 5,
                (k, value) -> ruvo_java_nativeJNI.RsaKey_setValidityEndDate(k, null, (String) value),
                k -> ruvo_java_nativeJNI.RsaKey_getValidityEndDate(k, null)),
            new Field(Kind.UINT, "version", 6,
                (k, value) -> ruvo_java_nativeJNI.RsaKey_setVersion(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.RsaKey_getVersion(k, null)))),
    new KeyClass("UsbScriptKey", "Usb_script_key", ruvo_java_nativeJNI::new_UsbScriptKey__SWIG_0,
        v -> ruvo_java_nativeJNI.new_UsbScriptKey__SWIG_1((byte[]) v[0]),
        List.of(Kind.BYTES), ruvo_java_nativeJNI::delete_UsbScriptKey,
        List.of(new Field(Kind.BYTES, "key", 0,
                (k, value) -> ruvo_java_nativeJNI.UsbScriptKey_setKey(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.UsbScriptKey_getKey(k, null)))),
    new KeyClass("AesKey", "Aes_key", ruvo_java_nativeJNI::new_AesKey__SWIG_0,
        v -> ruvo_java_nativeJNI.new_AesKey__SWIG_1((Long) v[0], (byte[]) v[1], (String) v[2], (String) v[3], (Long) v[4]),
        List.of(Kind.UINT, Kind.BYTES, Kind.TEXT, Kind.TEXT, Kind.UINT), ruvo_java_nativeJNI::delete_AesKey,
        List.of(new Field(Kind.UINT, "key_id", 0,
                (k, value) -> ruvo_java_nativeJNI.AesKey_setKeyId(k, null, (long) (Long) value),
                k -> ruvo_java_nativeJNI.AesKey_getKeyId(k, null)),
            new Field(Kind.BYTES, "key_value", 1,
                (k, value) -> ruvo_java_nativeJNI.AesKey_setKeyValue(k, null, (byte[]) value),
                k -> ruvo_java_nativeJNI.AesKey_getKeyValue(k, null)))));

  static Stream<KeyClass> keys() {
    return KEYS.stream();
  }

  static Stream<Arguments> fields(Kind kind) {
    return KEYS.stream().flatMap(k -> k.fields().stream().filter(f -> f.kind() == kind).map(f -> Arguments.of(k, f)));
  }

  static Stream<Arguments> uintFields() {
    return fields(Kind.UINT);
  }

  static Stream<Arguments> enumFields() {
    return fields(Kind.ENUM);
  }

  static Stream<Arguments> bytesFields() {
    return fields(Kind.BYTES);
  }

  static Stream<Arguments> textFields() {
    return fields(Kind.TEXT);
  }

  static Stream<Arguments> allFields() {
    return KEYS.stream().flatMap(k -> k.fields().stream().map(f -> Arguments.of(k, f)));
  }

  /** The value given at `position` of a full constructor: unsigned values above 32 bits, to be cut. */
  static Object given(Kind kind, int position) {
    switch (kind) {
      case UINT:
        return (1L << 32) + 10 + position;
      case ENUM:
        return 40 + position;
      case BYTES:
        return new byte[] {(byte) position, (byte) 0xf0, (byte) (position + 1)};
      default:
        return "2026-0" + position + "-01 \u00e9";
    }
  }

  static Object expected(Kind kind, int position) {
    return kind == Kind.UINT ? Long.valueOf(10 + position) : given(kind, position);
  }

  static Object[] givenValues(KeyClass k) {
    Object[] values = new Object[k.constructor().size()];
    for (int i = 0; i < values.length; ++i) {
      values[i] = given(k.constructor().get(i), i);
    }
    return values;
  }

  static void assertValue(Object expected, Object actual) {
    if (expected instanceof byte[]) {
      assertArrayEquals((byte[]) expected, (byte[]) actual);
    } else {
      assertEquals(expected, actual);
    }
  }

  /** Runs `test` on a new default key, and frees the key. */
  static void withKey(KeyClass k, LongConsumer test) {
    long key = k.newDefault().getAsLong();
    assertNotEquals(0, key);
    try {
      test.accept(key);
    } finally {
      k.delete().accept(key);
    }
  }

  static long live(KeyClass k) {
    return Sim.liveCount(k.core());
  }

  static Map<String, Long> liveKeys() {
    return KEYS.stream().collect(Collectors.toMap(KeyClass::core, KeysTest::live));
  }

  private Map<String, Long> liveBefore;

  @BeforeEach
  void setUp() {
    Sim.reset();
    liveBefore = liveKeys();
  }

  @AfterEach
  void everyKeyMadeIsFreed() {
    assertEquals(liveBefore, liveKeys());
  }

  @ParameterizedTest
  @MethodSource("keys")
  void fullConstructorKeepsItsValuesInOrder(KeyClass k) {
    long before = live(k);
    long key = k.newFull().applyAsLong(givenValues(k));
    assertNotEquals(0, key);
    assertEquals(before + 1, live(k));
    for (Field f : k.fields()) {
      assertValue(expected(f.kind(), f.position()), f.get().apply(key));
    }
    k.delete().accept(key);
    assertEquals(before, live(k));
  }

  @ParameterizedTest
  @MethodSource("keys")
  void fullConstructorRefusesMissingTextsAndArrays(KeyClass k) {
    long before = live(k);
    for (int i = 0; i < k.constructor().size(); ++i) {
      Kind kind = k.constructor().get(i);
      if (kind != Kind.TEXT && kind != Kind.BYTES) {
        continue;
      }
      Object[] values = givenValues(k);
      values[i] = null;
      Expect.nullPointer(kind == Kind.TEXT ? "null string" : "null array", () -> k.newFull().applyAsLong(values));
    }
    assertEquals(before, live(k));
    assertEquals(0, Sim.callCount(k.core() + "::" + k.core()));
  }

  @ParameterizedTest
  @MethodSource("keys")
  void failedConstructionLeavesNoKey(KeyClass k) {
    long before = live(k);
    Expect.allocationFailure(k.core() + "::" + k.core(), () -> k.newDefault().getAsLong());
    Expect.coreFault(k.core() + "::" + k.core(), "Security_exception", SecurityException.class,
        () -> k.newFull().applyAsLong(givenValues(k)));
    assertEquals(before, live(k));
  }

  @ParameterizedTest
  @MethodSource("keys")
  void releaseFreesTheKeyAndZeroIsNothing(KeyClass k) {
    k.delete().accept(0);
    assertEquals(0, live(k));
    long key = k.newDefault().getAsLong();
    assertEquals(1, live(k));
    k.delete().accept(key);
    assertEquals(0, live(k));
  }

  @ParameterizedTest
  @MethodSource("uintFields")
  void unsignedValuesKeepTheirLow32Bits(KeyClass k, Field f) {
    long[][] cases = {{(1L << 32) + 5, 5}, {-1, 4294967295L}, {1L << 32, 0}, {4294967295L, 4294967295L},
        {2147483648L, 2147483648L}};
    withKey(k, key -> {
      for (long[] c : cases) {
        f.set().accept(key, c[0]);
        assertEquals(c[1], f.get().apply(key));
      }
    });
  }

  @ParameterizedTest
  @MethodSource("enumFields")
  void cipherAlgorithmsPassUnchanged(KeyClass k, Field f) {
    withKey(k, key -> {
      for (int value : new int[] {3, 99, -3}) {
        f.set().accept(key, value);
        assertEquals(value, f.get().apply(key));
      }
    });
  }

  @ParameterizedTest
  @MethodSource("bytesFields")
  void keyBytesCrossUnchangedAndByCopy(KeyClass k, Field f) {
    byte[] every = new byte[256];
    for (int i = 0; i < every.length; ++i) {
      every[i] = (byte) (i - 128);
    }
    withKey(k, key -> {
      assertArrayEquals(new byte[0], (byte[]) f.get().apply(key));
      byte[] given = every.clone();
      f.set().accept(key, given);
      given[0] = 1;
      byte[] first = (byte[]) f.get().apply(key);
      assertArrayEquals(every, first);
      first[1] = 1;
      byte[] second = (byte[]) f.get().apply(key);
      assertNotSame(first, second);
      assertArrayEquals(every, second);
      f.set().accept(key, new byte[0]);
      assertArrayEquals(new byte[0], (byte[]) f.get().apply(key));
    });
  }

  @ParameterizedTest
  @MethodSource("bytesFields")
  void keyBytesNeverReachARecordedText(KeyClass k, Field f) {
    withKey(k, key -> {
      f.set().accept(key, new byte[] {0x41, 0x42, 0x43});
      assertEquals("3 bytes", Sim.lastArgument(k.core() + "::set_" + f.core()));
    });
  }

  @ParameterizedTest
  @MethodSource("bytesFields")
  void missingKeyArrayIsRefusedAndTheKeyKept(KeyClass k, Field f) {
    withKey(k, key -> {
      f.set().accept(key, new byte[] {7});
      Expect.nullPointer("null array", () -> f.set().accept(key, null));
      assertArrayEquals(new byte[] {7}, (byte[]) f.get().apply(key));
      assertEquals(1, Sim.callCount(k.core() + "::set_" + f.core()));
    });
  }

  @ParameterizedTest
  @MethodSource("textFields")
  void datesCrossAsTheyAre(KeyClass k, Field f) {
    withKey(k, key -> {
      assertEquals("", f.get().apply(key));
      for (String date : new String[] {"2026-12-31", "", "\u65e5\u4ed8 \ud83d\ude00 a\u0000b"}) {
        f.set().accept(key, date);
        assertEquals(date, f.get().apply(key));
      }
      f.set().accept(key, "2027-01-01");
      Expect.nullPointer("null string", () -> f.set().accept(key, null));
      assertEquals("2027-01-01", f.get().apply(key));
      assertEquals(4, Sim.callCount(k.core() + "::set_" + f.core()));
    });
  }

  @ParameterizedTest
  @MethodSource("allFields")
  void coreFaultsAreTranslated(KeyClass k, Field f) {
    withKey(k, key -> {
      Object before = f.get().apply(key);
      Object other = given(f.kind(), 3);
      Expect.coreFault(k.core() + "::set_" + f.core(), "Security_exception", SecurityException.class,
          () -> f.set().accept(key, other));
      assertValue(before, f.get().apply(key));
      Expect.coreFault(k.core() + "::get_" + f.core(), "Security_exception", SecurityException.class,
          () -> f.get().apply(key));
    });
  }
}
