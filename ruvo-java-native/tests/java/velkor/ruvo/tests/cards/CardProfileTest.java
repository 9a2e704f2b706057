package velkor.ruvo.tests.cards;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CardProfile;
import velkor.ruvo.api.EncoderException;
import velkor.ruvo.api.UnknownCardProfile;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimCards;

/** Card profiles: their type, read data and equality, and who owns them. */
class CardProfileTest {
  private final List<Long> unknownHolders = new ArrayList<>();
  private final List<Long> baseHolders = new ArrayList<>();

  @BeforeEach
  void setUp() {
    Sim.reset();
  }

  @AfterEach
  void tearDown() {
    unknownHolders.forEach(ruvo_java_nativeJNI::delete_UnknownCardProfile);
    baseHolders.forEach(ruvo_java_nativeJNI::delete_CardProfile);
    assertEquals(0, Sim.liveCount("Unknown_card_profile"));
  }

  /** A new unknown profile's CardProfile holder; both holders are freed after the test. */
  private long newProfile() {
    long holder = ruvo_java_nativeJNI.new_UnknownCardProfile();
    unknownHolders.add(holder);
    return base(holder);
  }

  private long base(long unknownHolder) {
    long base = ruvo_java_nativeJNI.UnknownCardProfile_SWIGSmartPtrUpcast(unknownHolder);
    baseHolders.add(base);
    return base;
  }

  /** The CardProfile holder of a profile read from a card holding `rows`. */
  private long readProfile(byte[]... rows) {
    try (Cards c = Cards.fresh()) {
      c.present(rows);
      c.addUnknownProfile();
      CardProfile read = ruvo_java_nativeJNI.Encoder_readCard(c.encoder, null, c.set, null);
      long base = ruvo_java_nativeJNI.UnknownCardProfile_SWIGSmartPtrUpcast(UnknownCardProfile.getCPtr(
          (UnknownCardProfile) read));
      baseHolders.add(base);
      read.delete();
      return base;
    }
  }

  @Test
  void unknownProfileAnswersItsOwnTypeThroughTheBaseHolder() {
    assertEquals(Cards.UNKNOWN_PROFILE, ruvo_java_nativeJNI.CardProfile_getProfileType(newProfile(), null));
  }

  @Test
  void newProfilesAreIndependent() {
    long first = ruvo_java_nativeJNI.new_UnknownCardProfile();
    long second = ruvo_java_nativeJNI.new_UnknownCardProfile();
    unknownHolders.add(first);
    unknownHolders.add(second);
    assertNotEquals(first, second);
    assertEquals(2, Sim.liveCount("Unknown_card_profile"));
  }

  @Test
  void profileWithoutReadDataGivesAnEmptyArray() {
    Object[] data = ruvo_java_nativeJNI.CardProfile_getReadData(newProfile(), null);
    assertNotNull(data);
    assertEquals(0, data.length);
    assertEquals(Object[].class, data.getClass());
  }

  @Test
  void readDataKeepsRowsInOrderAndEmptyRows() {
    byte[] first = {1, 2, 3};
    byte[] empty = {};
    byte[] last = {(byte) 0xff, 0, (byte) 0x80};
    long profile = readProfile(first, empty, last);
    Object[] data = ruvo_java_nativeJNI.CardProfile_getReadData(profile, null);
    assertEquals(3, data.length);
    assertArrayEquals(first, (byte[]) data[0]);
    assertArrayEquals(empty, (byte[]) data[1]);
    assertArrayEquals(last, (byte[]) data[2]);
  }

  @Test
  void eachReadGivesNewArraysThatDoNotReachTheProfile() {
    long profile = readProfile(new byte[] {5, 6});
    Object[] data = ruvo_java_nativeJNI.CardProfile_getReadData(profile, null);
    ((byte[]) data[0])[0] = 99;
    Object[] again = ruvo_java_nativeJNI.CardProfile_getReadData(profile, null);
    assertNotSame(data, again);
    assertNotSame(data[0], again[0]);
    assertArrayEquals(new byte[] {5, 6}, (byte[]) again[0]);
  }

