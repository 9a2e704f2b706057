package velkor.ruvo.tests.cards;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.ValueSource;
import velkor.ruvo.api.CardProfile;
import velkor.ruvo.api.CommunicationException;
import velkor.ruvo.api.DesfireProfile;
import velkor.ruvo.api.EncoderException;
import velkor.ruvo.api.IclassProfile;
import velkor.ruvo.api.MifareProfile;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.UnknownCardProfile;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimCards;

/** The card encoder: erasing, writing and reading the card presented, and what it hands to Java. */
class EncoderTest {
  private static final int NOT_FOUND = 5;
  private static final int INVALID_ARGUMENT = 8;

  private Cards c;

  @BeforeEach
  void setUp() {
    c = Cards.fresh();
  }

  @AfterEach
  void tearDown() {
    c.close();
    assertEquals(0, Sim.liveCount("Encoder"));
    assertEquals(0, Sim.liveCount("Unknown_card_profile"));
    assertEquals(0, Sim.liveCount("Unlisted_card_profile"));
    assertEquals(0, Sim.liveCount("Unlisted_card_information"));
  }

  private UnknownCardProfile read() {
    return assertInstanceOf(UnknownCardProfile.class,
        ruvo_java_nativeJNI.Encoder_readCard(c.encoder, null, c.set, null));
  }

  /** The five operations, each with what it leaves behind. */
  private List<Executable> operations() {
    return List.of(() -> ruvo_java_nativeJNI.Encoder_eraseCard(c.encoder, null, c.set, null),
        () -> ruvo_java_nativeJNI.Encoder_writeCard(c.encoder, null, c.set, null),
        () -> assertNull(ruvo_java_nativeJNI.Encoder_readCard(c.encoder, null, c.set, null)),
        () -> assertNull(ruvo_java_nativeJNI.Encoder_retrieveCardInformation(c.encoder, null)),
        () -> ruvo_java_nativeJNI.Encoder_processSpecialCard(c.encoder, null, 0));
  }

  @Test
  void withoutACardEveryOperationFailsAtOnce() {
    c.addUnknownProfile();
    for (Executable operation : operations()) {
      EncoderException e = assertThrows(EncoderException.class, operation);
      assertEquals("SN-0040", e.getIdentifier());
      assertEquals(NOT_FOUND, e.getErrorCode());
    }
  }

  @Test
  void cardTakenAwayIsNoLongerThere() {
    c.present(new byte[] {1});
    SimCards.removeCard(c.device);
    c.addUnknownProfile();
    assertThrows(EncoderException.class, () -> read());
  }

  @Test
  void readGivesTheCardRowsInOrder() {
    c.present(new byte[] {1, 2}, new byte[0], new byte[] {(byte) 0x80});
    c.addUnknownProfile();
    UnknownCardProfile profile = read();
    assertEquals(Cards.UNKNOWN_PROFILE, profile.getProfileType());
    byte[][] rows = Cards.rows(profile);
    assertEquals(3, rows.length);
    assertArrayEquals(new byte[] {1, 2}, rows[0]);
    assertArrayEquals(new byte[0], rows[1]);
    assertArrayEquals(new byte[] {(byte) 0x80}, rows[2]);
    profile.delete();
  }

  @Test
  void writtenProfilesPersistOnTheCardAndEraseClearsIt() {
    c.present(new byte[] {9, 8}, new byte[] {7});
    c.addUnknownProfile();
    UnknownCardProfile original = read();
    SimCards.presentCard(c.device, SimCards.ISO14443, new byte[] {2}, "other", new byte[][] {{0}});
    ruvo_java_nativeJNI.CardProfileSet_clear(c.set, null);
    ruvo_java_nativeJNI.CardProfileSet_add(c.set, null, CardProfile.getCPtr(original), null);
    ruvo_java_nativeJNI.Encoder_writeCard(c.encoder, null, c.set, null);
    original.delete();
    byte[][] written = SimCards.cardData(c.device);
    assertEquals(2, written.length);
    assertArrayEquals(new byte[] {9, 8}, written[0]);
    assertArrayEquals(new byte[] {7}, written[1]);
    UnknownCardProfile again = read();
    assertArrayEquals(written, Cards.rows(again));
    again.delete();
    ruvo_java_nativeJNI.Encoder_eraseCard(c.encoder, null, c.set, null);
    assertEquals(0, SimCards.cardData(c.device).length);
  }

