package velkor.ruvo.tests.cards;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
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

/** Card profile sets: adding, removing, looking up, counting and clearing profiles. */
class CardProfileSetTest {
  private final List<UnknownCardProfile> profiles = new ArrayList<>();
  private long set;

  @BeforeEach
  void setUp() {
    Sim.reset();
    set = ruvo_java_nativeJNI.new_CardProfileSet();
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_CardProfileSet(set);
    profiles.forEach(UnknownCardProfile::delete);
    assertEquals(0, Sim.liveCount("Card_profile_set"));
    assertEquals(0, Sim.liveCount("Unknown_card_profile"));
  }

  private long profile() {
    UnknownCardProfile p = new UnknownCardProfile();
    profiles.add(p);
    return CardProfile.getCPtr(p);
  }

  /** A profile read from a card holding `row`. */
  private long readProfile(byte[] row) {
    try (Cards c = Cards.fresh()) {
      c.present(row);
      c.addUnknownProfile();
      UnknownCardProfile read = (UnknownCardProfile) ruvo_java_nativeJNI.Encoder_readCard(c.encoder, null, c.set,
          null);
      profiles.add(read);
      return CardProfile.getCPtr(read);
    }
  }

  private long count() {
    return ruvo_java_nativeJNI.CardProfileSet_count(set, null);
  }

  @Test
  void addContainsRemoveAndCount() {
    long empty = profile();
    long withData = readProfile(new byte[] {1, 2});
    assertEquals(0, count());
    assertFalse(ruvo_java_nativeJNI.CardProfileSet_contains(set, null, empty, null));
    ruvo_java_nativeJNI.CardProfileSet_add(set, null, empty, null);
    ruvo_java_nativeJNI.CardProfileSet_add(set, null, withData, null);
    assertEquals(2, count());
    assertTrue(ruvo_java_nativeJNI.CardProfileSet_contains(set, null, withData, null));
    assertTrue(ruvo_java_nativeJNI.CardProfileSet_remove(set, null, withData, null));
    assertFalse(ruvo_java_nativeJNI.CardProfileSet_remove(set, null, withData, null));
    assertFalse(ruvo_java_nativeJNI.CardProfileSet_contains(set, null, withData, null));
    assertEquals(1, count());
  }

  @Test
  void equalProfilesAreHeldOnce() {
    ruvo_java_nativeJNI.CardProfileSet_add(set, null, profile(), null);
    ruvo_java_nativeJNI.CardProfileSet_add(set, null, profile(), null);
    assertEquals(1, count());
  }

  @Test
  void setOutlivesTheProfilesItWasGiven() {
    UnknownCardProfile p = new UnknownCardProfile();
    ruvo_java_nativeJNI.CardProfileSet_add(set, null, CardProfile.getCPtr(p), null);
    p.delete();
    assertEquals(0, Sim.liveCount("Unknown_card_profile"));
    assertEquals(1, count());
    assertTrue(ruvo_java_nativeJNI.CardProfileSet_contains(set, null, profile(), null));
  }

  @Test
  void clearEmptiesTheSet() {
    ruvo_java_nativeJNI.CardProfileSet_add(set, null, profile(), null);
    ruvo_java_nativeJNI.CardProfileSet_clear(set, null);
    assertEquals(0, count());
  }

  @Test
  void missingProfileIsRefusedAndLeavesTheSetAlone() {
    ruvo_java_nativeJNI.CardProfileSet_add(set, null, profile(), null);
    long empty = SimCards.emptyProfileHolder();
    try {
      for (long missing : new long[] {0, empty}) {
        Expect.nullPointer(Cards.NULL_PROFILE, () -> ruvo_java_nativeJNI.CardProfileSet_add(set, null, missing, null));
        Expect.nullPointer(Cards.NULL_PROFILE,
            () -> ruvo_java_nativeJNI.CardProfileSet_remove(set, null, missing, null));
        Expect.nullPointer(Cards.NULL_PROFILE,
            () -> ruvo_java_nativeJNI.CardProfileSet_contains(set, null, missing, null));
        assertEquals(1, count());
      }
    } finally {
      ruvo_java_nativeJNI.delete_CardProfile(empty);
    }
    assertEquals(1, Sim.callCount("Card_profile_set::add"));
    assertEquals(0, Sim.callCount("Card_profile_set::remove"));
    assertEquals(0, Sim.callCount("Card_profile_set::contains"));
  }

  @Test
  void setsAreIndependent() {
    long other = ruvo_java_nativeJNI.new_CardProfileSet();
    try {
      assertNotEquals(set, other);
      ruvo_java_nativeJNI.CardProfileSet_add(other, null, profile(), null);
      assertEquals(0, count());
      assertEquals(1, ruvo_java_nativeJNI.CardProfileSet_count(other, null));
    } finally {
      ruvo_java_nativeJNI.delete_CardProfileSet(other);
    }
  }

  @Test
  void deleteOfZeroDoesNothing() {
    ruvo_java_nativeJNI.delete_CardProfileSet(0);
  }

  @Test
  void coreFaultsGiveNullValues() {
    long p = profile();
    Expect.coreFault("Card_profile_set::add", "Encoder_exception", EncoderException.class,
        () -> ruvo_java_nativeJNI.CardProfileSet_add(set, null, p, null));
    assertEquals(0, count());
    ruvo_java_nativeJNI.CardProfileSet_add(set, null, p, null);
    Expect.coreFault("Card_profile_set::remove", "Encoder_exception", EncoderException.class,
        () -> ruvo_java_nativeJNI.CardProfileSet_remove(set, null, p, null));
    Expect.coreFault("Card_profile_set::contains", "Encoder_exception", EncoderException.class,
        () -> ruvo_java_nativeJNI.CardProfileSet_contains(set, null, p, null));
    Expect.coreFault("Card_profile_set::count", "Encoder_exception", EncoderException.class,
        () -> ruvo_java_nativeJNI.CardProfileSet_count(set, null));
    Expect.coreFault("Card_profile_set::clear", "Encoder_exception", EncoderException.class,
        () -> ruvo_java_nativeJNI.CardProfileSet_clear(set, null));
    assertEquals(1, count());
    Expect.allocationFailure("Card_profile_set::Card_profile_set",
        () -> ruvo_java_nativeJNI.new_CardProfileSet());
    assertEquals(1, Sim.liveCount("Card_profile_set"));
  }
}
