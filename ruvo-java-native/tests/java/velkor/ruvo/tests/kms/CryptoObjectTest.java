package velkor.ruvo.tests.kms;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** Crypto objects: a plain value Java owns; its fields pass unchanged apart from the 32-bit cut. */
class CryptoObjectTest {
  private final List<Long> objects = new ArrayList<>();

  interface Setter {
    void set(long handle, long value);
  }

  interface Getter {
    long get(long handle);
  }

  /** One unsigned field: its core name, setter and getter. */
  record UintField(String core, Setter set, Getter get) {
    @Override
    public String toString() {
      return core;
    }
  }

  static Stream<UintField> uintFields() {
    return Stream.of(
        new UintField("identifier", (h, v) -> ruvo_java_nativeJNI.CryptoObject_setIdentifier(h, null, v),
            h -> ruvo_java_nativeJNI.CryptoObject_getIdentifier(h, null)),
        new UintField("version", (h, v) -> ruvo_java_nativeJNI.CryptoObject_setVersion(h, null, v),
            h -> ruvo_java_nativeJNI.CryptoObject_getVersion(h, null)),
        new UintField("activation_date", (h, v) -> ruvo_java_nativeJNI.CryptoObject_setActivationDate(h, null, v),
            h -> ruvo_java_nativeJNI.CryptoObject_getActivationDate(h, null)),
        new UintField("validity_duration",
            (h, v) -> ruvo_java_nativeJNI.CryptoObject_setValidityDuration(h, null, v),
            h -> ruvo_java_nativeJNI.CryptoObject_getValidityDuration(h, null)));
  }

  @BeforeEach
  void setUp() {
    Sim.reset();
  }

  @AfterEach
  void tearDown() {
    objects.forEach(ruvo_java_nativeJNI::delete_CryptoObject);
    assertEquals(0, Sim.liveCount("Crypto_object"));
  }

  private long newObject() {
    long handle = ruvo_java_nativeJNI.new_CryptoObject();
    assertNotEquals(0, handle);
    objects.add(handle);
    return handle;
  }

  @Test
  void aNewObjectHoldsTheCoreDefaults() {
    aNewObjectHoldsTheCoreDefaultsAt(newObject());
  }