  @Test
  void emptySetIsRefusedByTheCore() {
    c.present(new byte[] {1});
    for (Executable operation : operations().subList(0, 3)) {
      EncoderException e = assertThrows(EncoderException.class, operation);
      assertEquals("no card profile given", e.getMessage());
      assertEquals(INVALID_ARGUMENT, e.getErrorCode());
    }
    assertEquals(1, SimCards.cardData(c.device).length);
  }

  @Test
  void missingSetIsRefusedWithoutCoreCall() {
    c.present(new byte[] {1});
    Expect.nullPointer(Cards.NULL_SET, () -> ruvo_java_nativeJNI.Encoder_eraseCard(c.encoder, null, 0, null));
    Expect.nullPointer(Cards.NULL_SET, () -> ruvo_java_nativeJNI.Encoder_writeCard(c.encoder, null, 0, null));
    Expect.nullPointer(Cards.NULL_SET,
        () -> ruvo_java_nativeJNI.Encoder_readCard(c.encoder, null, 0, null));
    for (String op : new String[] {"erase_card", "write_card", "read_card"}) {
      assertEquals(0, Sim.callCount("Encoder::" + op));
    }
  }

  @Test
  void twoReadsGiveIndependentObjects() {
    c.present(new byte[] {3});
    c.addUnknownProfile();
    UnknownCardProfile first = read();
    UnknownCardProfile second = read();
    assertNotEquals(UnknownCardProfile.getCPtr(first), UnknownCardProfile.getCPtr(second));
    first.delete();
    assertArrayEquals(new byte[] {3}, Cards.rows(second)[0]);
    second.delete();
  }

  @Test
  void readResultOutlivesEncoderAndSet() {
    c.present(new byte[] {4});
    c.addUnknownProfile();
    UnknownCardProfile profile = read();
    c.close();
    c = Cards.fresh();
    assertArrayEquals(new byte[] {4}, Cards.rows(profile)[0]);
    profile.delete();
  }

  @Test
  void resultsOfUnknownClassesAreRefusedAndNotKept() {
    c.present(new byte[] {1});
    c.addUnknownProfile();
    for (int mode : new int[] {SimCards.UNLISTED_CLASS, SimCards.EMPTY_RESULT}) {
      SimCards.setResults(c.device, mode);
      Exception e = assertThrows(Exception.class,
          () -> ruvo_java_nativeJNI.Encoder_readCard(c.encoder, null, c.set, null));
      assertEquals(Exception.class, e.getClass());
      assertEquals("Unrecognized CardProfile type", e.getMessage());
      e = assertThrows(Exception.class,
          () -> ruvo_java_nativeJNI.Encoder_retrieveCardInformation(c.encoder, null));
      assertEquals(Exception.class, e.getClass());
      assertEquals("Unrecognized CardInformation type", e.getMessage());
      assertEquals(0, Sim.liveCount("Unlisted_card_profile"));
      assertEquals(0, Sim.liveCount("Unlisted_card_information"));
    }
  }

  /** The holder of a profile's own class, as its Java class keeps it. */
  private static long ownHolder(CardProfile profile) {
    if (profile instanceof DesfireProfile) {
      return DesfireProfile.getCPtr((DesfireProfile) profile);
    }
    if (profile instanceof MifareProfile) {
      return MifareProfile.getCPtr((MifareProfile) profile);
    }
    if (profile instanceof IclassProfile) {
      return IclassProfile.getCPtr((IclassProfile) profile);
    }
    return UnknownCardProfile.getCPtr((UnknownCardProfile) profile);
  }