  @Test
  void equalityFollowsTheCore() {
    long empty1 = newProfile();
    long empty2 = newProfile();
    long withData = readProfile(new byte[] {7});
    long sameData = readProfile(new byte[] {7});
    assertTrue(ruvo_java_nativeJNI.CardProfile_isEqual(empty1, null, empty2, null));
    assertFalse(ruvo_java_nativeJNI.CardProfile_isEqual(empty1, null, withData, null));
    assertTrue(ruvo_java_nativeJNI.CardProfile_isEqual(withData, null, sameData, null));
  }

  @Test
  void missingOtherProfileIsRefusedWithoutCoreCall() {
    long profile = newProfile();
    long empty = SimCards.emptyProfileHolder();
    baseHolders.add(empty);
    for (long other : new long[] {0, empty}) {
      Expect.nullPointer(Cards.NULL_PROFILE,
          () -> ruvo_java_nativeJNI.CardProfile_isEqual(profile, null, other, null));
    }
    assertEquals(0, Sim.callCount("Card_profile::is_equal"));
  }

  @Test
  void coreFaultsGiveNullValues() {
    long profile = newProfile();
    long other = newProfile();
    Expect.coreFault("Card_profile::get_profile_type", "Encoder_exception", EncoderException.class,
        () -> ruvo_java_nativeJNI.CardProfile_getProfileType(profile, null));
    Expect.coreFault("Card_profile::get_read_data", "Ruvo_exception", velkor.ruvo.api.RUVOException.class,
        () -> ruvo_java_nativeJNI.CardProfile_getReadData(profile, null));
    Expect.coreFault("Card_profile::is_equal", "Argument_exception", velkor.ruvo.api.ArgumentException.class,
        () -> ruvo_java_nativeJNI.CardProfile_isEqual(profile, null, other, null));
  }

  @Test
  void failedConstructionLeavesNothing() {
    Expect.allocationFailure("Unknown_card_profile::Unknown_card_profile",
        () -> ruvo_java_nativeJNI.new_UnknownCardProfile());
    assertEquals(0, Sim.liveCount("Unknown_card_profile"));
  }

  @Test
  void baseHolderKeepsTheProfileAfterItsOwnHolderIsReleased() {
    long holder = ruvo_java_nativeJNI.new_UnknownCardProfile();
    long base = ruvo_java_nativeJNI.UnknownCardProfile_SWIGSmartPtrUpcast(holder);
    assertEquals(2, SimCards.heldCount(base));
    ruvo_java_nativeJNI.delete_UnknownCardProfile(holder);
    assertEquals(1, Sim.liveCount("Unknown_card_profile"));
    assertEquals(Cards.UNKNOWN_PROFILE, ruvo_java_nativeJNI.CardProfile_getProfileType(base, null));
    ruvo_java_nativeJNI.delete_CardProfile(base);
    assertEquals(0, Sim.liveCount("Unknown_card_profile"));
  }

  @Test
  void zeroHandlesOfTheSharedExportsDoNothing() {
    assertEquals(0, ruvo_java_nativeJNI.UnknownCardProfile_SWIGSmartPtrUpcast(0));
    ruvo_java_nativeJNI.delete_UnknownCardProfile(0);
    ruvo_java_nativeJNI.delete_CardProfile(0);
  }

  @Test
  void javaProxiesOwnTheirHolders() {
    UnknownCardProfile profile = new UnknownCardProfile();
    assertEquals(Cards.UNKNOWN_PROFILE, profile.getProfileType());
    assertEquals(1, Sim.liveCount("Unknown_card_profile"));
    profile.delete();
    assertEquals(0, Sim.liveCount("Unknown_card_profile"));
  }
}
