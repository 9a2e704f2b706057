package velkor.ruvo.tests.cards;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;
import velkor.ruvo.api.CardInformation;
import velkor.ruvo.api.EncoderException;
import velkor.ruvo.api.Iso14443CardInformation;
import velkor.ruvo.api.ProxCardInformation;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimCards;

/** What the encoder reports of ISO 14443 and prox cards, and who owns it. */
class CardInformationTest {
  private Cards c;

  @BeforeEach
  void setUp() {
    c = Cards.fresh();
  }

  @AfterEach
  void tearDown() {
    c.close();
    assertEquals(0, Sim.liveCount("Iso14443_card_information"));
    assertEquals(0, Sim.liveCount("Prox_card_information"));
  }

  private CardInformation retrieve() {
    return ruvo_java_nativeJNI.Encoder_retrieveCardInformation(c.encoder, null);
  }

  private ProxCardInformation proxCard(long port, int protocol) {
    SimCards.presentCard(c.device, SimCards.PROX, new byte[] {0x10, 0x20}, "prox-user", new byte[0][]);
    SimCards.setProxDetails(c.device, new byte[] {1, (byte) 0xfe, 3}, port, protocol);
    return assertInstanceOf(ProxCardInformation.class, retrieve());
  }

  @Test
  void newIso14443InformationIsEmptyButNotNull() {
    long holder = ruvo_java_nativeJNI.new_Iso14443CardInformation();
    long other = ruvo_java_nativeJNI.new_Iso14443CardInformation();
    try {
      assertNotEquals(holder, other);
      assertArrayEquals(new byte[0], ruvo_java_nativeJNI.Iso14443CardInformation_getSerialNumber(holder, null));
      assertEquals("", ruvo_java_nativeJNI.Iso14443CardInformation_getUserId(holder, null));
      assertEquals(2, Sim.liveCount("Iso14443_card_information"));
    } finally {
      ruvo_java_nativeJNI.delete_Iso14443CardInformation(holder);
      ruvo_java_nativeJNI.delete_Iso14443CardInformation(other);
    }
  }

  @Test
  void newProxInformationIsEmptyButNotNull() {
    long holder = ruvo_java_nativeJNI.new_ProxCardInformation();
    try {
      assertArrayEquals(new byte[0], ruvo_java_nativeJNI.ProxCardInformation_getSerialNumber(holder, null));
      assertArrayEquals(new byte[0], ruvo_java_nativeJNI.ProxCardInformation_getWiegandString(holder, null));
      assertEquals("", ruvo_java_nativeJNI.ProxCardInformation_getUserId(holder, null));
      assertEquals(0, ruvo_java_nativeJNI.ProxCardInformation_getPortId(holder, null));
    } finally {
      ruvo_java_nativeJNI.delete_ProxCardInformation(holder);
    }
  }

  @Test
  void iso14443CardIsReported() {
    c.present();
    Iso14443CardInformation info = assertInstanceOf(Iso14443CardInformation.class, retrieve());
    assertArrayEquals(new byte[] {4, 0x1f, 0x22, 0x7a}, info.getSerialNumber());
    assertEquals("user-17", info.getUserId());
    assertEquals(SimCards.ISO14443, info.getCardType());
    info.delete();
  }

  @Test
  void proxCardIsReported() {
    ProxCardInformation info = proxCard(7, 1);
    assertArrayEquals(new byte[] {0x10, 0x20}, info.getSerialNumber());
    assertArrayEquals(new byte[] {1, (byte) 0xfe, 3}, info.getWiegandString());
    assertEquals("prox-user", info.getUserId());
    assertEquals(7, info.getPortId());
    assertEquals(1, info.getWiegandProtocolType());
    assertEquals(SimCards.PROX, info.getCardType());
    info.delete();
  }

  @ParameterizedTest
  @ValueSource(longs = {4294967295L, 2147483648L, 0})
  void portIdIsNeverNegative(long port) {
    ProxCardInformation info = proxCard(port, 0);
    assertEquals(port, info.getPortId());
    info.delete();
  }

  @Test
  void protocolTypeThatNoEnumeratorNamesPassesUnchanged() {
    ProxCardInformation info = proxCard(1, 77);
    assertEquals(77, info.getWiegandProtocolType());
    info.delete();
  }