  @ParameterizedTest
  @CsvSource({
    "Desfire_profile,, DesfireProfile, Desfire_profile, 1",
    "Mifare_profile,, MifareProfile, Mifare_profile, 2",
    "Iclass_profile,, IclassProfile, Iclass_profile, 3",
    "Unknown_card_profile,, UnknownCardProfile, Unknown_card_profile, 4",
    // a profile of two kinds takes the kind listed first (DESFire, MIFARE, iCLASS, unknown),
    // whichever of its bases comes first and whichever part the core hands over
    "Desfire_profile, Mifare_profile, DesfireProfile, Desfire_profile, 1",
    "Mifare_profile, Desfire_profile, DesfireProfile, Desfire_profile, 1",
    "Iclass_profile, Mifare_profile, MifareProfile, Mifare_profile, 2",
    "Mifare_profile, Unknown_card_profile, MifareProfile, Mifare_profile, 2",
    "Unknown_card_profile, Iclass_profile, IclassProfile, Iclass_profile, 3",
    "Iclass_profile, Desfire_profile, DesfireProfile, Desfire_profile, 1",
  })
  void readGivesTheFirstListedKindTheProfileIs(String first, String second, String javaClass, String kind,
      int type) {
    c.present(new byte[] {1});
    c.addUnknownProfile();
    assertTrue(SimCards.readProfileOfKinds(c.device, first, second));
    CardProfile profile = ruvo_java_nativeJNI.Encoder_readCard(c.encoder, null, c.set, null);
    try {
      assertEquals("velkor.ruvo.api." + javaClass, profile.getClass().getName());
      // its holder is of that kind, points to that part of the very object, and shares its ownership
      assertTrue(SimCards.holdsPartOfReadResult(c.device, ownHolder(profile), kind));
      assertEquals(type, profile.getProfileType());
    } finally {
      profile.delete();
    }
  }

  @ParameterizedTest
  @ValueSource(ints = {0, 2, -5, 1000})
  void specialCardTypePassesUnchanged(int type) {
    c.present();
    ruvo_java_nativeJNI.Encoder_processSpecialCard(c.encoder, null, type);
    assertEquals(String.valueOf(type), Sim.lastArgument("Encoder::process_special_card"));
  }

  @Test
  void coreFaultsAreTranslated() {
    c.present(new byte[] {1});
    c.addUnknownProfile();
    String[] names = {"erase_card", "write_card", "read_card", "retrieve_card_information", "process_special_card"};
    List<Executable> calls = operations();
    for (int i = 0; i < names.length; ++i) {
      Expect.coreFault("Encoder::" + names[i], "Communication_exception", CommunicationException.class, calls.get(i));
    }
    assertEquals(1, SimCards.cardData(c.device).length);
  }

  @Test
  void encoderNeedsAConnectedTerminal() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    try {
      assertThrows(NotConnectedException.class,
          () -> ruvo_java_nativeJNI.Terminal_createCardEncoder(terminal, null, 1));
      assertEquals(1, Sim.liveCount("Encoder"));
    } finally {
      ruvo_java_nativeJNI.delete_Terminal(terminal);
    }
  }

  @Test
  void encoderKeepsWorkingAfterItsTerminalIsGone() {
    c.present(new byte[] {6});
    c.addUnknownProfile();
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(Cards.ADDRESS, Cards.TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, velkor.ruvo.testing.SimTerminal.VEXA);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    long encoder = ruvo_java_nativeJNI.Terminal_createCardEncoder(terminal, null, 2);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    try {
      CardProfile profile = ruvo_java_nativeJNI.Encoder_readCard(encoder, null, c.set, null);
      assertArrayEquals(new byte[] {6}, Cards.rows(profile)[0]);
      profile.delete();
    } finally {
      ruvo_java_nativeJNI.delete_Encoder(encoder);
    }
  }

  @Test
  void manyRowsCrossWithoutRunningOutOfLocalReferences() {
    byte[][] rows = new byte[100_000][];
    for (int i = 0; i < rows.length; ++i) {
      rows[i] = new byte[] {(byte) i, (byte) (i >> 8)};
    }
    c.present(rows);
    c.addUnknownProfile();
    UnknownCardProfile profile = read();
    assertArrayEquals(rows, Cards.rows(profile));
    profile.delete();
  }

  @Test
  void deleteOfZeroDoesNothing() {
    ruvo_java_nativeJNI.delete_Encoder(0);
  }
}
