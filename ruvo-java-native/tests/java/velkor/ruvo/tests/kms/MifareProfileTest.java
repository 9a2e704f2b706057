package velkor.ruvo.tests.kms;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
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
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.EncoderException;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.MifareProfile;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** The MIFARE card profile: its constructors, its values, its data and its two holders. */
class MifareProfileTest {
  private static final int MIFARE_PROFILE = 2;
  private static final String CONSTRUCTOR = "Mifare_profile::Mifare_profile";

  private final List<Long> holders = new ArrayList<>();
  private final List<Long> baseHolders = new ArrayList<>();

  interface Setter {
    void set(long handle, long value);
  }

  interface Getter {
    long get(long handle);
  }

  /** One value: its core name, setter and getter; `unsigned` values cross as Java longs. */
  record Field(String core, boolean unsigned, Setter set, Getter get) {
    @Override
    public String toString() {
      return core;
    }
  }

  static Stream<Field> fields() {
    return Stream.of(
        new Field("starting_block", true, (h, v) -> ruvo_java_nativeJNI.MifareProfile_setStartingBlock(h, null, v),
            h -> ruvo_java_nativeJNI.MifareProfile_getStartingBlock(h, null)),
        new Field("number_of_blocks", true, (h, v) -> ruvo_java_nativeJNI.MifareProfile_setNumberOfBlocks(h, null, v),
            h -> ruvo_java_nativeJNI.MifareProfile_getNumberOfBlocks(h, null)),
        new Field("security_policy", false,
            (h, v) -> ruvo_java_nativeJNI.MifareProfile_setSecurityPolicy(h, null, (int) v),
            h -> ruvo_java_nativeJNI.MifareProfile_getSecurityPolicy(h, null)),
        new Field("cipher_algo", false, (h, v) -> ruvo_java_nativeJNI.MifareProfile_setCipherAlgo(h, null, (int) v),
            h -> ruvo_java_nativeJNI.MifareProfile_getCipherAlgo(h, null)),
        new Field("diversify_algo", false,
            (h, v) -> ruvo_java_nativeJNI.MifareProfile_setDiversifyAlgo(h, null, (int) v),
            h -> ruvo_java_nativeJNI.MifareProfile_getDiversifyAlgo(h, null)));
  }

  @BeforeEach
  void setUp() {
    Sim.reset();
  }

  @AfterEach
  void tearDown() {
    holders.forEach(ruvo_java_nativeJNI::delete_MifareProfile);
    baseHolders.forEach(ruvo_java_nativeJNI::delete_CardProfile);
    assertEquals(0, Sim.liveCount("Mifare_profile"));
  }

  private long kept(long holder) {
    assertNotEquals(0, holder);
    holders.add(holder);
    return holder;
  }

