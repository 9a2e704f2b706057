package velkor.ruvo.tests.cards;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.ArrayList;
import java.util.Arrays;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CardProfile;
import velkor.ruvo.api.DesfireApplication;
import velkor.ruvo.api.DesfireFile;
import velkor.ruvo.api.DesfireProfile;
import velkor.ruvo.api.EncoderException;
import velkor.ruvo.api.MifareProfile;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimCards;

/** DESFire and MIFARE cards in the field: what the encoder reads reaches Java as a profile of the card's kind. */
class TypedCardsTest {
  private static final long APPLICATION = 0x42494F;
  private static final byte[] PAYLOAD = {0x32, 0x18, 0, 0x31, 0x39, 0x38, 0x32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0x35, 0x01, 0x00, 0x01};

  private Cards c;
  private final ArrayList<CardProfile> profiles = new ArrayList<>();

  @BeforeEach
  void setUp() {
    c = Cards.fresh();
    SimCards.presentScenarioCards(c.device);
  }

  @AfterEach
  void tearDown() {
    profiles.forEach(CardProfile::delete);
    c.close();
    assertEquals(0, Sim.liveCount("Desfire_profile"));
    assertEquals(0, Sim.liveCount("Mifare_profile"));
  }

  private <P extends CardProfile> P kept(P profile) {
    profiles.add(profile);
    return profile;
  }

  /** A set of these profiles only. */
  private void use(CardProfile... inSet) {
    ruvo_java_nativeJNI.CardProfileSet_clear(c.set, null);
    for (CardProfile p : inSet) {
      ruvo_java_nativeJNI.CardProfileSet_add(c.set, null, CardProfile.getCPtr(p), null);
    }
  }

  private DesfireProfile desfire(byte[] data) {
    long file = data == null ? ruvo_java_nativeJNI.new_DesfireFile__SWIG_1(0, 2, 1, 2, 2, 2)
        : ruvo_java_nativeJNI.new_DesfireFile__SWIG_2(0, 2, 1, 2, 2, 2, data);
    long application = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(APPLICATION, 11, 1, 0);
    ruvo_java_nativeJNI.DesfireApplication_addFile(application, null, file, null);
    DesfireProfile profile = kept(new DesfireProfile());
    ruvo_java_nativeJNI.DesfireProfile_addApplication(DesfireProfile.getCPtr(profile), profile, application, null);
    ruvo_java_nativeJNI.delete_DesfireApplication(application);
    ruvo_java_nativeJNI.delete_DesfireFile(file);
    return profile;
  }

  private MifareProfile mifare(long start, long blocks, byte[] data) {
    return kept(new MifareProfile(data == null ? ruvo_java_nativeJNI.new_MifareProfile__SWIG_1(start, blocks, 0, 0, 0)
        : ruvo_java_nativeJNI.new_MifareProfile__SWIG_2(start, blocks, 0, 0, 0, data), true));
  }

  private CardProfile read() {
    return kept(ruvo_java_nativeJNI.Encoder_readCard(c.encoder, null, c.set, null));
  }

  @Test
  void aDesfireCardIsReadBackAsADesfireProfileWithItsFileData() {
    use(desfire(PAYLOAD));
    ruvo_java_nativeJNI.Encoder_writeCard(c.encoder, null, c.set, null);
    use(desfire(null));
    DesfireProfile read = assertInstanceOf(DesfireProfile.class, read());
    ArrayList<DesfireApplication> apps = ruvo_java_nativeJNI.DesfireProfile_getApplications(
        DesfireProfile.getCPtr(read), read);
    assertEquals(1, apps.size());
    assertEquals(APPLICATION,
        ruvo_java_nativeJNI.DesfireApplication_getApplicationId(DesfireApplication.getCPtr(apps.get(0)), apps.get(0)));
    ArrayList<DesfireFile> files = ruvo_java_nativeJNI.DesfireApplication_getFiles(
        DesfireApplication.getCPtr(apps.get(0)), apps.get(0));
    assertArrayEquals(PAYLOAD, ruvo_java_nativeJNI.DesfireFile_getData(DesfireFile.getCPtr(files.get(0)), files.get(0)));
    files.forEach(DesfireFile::delete);
    apps.forEach(DesfireApplication::delete);
  }

  @Test
  void aMifareCardIsReadBackAsAMifareProfileInWholeBlocks() {
    use(mifare(4, 0, PAYLOAD));
    ruvo_java_nativeJNI.Encoder_writeCard(c.encoder, null, c.set, null);
    use(mifare(4, 2, null));
    MifareProfile read = assertInstanceOf(MifareProfile.class, read());
    byte[] data = ruvo_java_nativeJNI.MifareProfile_getData(MifareProfile.getCPtr(read), read);
    assertEquals(32, data.length);
    assertArrayEquals(PAYLOAD, Arrays.copyOf(data, PAYLOAD.length));
    assertArrayEquals(new byte[][] {data}, Cards.rows(read));
  }

  @Test
  void theFirstProfileThatFitsACardPicksIt() {
    use(mifare(4, 2, null), desfire(null));
    assertInstanceOf(MifareProfile.class, read());
    // nothing was written to the DESFire card: reading its application is refused
    use(desfire(null), mifare(4, 2, null));
    EncoderException e = assertThrows(EncoderException.class, () -> read());
    assertEquals("application 0x42494F is not on the card", e.getMessage());
  }
}