  @Test
  void cardTypeFollowsTheObjectNotTheHandle() {
    long iso = ruvo_java_nativeJNI.new_Iso14443CardInformation();
    long prox = ruvo_java_nativeJNI.new_ProxCardInformation();
    long isoBase = ruvo_java_nativeJNI.Iso14443CardInformation_SWIGSmartPtrUpcast(iso);
    long proxBase = ruvo_java_nativeJNI.ProxCardInformation_SWIGSmartPtrUpcast(prox);
    assertEquals(SimCards.ISO14443, ruvo_java_nativeJNI.CardInformation_getCardType(isoBase, null));
    assertEquals(SimCards.PROX, ruvo_java_nativeJNI.CardInformation_getCardType(proxBase, null));
    ruvo_java_nativeJNI.delete_Iso14443CardInformation(iso);
    ruvo_java_nativeJNI.delete_ProxCardInformation(prox);
    assertEquals(1, Sim.liveCount("Iso14443_card_information"));
    assertEquals(1, Sim.liveCount("Prox_card_information"));
    assertEquals(SimCards.ISO14443, ruvo_java_nativeJNI.CardInformation_getCardType(isoBase, null));
    ruvo_java_nativeJNI.delete_CardInformation(isoBase);
    ruvo_java_nativeJNI.delete_CardInformation(proxBase);
  }

  @Test
  void zeroHandlesOfTheSharedExportsDoNothing() {
    assertEquals(0, ruvo_java_nativeJNI.Iso14443CardInformation_SWIGSmartPtrUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.ProxCardInformation_SWIGSmartPtrUpcast(0));
    ruvo_java_nativeJNI.delete_CardInformation(0);
    ruvo_java_nativeJNI.delete_Iso14443CardInformation(0);
    ruvo_java_nativeJNI.delete_ProxCardInformation(0);
  }

  @Test
  void coreFaultsGiveNullValues() {
    long iso = ruvo_java_nativeJNI.new_Iso14443CardInformation();
    long prox = ruvo_java_nativeJNI.new_ProxCardInformation();
    long base = ruvo_java_nativeJNI.Iso14443CardInformation_SWIGSmartPtrUpcast(iso);
    try {
      Expect.coreFault("Iso14443_card_information::get_serial_number", "Encoder_exception", EncoderException.class,
          () -> ruvo_java_nativeJNI.Iso14443CardInformation_getSerialNumber(iso, null));
      Expect.coreFault("Iso14443_card_information::get_user_id", "Encoder_exception", EncoderException.class,
          () -> ruvo_java_nativeJNI.Iso14443CardInformation_getUserId(iso, null));
      Expect.coreFault("Prox_card_information::get_wiegand_string", "Encoder_exception", EncoderException.class,
          () -> ruvo_java_nativeJNI.ProxCardInformation_getWiegandString(prox, null));
      Expect.coreFault("Prox_card_information::get_user_id", "Encoder_exception", EncoderException.class,
          () -> ruvo_java_nativeJNI.ProxCardInformation_getUserId(prox, null));
      Expect.coreFault("Prox_card_information::get_port_id", "Encoder_exception", EncoderException.class,
          () -> ruvo_java_nativeJNI.ProxCardInformation_getPortId(prox, null));
      Expect.coreFault("Prox_card_information::get_wiegand_protocol_type", "Encoder_exception",
          EncoderException.class,
          () -> ruvo_java_nativeJNI.ProxCardInformation_getWiegandProtocolYype(prox, null));
      Expect.coreFault("Card_information::get_card_type", "Encoder_exception", EncoderException.class,
          () -> ruvo_java_nativeJNI.CardInformation_getCardType(base, null));
    } finally {
      ruvo_java_nativeJNI.delete_CardInformation(base);
      ruvo_java_nativeJNI.delete_Iso14443CardInformation(iso);
      ruvo_java_nativeJNI.delete_ProxCardInformation(prox);
    }
    Expect.allocationFailure("Iso14443_card_information::Iso14443_card_information",
        () -> ruvo_java_nativeJNI.new_Iso14443CardInformation());
    Expect.allocationFailure("Prox_card_information::Prox_card_information",
        () -> ruvo_java_nativeJNI.new_ProxCardInformation());
  }
}