  private static void aNewObjectHoldsTheCoreDefaultsAt(long o) {
    uintFields().forEach(f -> assertEquals(0, f.get().get(o), f.core()));
    assertEquals(0, ruvo_java_nativeJNI.CryptoObject_getType(o, null));
    assertFalse(ruvo_java_nativeJNI.CryptoObject_hasReadAccessRight(o, null));
    assertFalse(ruvo_java_nativeJNI.CryptoObject_hasWriteAccessRight(o, null));
    assertFalse(ruvo_java_nativeJNI.CryptoObject_hasExecuteAccessRight(o, null));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.CryptoObject_getData(o, null));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.CryptoObject_getAdditionalData(o, null));
    assertEquals("", ruvo_java_nativeJNI.CryptoObject_getName(o, null));
  }

  @Test
  void newObjectsAreDistinctAndShareNothing() {
    long first = newObject();
    long second = newObject();
    assertNotEquals(first, second);
    assertEquals(2, Sim.liveCount("Crypto_object"));
    ruvo_java_nativeJNI.CryptoObject_setIdentifier(first, null, 11);
    assertEquals(0, ruvo_java_nativeJNI.CryptoObject_getIdentifier(second, null));
  }

  @ParameterizedTest
  @MethodSource("uintFields")
  void unsignedFieldsKeepTheirLow32Bits(UintField f) {
    long o = newObject();
    long[][] cases = {{7, 7}, {-1, 4294967295L}, {4294967296L, 0}, {4294967297L, 1}, {4294967295L, 4294967295L}};
    for (long[] c : cases) {
      f.set().set(o, c[0]);
      assertEquals(Long.toString(c[1]), Sim.lastArgument("Crypto_object::set_" + f.core()));
      assertEquals(c[1], f.get().get(o));
    }
  }

  @ParameterizedTest
  @MethodSource("uintFields")
  void coreFaultsOfTheUnsignedFieldsAreTranslated(UintField f) {
    long o = newObject();
    f.set().set(o, 5);
    Expect.coreFault("Crypto_object::set_" + f.core(), "Security_exception", SecurityException.class,
        () -> f.set().set(o, 6));
    assertEquals(5, f.get().get(o));
    Expect.coreFault("Crypto_object::get_" + f.core(), "Security_exception", SecurityException.class,
        () -> assertEquals(0, f.get().get(o)));
  }

  @Test
  void theTypePassesUnchanged() {
    long o = newObject();
    for (int value : new int[] {2, -1, Integer.MAX_VALUE, Integer.MIN_VALUE}) {
      ruvo_java_nativeJNI.CryptoObject_setType(o, null, value);
      assertEquals(Integer.toString(value), Sim.lastArgument("Crypto_object::set_type"));
      assertEquals(value, ruvo_java_nativeJNI.CryptoObject_getType(o, null));
    }
    Expect.coreFault("Crypto_object::get_type", "Security_exception", SecurityException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.CryptoObject_getType(o, null)));
  }

  @Test
  void theReadRightIsTrueForEveryNonZeroFlag() {
    long o = newObject();
    ruvo_java_nativeJNI.CryptoObject_setReadAccessRight(o, null, true);
    assertEquals("true", Sim.lastArgument("Crypto_object::set_read_access_right"));
    assertTrue(ruvo_java_nativeJNI.CryptoObject_hasReadAccessRight(o, null));
    ruvo_java_nativeJNI.CryptoObject_setReadAccessRight(o, null, false);
    assertEquals("false", Sim.lastArgument("Crypto_object::set_read_access_right"));
    assertFalse(ruvo_java_nativeJNI.CryptoObject_hasReadAccessRight(o, null));
    ruvo_java_nativeJNI.CryptoObject_setReadAccessRight(o, null, true);
    Expect.coreFault("Crypto_object::has_read_access_right", "Security_exception", SecurityException.class,
        () -> assertFalse(ruvo_java_nativeJNI.CryptoObject_hasReadAccessRight(o, null)));
    Expect.coreFault("Crypto_object::set_read_access_right", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.CryptoObject_setReadAccessRight(o, null, false));
    assertTrue(ruvo_java_nativeJNI.CryptoObject_hasReadAccessRight(o, null));
  }

  @Test
  void faultsOfTheOtherGettersGiveNoValue() {
    long o = newObject();
    Expect.coreFault("Crypto_object::has_write_access_right", "Security_exception", SecurityException.class,
        () -> assertFalse(ruvo_java_nativeJNI.CryptoObject_hasWriteAccessRight(o, null)));
    Expect.coreFault("Crypto_object::has_execute_access_right", "Security_exception", SecurityException.class,
        () -> assertFalse(ruvo_java_nativeJNI.CryptoObject_hasExecuteAccessRight(o, null)));
    Expect.coreFault("Crypto_object::get_data", "Security_exception", SecurityException.class,
        () -> assertNull(ruvo_java_nativeJNI.CryptoObject_getData(o, null)));
    Expect.coreFault("Crypto_object::get_additional_data", "Security_exception", SecurityException.class,
        () -> assertNull(ruvo_java_nativeJNI.CryptoObject_getAdditionalData(o, null)));
    Expect.coreFault("Crypto_object::get_name", "Security_exception", SecurityException.class,
        () -> assertNull(ruvo_java_nativeJNI.CryptoObject_getName(o, null)));
  }

  @Test
  void aFailedConstructionLeavesNoObject() {
    Expect.coreFault("Crypto_object::Crypto_object", "Security_exception", SecurityException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_CryptoObject()));
    Expect.allocationFailure("Crypto_object::Crypto_object",
        () -> assertEquals(0, ruvo_java_nativeJNI.new_CryptoObject()));
    assertEquals(0, Sim.liveCount("Crypto_object"));
  }

  @Test
  void aZeroHandleIsRefusedBeforeTheCore() {
    String text = "velkor::ruvo::Crypto_object receiver is null";
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.CryptoObject_getName(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.CryptoObject_setIdentifier(0, null, 1));
    assertEquals(0, Sim.callCount("Crypto_object::get_name"));
    assertEquals(0, Sim.callCount("Crypto_object::set_identifier"));
    ruvo_java_nativeJNI.delete_CryptoObject(0);
  }

  @Test
  void deleteFreesTheObject() {
    long o = ruvo_java_nativeJNI.new_CryptoObject();
    assertEquals(1, Sim.liveCount("Crypto_object"));
    ruvo_java_nativeJNI.delete_CryptoObject(o);
    assertEquals(0, Sim.liveCount("Crypto_object"));
  }

  @Test
  void writeAndExecuteRightsFollowTheFlag() {
    long o = newObject();
    ruvo_java_nativeJNI.CryptoObject_setWriteAccessRight(o, null, true);
    assertEquals("true", Sim.lastArgument("Crypto_object::set_write_access_right"));
    assertTrue(ruvo_java_nativeJNI.CryptoObject_hasWriteAccessRight(o, null));
    assertFalse(ruvo_java_nativeJNI.CryptoObject_hasExecuteAccessRight(o, null));
    ruvo_java_nativeJNI.CryptoObject_setExecuteAccessRight(o, null, true);
    assertTrue(ruvo_java_nativeJNI.CryptoObject_hasExecuteAccessRight(o, null));
    ruvo_java_nativeJNI.CryptoObject_setWriteAccessRight(o, null, false);
    assertEquals("false", Sim.lastArgument("Crypto_object::set_write_access_right"));
    assertFalse(ruvo_java_nativeJNI.CryptoObject_hasWriteAccessRight(o, null));
    assertTrue(ruvo_java_nativeJNI.CryptoObject_hasExecuteAccessRight(o, null));
    ruvo_java_nativeJNI.CryptoObject_setExecuteAccessRight(o, null, false);
    assertEquals("false", Sim.lastArgument("Crypto_object::set_execute_access_right"));
    assertFalse(ruvo_java_nativeJNI.CryptoObject_hasExecuteAccessRight(o, null));
  }

  @Test
  void bytesKeepEveryBitAndOnlyTheirLengthIsRecorded() {
    long o = newObject();
    byte[] data = {0, 127, -128, -1};
    ruvo_java_nativeJNI.CryptoObject_setData(o, null, data);
    ruvo_java_nativeJNI.CryptoObject_setAdditionalData(o, null, new byte[] {-1, 5});
    data[0] = 9;  // the core keeps its own copy
    assertEquals("4", Sim.lastArgument("Crypto_object::set_data"));
    assertEquals("2", Sim.lastArgument("Crypto_object::set_additional_data"));
    assertArrayEquals(new byte[] {0, 127, -128, -1}, ruvo_java_nativeJNI.CryptoObject_getData(o, null));
    assertArrayEquals(new byte[] {-1, 5}, ruvo_java_nativeJNI.CryptoObject_getAdditionalData(o, null));
    ruvo_java_nativeJNI.CryptoObject_setData(o, null, new byte[0]);
    ruvo_java_nativeJNI.CryptoObject_setAdditionalData(o, null, new byte[0]);
    assertEquals(2, Sim.callCount("Crypto_object::set_data"));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.CryptoObject_getData(o, null));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.CryptoObject_getAdditionalData(o, null));
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.CryptoObject_setData(o, null, null));
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.CryptoObject_setAdditionalData(o, null, null));
    assertEquals(2, Sim.callCount("Crypto_object::set_data"));
    assertEquals(2, Sim.callCount("Crypto_object::set_additional_data"));
  }

  @Test
  void namesPassAsModifiedUtf8AndComeBackCutAtZero() {
    long o = newObject();
    ruvo_java_nativeJNI.CryptoObject_setName(o, null, "");
    assertEquals("", ruvo_java_nativeJNI.CryptoObject_getName(o, null));
    ruvo_java_nativeJNI.CryptoObject_setName(o, null, "cl\u00e9 \uD83D\uDE00");
    assertEquals("cl\u00e9 \uD83D\uDE00", ruvo_java_nativeJNI.CryptoObject_getName(o, null));
    ruvo_java_nativeJNI.CryptoObject_setName(o, null, "ab\u0000cd");
    assertEquals("ab\u0000cd", ruvo_java_nativeJNI.CryptoObject_getName(o, null));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.CryptoObject_setName(o, null, null));
    assertEquals(3, Sim.callCount("Crypto_object::set_name"));
    assertEquals("ab\u0000cd", ruvo_java_nativeJNI.CryptoObject_getName(o, null));
  }

  @Test
  void faultsOfTheContentSettersLeaveTheObject() {
    long o = newObject();
    ruvo_java_nativeJNI.CryptoObject_setAdditionalData(o, null, new byte[] {1});
    ruvo_java_nativeJNI.CryptoObject_setName(o, null, "n");
    Expect.coreFault("Crypto_object::set_additional_data", "Invalid_entry_exception", InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.CryptoObject_setAdditionalData(o, null, new byte[] {2}));
    Expect.coreFault("Crypto_object::set_data", "Invalid_entry_exception", InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.CryptoObject_setData(o, null, new byte[] {2}));
    Expect.coreFault("Crypto_object::set_name", "Invalid_entry_exception", InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.CryptoObject_setName(o, null, "m"));
    Expect.coreFault("Crypto_object::set_write_access_right", "Invalid_entry_exception",
        InvalidEntryException.class, () -> ruvo_java_nativeJNI.CryptoObject_setWriteAccessRight(o, null, true));
    Expect.coreFault("Crypto_object::set_execute_access_right", "Invalid_entry_exception",
        InvalidEntryException.class, () -> ruvo_java_nativeJNI.CryptoObject_setExecuteAccessRight(o, null, true));
    assertArrayEquals(new byte[] {1}, ruvo_java_nativeJNI.CryptoObject_getAdditionalData(o, null));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.CryptoObject_getData(o, null));
    assertEquals("n", ruvo_java_nativeJNI.CryptoObject_getName(o, null));
    assertFalse(ruvo_java_nativeJNI.CryptoObject_hasWriteAccessRight(o, null));
    assertFalse(ruvo_java_nativeJNI.CryptoObject_hasExecuteAccessRight(o, null));
  }

  @Test
  void resetGivesBackTheValuesOfANewObject() {
    long o = newObject();
    uintFields().forEach(f -> f.set().set(o, 8));
    ruvo_java_nativeJNI.CryptoObject_setType(o, null, 2);
    ruvo_java_nativeJNI.CryptoObject_setReadAccessRight(o, null, true);
    ruvo_java_nativeJNI.CryptoObject_setWriteAccessRight(o, null, true);
    ruvo_java_nativeJNI.CryptoObject_setExecuteAccessRight(o, null, true);
    ruvo_java_nativeJNI.CryptoObject_setData(o, null, new byte[] {1});
    ruvo_java_nativeJNI.CryptoObject_setAdditionalData(o, null, new byte[] {1});
    ruvo_java_nativeJNI.CryptoObject_setName(o, null, "x");
    ruvo_java_nativeJNI.CryptoObject_reset(o, null);
    assertEquals(1, Sim.callCount("Crypto_object::reset"));
    aNewObjectHoldsTheCoreDefaultsAt(o);
    Expect.coreFault("Crypto_object::reset", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.CryptoObject_reset(o, null));
    Expect.nullPointer("velkor::ruvo::Crypto_object receiver is null",
        () -> ruvo_java_nativeJNI.CryptoObject_reset(0, null));
  }
}