  @Test
  void theConstructorsCutTheBlocksAndPassTheEnumerationsUnchanged() {
    // {starting block, number of blocks, policy, cipher, diversify} -> what the core receives
    long[][] cases = {{4, 3, 1, 4, 1}, {-1, 4294967296L, -5, Integer.MIN_VALUE, Integer.MAX_VALUE},
        {4294967297L, 4294967295L, 99, -1, 0}};
    String[] received = {"4,3,1,4,1", "4294967295,0,-5,-2147483648,2147483647", "1,4294967295,99,-1,0"};
    for (int i = 0; i < cases.length; i++) {
      long[] c = cases[i];
      long p = kept(ruvo_java_nativeJNI.new_MifareProfile__SWIG_1(c[0], c[1], (int) c[2], (int) c[3], (int) c[4]));
      assertEquals(received[i], Sim.lastArgument(CONSTRUCTOR));
      assertEquals((int) c[2], ruvo_java_nativeJNI.MifareProfile_getSecurityPolicy(p, null));
      byte[] d = {-1, 0, 127};
      long q = kept(ruvo_java_nativeJNI.new_MifareProfile__SWIG_2(c[0], c[1], (int) c[2], (int) c[3], (int) c[4], d));
      assertEquals(received[i] + ",3", Sim.lastArgument(CONSTRUCTOR));
      assertArrayEquals(new byte[] {-1, 0, 127}, d);
      assertArrayEquals(d, ruvo_java_nativeJNI.MifareProfile_getData(q, null));
      assertEquals(ruvo_java_nativeJNI.MifareProfile_getStartingBlock(p, null),
          ruvo_java_nativeJNI.MifareProfile_getStartingBlock(q, null));
      assertEquals(ruvo_java_nativeJNI.MifareProfile_getNumberOfBlocks(p, null),
          ruvo_java_nativeJNI.MifareProfile_getNumberOfBlocks(q, null));
    }
    long empty = kept(ruvo_java_nativeJNI.new_MifareProfile__SWIG_2(0, 0, 0, 0, 0, new byte[0]));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.MifareProfile_getData(empty, null));
    long plain = kept(ruvo_java_nativeJNI.new_MifareProfile__SWIG_0());
    assertNotEquals(plain, empty);
    assertEquals(8, Sim.liveCount("Mifare_profile"));
  }

  @ParameterizedTest
  @MethodSource("fields")
  void valuesCrossUnchangedOrCutToTheirLow32Bits(Field f) {
    long p = kept(ruvo_java_nativeJNI.new_MifareProfile__SWIG_0());
    long[][] cases = f.unsigned()
        ? new long[][] {{7, 7}, {-1, 4294967295L}, {4294967296L, 0}, {4294967297L, 1}}
        : new long[][] {{1, 1}, {-1, -1}, {Integer.MIN_VALUE, Integer.MIN_VALUE}, {12345, 12345}};
    for (long[] c : cases) {
      f.set().set(p, c[0]);
      assertEquals(Long.toString(c[1]), Sim.lastArgument("Mifare_profile::set_" + f.core()));
      assertEquals(c[1], f.get().get(p));
    }
  }

  @ParameterizedTest
  @MethodSource("fields")
  void coreFaultsOfTheValuesAreTranslated(Field f) {
    long p = kept(ruvo_java_nativeJNI.new_MifareProfile__SWIG_0());
    f.set().set(p, 2);
    Expect.coreFault("Mifare_profile::set_" + f.core(), "Invalid_entry_exception", InvalidEntryException.class,
        () -> f.set().set(p, 3));
    Expect.coreFault("Mifare_profile::get_" + f.core(), "Command_exception", CommandException.class,
        () -> assertEquals(0, f.get().get(p)));
    assertEquals(2, f.get().get(p));
  }

  @Test
  void dataKeepsEveryBitAndItsOwnCopy() {
    long p = kept(ruvo_java_nativeJNI.new_MifareProfile__SWIG_0());
    byte[] bytes = {-128, -1, 0, 127};
    ruvo_java_nativeJNI.MifareProfile_setData(p, null, bytes);
    assertEquals("4", Sim.lastArgument("Mifare_profile::set_data"));
    assertArrayEquals(new byte[] {-128, -1, 0, 127}, bytes);
    bytes[0] = 42;
    byte[] out = ruvo_java_nativeJNI.MifareProfile_getData(p, null);
    assertArrayEquals(new byte[] {-128, -1, 0, 127}, out);
    out[1] = 5;
    assertArrayEquals(new byte[] {-128, -1, 0, 127}, ruvo_java_nativeJNI.MifareProfile_getData(p, null));
    ruvo_java_nativeJNI.MifareProfile_setData(p, null, new byte[0]);
    assertEquals("0", Sim.lastArgument("Mifare_profile::set_data"));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.MifareProfile_getData(p, null));
  }

  @Test
  void nullDataAndDataFaults() {
    long p = kept(ruvo_java_nativeJNI.new_MifareProfile__SWIG_0());
    ruvo_java_nativeJNI.MifareProfile_setData(p, null, new byte[] {3});
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.MifareProfile_setData(p, null, null));
    assertEquals(1, Sim.callCount("Mifare_profile::set_data"));
    Expect.nullPointer("null array",
        () -> assertEquals(0, ruvo_java_nativeJNI.new_MifareProfile__SWIG_2(1, 1, 0, 0, 0, null)));
    assertEquals(1, Sim.callCount(CONSTRUCTOR));
    Expect.coreFault("Mifare_profile::set_data", "Encoder_exception", EncoderException.class,
        () -> ruvo_java_nativeJNI.MifareProfile_setData(p, null, new byte[] {4}));
    Expect.coreFault("Mifare_profile::get_data", "Encoder_exception", EncoderException.class,
        () -> assertNull(ruvo_java_nativeJNI.MifareProfile_getData(p, null)));
    assertArrayEquals(new byte[] {3}, ruvo_java_nativeJNI.MifareProfile_getData(p, null));
  }

  @Test
  void aFailedConstructionLeavesNoProfile() {
    Expect.coreFault(CONSTRUCTOR, "Command_exception", CommandException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_MifareProfile__SWIG_0()));
    Expect.coreFault(CONSTRUCTOR, "Invalid_entry_exception", InvalidEntryException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_MifareProfile__SWIG_1(1, 2, -1, 0, 0)));
    Expect.coreFault(CONSTRUCTOR, "Encoder_exception", EncoderException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_MifareProfile__SWIG_2(1, 2, 0, 0, 0, new byte[] {1})));
    Expect.allocationFailure(CONSTRUCTOR,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_MifareProfile__SWIG_2(1, 2, 0, 0, 0, new byte[] {1})));
    assertEquals(0, Sim.liveCount("Mifare_profile"));
  }

  @Test
  void aZeroHandleIsRefusedBeforeTheCore() {
    String text = "velkor::ruvo::Mifare_profile receiver is null";
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.MifareProfile_getStartingBlock(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.MifareProfile_setCipherAlgo(0, null, 1));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.MifareProfile_setData(0, null, new byte[1]));
    assertEquals(0, Sim.callCount("Mifare_profile::get_starting_block"));
    assertEquals(0, Sim.callCount("Mifare_profile::set_cipher_algo"));
    assertEquals(0, Sim.callCount("Mifare_profile::set_data"));
    ruvo_java_nativeJNI.delete_MifareProfile(0);
    assertEquals(0, ruvo_java_nativeJNI.MifareProfile_SWIGSmartPtrUpcast(0));
  }

  @Test
  void theCardProfileFormSharesTheProfile() {
    long p = kept(ruvo_java_nativeJNI.new_MifareProfile__SWIG_2(1, 2, 0, 4, 0, new byte[] {9, -9}));
    long base = ruvo_java_nativeJNI.MifareProfile_SWIGSmartPtrUpcast(p);
    baseHolders.add(base);
    assertNotEquals(0, base);
    assertEquals(MIFARE_PROFILE, ruvo_java_nativeJNI.CardProfile_getProfileType(base, null));
    Object[] rows = ruvo_java_nativeJNI.CardProfile_getReadData(base, null);
    assertEquals(1, rows.length);
    assertArrayEquals(new byte[] {9, -9}, (byte[]) rows[0]);
    assertTrue(ruvo_java_nativeJNI.CardProfile_isEqual(base, null, base, null));
    assertEquals(1, Sim.liveCount("Mifare_profile"));
  }

  @Test
  void theTwoHoldersMayBeReleasedInEitherOrder() {
    for (boolean derivedFirst : new boolean[] {true, false}) {
      long p = ruvo_java_nativeJNI.new_MifareProfile__SWIG_0();
      long base = ruvo_java_nativeJNI.MifareProfile_SWIGSmartPtrUpcast(p);
      ruvo_java_nativeJNI.delete_MifareProfile(derivedFirst ? p : base);
      if (derivedFirst) {
        assertEquals(MIFARE_PROFILE, ruvo_java_nativeJNI.CardProfile_getProfileType(base, null));
        ruvo_java_nativeJNI.delete_CardProfile(base);
      } else {
        ruvo_java_nativeJNI.MifareProfile_setNumberOfBlocks(p, null, 3);
        assertEquals(3, ruvo_java_nativeJNI.MifareProfile_getNumberOfBlocks(p, null));
        assertEquals(1, Sim.liveCount("Mifare_profile"));
        ruvo_java_nativeJNI.delete_MifareProfile(p);
      }
      assertEquals(0, Sim.liveCount("Mifare_profile"));
    }
  }

  @Test
  void theJavaProxyOwnsItsHolders() {
    MifareProfile profile = new MifareProfile();
    assertEquals(1, Sim.liveCount("Mifare_profile"));
    assertNotEquals(0, MifareProfile.getCPtr(profile));
    profile.delete();
    assertEquals(0, Sim.liveCount("Mifare_profile"));
    assertEquals(0, MifareProfile.getCPtr(profile));
  }
}
