package velkor.ruvo.tests.kms;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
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
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.IclassProfile;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** The iCLASS card profile: its optional fields, its data, its reset and its two holders. */
class IclassProfileTest {
  private static final int ICLASS_PROFILE = 3;

  private final List<Long> holders = new ArrayList<>();
  private final List<Long> baseHolders = new ArrayList<>();

  interface Setter {
    void set(long handle, long value);
  }

  interface Getter {
    long get(long handle);
  }

  interface Flag {
    boolean isSet(long handle);
  }

  /** One unsigned field: its core name, setter, getter and is-set test. */
  record UintField(String core, Setter set, Getter get, Flag isSet) {
    @Override
    public String toString() {
      return core;
    }
  }

  static Stream<UintField> uintFields() {
    return Stream.of(
        new UintField("page_offset", (h, v) -> ruvo_java_nativeJNI.IclassProfile_setPageOffset(h, null, v),
            h -> ruvo_java_nativeJNI.IclassProfile_getPageOffset(h, null),
            h -> ruvo_java_nativeJNI.IclassProfile_isPageOffsetSet(h, null)),
        new UintField("book_number", (h, v) -> ruvo_java_nativeJNI.IclassProfile_setBookNumber(h, null, v),
            h -> ruvo_java_nativeJNI.IclassProfile_getBookNumber(h, null),
            h -> ruvo_java_nativeJNI.IclassProfile_isBookNumberSet(h, null)),
        new UintField("book_layout", (h, v) -> ruvo_java_nativeJNI.IclassProfile_setBookLayout(h, null, v),
            h -> ruvo_java_nativeJNI.IclassProfile_getBookLayout(h, null),
            h -> ruvo_java_nativeJNI.IclassProfile_isBookLayoutSet(h, null)));
  }

  @BeforeEach
  void setUp() {
    Sim.reset();
  }

  @AfterEach
  void tearDown() {
    holders.forEach(ruvo_java_nativeJNI::delete_IclassProfile);
    baseHolders.forEach(ruvo_java_nativeJNI::delete_CardProfile);
    assertEquals(0, Sim.liveCount("Iclass_profile"));
  }

  private long newProfile() {
    long holder = ruvo_java_nativeJNI.new_IclassProfile();
    assertNotEquals(0, holder);
    holders.add(holder);
    return holder;
  }

  @Test
  void aNewProfileHasNoFieldSetAndNoData() {
    long p = newProfile();
    assertEquals(1, Sim.liveCount("Iclass_profile"));
    uintFields().forEach(f -> assertFalse(f.isSet().isSet(p), f.core()));
    assertFalse(ruvo_java_nativeJNI.IclassProfile_isDiversifyAlgoSet(p, null));
    byte[] data = ruvo_java_nativeJNI.IclassProfile_getData(p, null);
    assertNotNull(data);
    assertEquals(0, data.length);
  }

  @ParameterizedTest
  @MethodSource("uintFields")
  void unsignedFieldsKeepTheirLow32Bits(UintField f) {
    long p = newProfile();
    long[][] cases = {{7, 7}, {-1, 4294967295L}, {4294967296L, 0}, {4294967297L, 1}, {4294967295L, 4294967295L}};
    for (long[] c : cases) {
      f.set().set(p, c[0]);
      assertEquals(Long.toString(c[1]), Sim.lastArgument("Iclass_profile::set_" + f.core()));
      assertEquals(c[1], f.get().get(p));
      assertTrue(f.isSet().isSet(p));
    }
  }

  @ParameterizedTest
  @MethodSource("uintFields")
  void settingOneFieldLeavesTheOthersUnset(UintField f) {
    long p = newProfile();
    f.set().set(p, 12);
    uintFields().filter(o -> !o.core().equals(f.core())).forEach(o -> assertFalse(o.isSet().isSet(p), o.core()));
    assertFalse(ruvo_java_nativeJNI.IclassProfile_isDiversifyAlgoSet(p, null));
  }

  @ParameterizedTest
  @MethodSource("uintFields")
  void coreFaultsOfTheUnsignedFieldsAreTranslated(UintField f) {
    long p = newProfile();
    f.set().set(p, 9);
    Expect.coreFault("Iclass_profile::set_" + f.core(), "Invalid_entry_exception", InvalidEntryException.class,
        () -> f.set().set(p, 10));
    assertEquals(9, f.get().get(p));
    String getter = "Iclass_profile::get_" + f.core();
    Expect.coreFault(getter, "Command_exception", CommandException.class, () -> assertEquals(0, f.get().get(p)));
    String test = "Iclass_profile::is_" + f.core() + "_set";
    Expect.coreFault(test, "Command_exception", CommandException.class, () -> assertFalse(f.isSet().isSet(p)));
  }

  @Test
  void theDiversifyAlgorithmPassesUnchanged() {
    long p = newProfile();
    for (int value : new int[] {1, 0, -1, Integer.MAX_VALUE, Integer.MIN_VALUE}) {
      ruvo_java_nativeJNI.IclassProfile_setDiversifyAlgo(p, null, value);
      assertEquals(Integer.toString(value), Sim.lastArgument("Iclass_profile::set_diversify_algo"));
      assertEquals(value, ruvo_java_nativeJNI.IclassProfile_getDiversifyAlgo(p, null));
      assertTrue(ruvo_java_nativeJNI.IclassProfile_isDiversifyAlgoSet(p, null));
    }
    Expect.coreFault("Iclass_profile::get_diversify_algo", "Command_exception", CommandException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.IclassProfile_getDiversifyAlgo(p, null)));
    Expect.coreFault("Iclass_profile::set_diversify_algo", "Invalid_entry_exception", InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.IclassProfile_setDiversifyAlgo(p, null, 5));
    assertEquals(Integer.MIN_VALUE, ruvo_java_nativeJNI.IclassProfile_getDiversifyAlgo(p, null));
  }

  @Test
  void dataKeepsEveryBitOfEachByte() {
    long p = newProfile();
    byte[] bytes = {0, 1, 127, -128, -1};
    ruvo_java_nativeJNI.IclassProfile_setData(p, null, bytes);
    assertEquals("5", Sim.lastArgument("Iclass_profile::set_data"));
    bytes[0] = 42;  // the core holds its own copy
    assertArrayEquals(new byte[] {0, 1, 127, -128, -1}, ruvo_java_nativeJNI.IclassProfile_getData(p, null));
    ruvo_java_nativeJNI.IclassProfile_setData(p, null, new byte[0]);
    assertEquals(2, Sim.callCount("Iclass_profile::set_data"));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.IclassProfile_getData(p, null));
  }

  @Test
  void dataFaultsAndNullData() {
    long p = newProfile();
    ruvo_java_nativeJNI.IclassProfile_setData(p, null, new byte[] {3});
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.IclassProfile_setData(p, null, null));
    assertEquals(1, Sim.callCount("Iclass_profile::set_data"));
    Expect.coreFault("Iclass_profile::set_data", "Encoder_exception", velkor.ruvo.api.EncoderException.class,
        () -> ruvo_java_nativeJNI.IclassProfile_setData(p, null, new byte[] {4}));
    Expect.coreFault("Iclass_profile::get_data", "Encoder_exception", velkor.ruvo.api.EncoderException.class,
        () -> assertNull(ruvo_java_nativeJNI.IclassProfile_getData(p, null)));
    assertArrayEquals(new byte[] {3}, ruvo_java_nativeJNI.IclassProfile_getData(p, null));
  }

  @Test
  void resetClearsEveryField() {
    long p = newProfile();
    uintFields().forEach(f -> f.set().set(p, 4));
    ruvo_java_nativeJNI.IclassProfile_setDiversifyAlgo(p, null, 1);
    ruvo_java_nativeJNI.IclassProfile_setData(p, null, new byte[] {1, 2});
    ruvo_java_nativeJNI.IclassProfile_reset(p, null);
    assertEquals(1, Sim.callCount("Iclass_profile::reset"));
    uintFields().forEach(f -> assertFalse(f.isSet().isSet(p), f.core()));
    assertFalse(ruvo_java_nativeJNI.IclassProfile_isDiversifyAlgoSet(p, null));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.IclassProfile_getData(p, null));
    Expect.coreFault("Iclass_profile::reset", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.IclassProfile_reset(p, null));
  }

  @Test
  void aZeroHandleIsRefusedBeforeTheCore() {
    String text = "velkor::ruvo::Iclass_profile receiver is null";
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.IclassProfile_getPageOffset(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.IclassProfile_setData(0, null, new byte[1]));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.IclassProfile_reset(0, null));
    assertEquals(0, Sim.callCount("Iclass_profile::get_page_offset"));
    assertEquals(0, Sim.callCount("Iclass_profile::reset"));
    ruvo_java_nativeJNI.delete_IclassProfile(0);
    assertEquals(0, ruvo_java_nativeJNI.IclassProfile_SWIGSmartPtrUpcast(0));
  }

  @Test
  void aFailedConstructionLeavesNoProfile() {
    Expect.coreFault("Iclass_profile::Iclass_profile", "Command_exception", CommandException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_IclassProfile()));
    Expect.allocationFailure("Iclass_profile::Iclass_profile",
        () -> assertEquals(0, ruvo_java_nativeJNI.new_IclassProfile()));
    assertEquals(0, Sim.liveCount("Iclass_profile"));
  }

  @Test
  void theCardProfileFormSharesTheProfile() {
    long p = newProfile();
    ruvo_java_nativeJNI.IclassProfile_setData(p, null, new byte[] {9, -9});
    long base = ruvo_java_nativeJNI.IclassProfile_SWIGSmartPtrUpcast(p);
    baseHolders.add(base);
    assertNotEquals(0, base);
    assertEquals(ICLASS_PROFILE, ruvo_java_nativeJNI.CardProfile_getProfileType(base, null));
    Object[] rows = ruvo_java_nativeJNI.CardProfile_getReadData(base, null);
    assertEquals(1, rows.length);
    assertArrayEquals(new byte[] {9, -9}, (byte[]) rows[0]);
    assertTrue(ruvo_java_nativeJNI.CardProfile_isEqual(base, null, base, null));
    assertEquals(1, Sim.liveCount("Iclass_profile"));
  }

  @Test
  void theTwoHoldersMayBeReleasedInEitherOrder() {
    for (boolean derivedFirst : new boolean[] {true, false}) {
      long p = ruvo_java_nativeJNI.new_IclassProfile();
      long base = ruvo_java_nativeJNI.IclassProfile_SWIGSmartPtrUpcast(p);
      ruvo_java_nativeJNI.delete_IclassProfile(derivedFirst ? p : base);
      // the other holder still reaches the profile
      if (derivedFirst) {
        assertEquals(ICLASS_PROFILE, ruvo_java_nativeJNI.CardProfile_getProfileType(base, null));
        ruvo_java_nativeJNI.delete_CardProfile(base);
      } else {
        ruvo_java_nativeJNI.IclassProfile_setBookNumber(p, null, 3);
        assertEquals(3, ruvo_java_nativeJNI.IclassProfile_getBookNumber(p, null));
        assertEquals(1, Sim.liveCount("Iclass_profile"));
        ruvo_java_nativeJNI.delete_IclassProfile(p);
      }
      assertEquals(0, Sim.liveCount("Iclass_profile"));
    }
  }

  @Test
  void theJavaProxyOwnsItsHolders() {
    IclassProfile profile = new IclassProfile();
    assertEquals(1, Sim.liveCount("Iclass_profile"));
    assertNotEquals(0, IclassProfile.getCPtr(profile));
    profile.delete();
    assertEquals(0, Sim.liveCount("Iclass_profile"));
    assertEquals(0, IclassProfile.getCPtr(profile));
  }
}
