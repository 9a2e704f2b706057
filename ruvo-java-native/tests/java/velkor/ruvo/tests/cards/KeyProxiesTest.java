package velkor.ruvo.tests.cards;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.lang.reflect.Method;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import velkor.ruvo.api.ContactlessCipherAlgo;
import velkor.ruvo.api.ContactlessDesfireKey;
import velkor.ruvo.api.ContactlessMifareKey;
import velkor.ruvo.testing.Sim;

/** The Java key classes offer the getters that the key loaders call by name, with their descriptors. */
class KeyProxiesTest {
  @ParameterizedTest
  @CsvSource({
      "ContactlessDesfireKey, getCipherAlgo, ContactlessCipherAlgo", "ContactlessDesfireKey, getKeyId, long",
      "ContactlessDesfireKey, getKeyValue, byte[]", "ContactlessDesfireKey, getValidityStartDate, String",
      "ContactlessDesfireKey, getValidityEndDate, String", "ContactlessDesfireKey, getVersion, long",
      "ContactlessMifareKey, getCipherAlgo, ContactlessCipherAlgo", "ContactlessMifareKey, getSectorNumber, long",
      "ContactlessMifareKey, getKeyA, byte[]", "ContactlessMifareKey, getKeyB, byte[]",
      "ContactlessMifareKey, getValidityStartDate, String", "ContactlessMifareKey, getValidityEndDate, String",
      "ContactlessMifareKey, getVersion, long", "ContactlessIclassKey, getPageIndex, long",
      "ContactlessIclassKey, getKey1, byte[]", "ContactlessIclassKey, getKey2, byte[]",
      "ContactlessIclassKey, getValidityStartDate, String", "ContactlessIclassKey, getValidityEndDate, String",
      "ContactlessIclassKey, getVersion, long", "ContactlessQ3Key, getKey, byte[]",
      "ContactlessQ3Key, getSectorIndex, long", "RsaKey, getIndex, long", "RsaKey, getPrivateExponent, byte[]",
      "RsaKey, getPublicExponent, byte[]", "RsaKey, getModulo, byte[]", "RsaKey, getValidityStartDate, String",
      "RsaKey, getValidityEndDate, String", "RsaKey, getVersion, long", "UsbScriptKey, getKey, byte[]",
      "AesKey, getKeyId, long", "AesKey, getKeyValue, byte[]"})
  void loadersFindTheirGetters(String keyClass, String getter, String result) throws Exception {
    Method m = Class.forName("velkor.ruvo.api." + keyClass).getMethod(getter);
    assertEquals(result, m.getReturnType().getSimpleName());
  }

  @Test
  void proxiesCarryTheirValues() {
    Sim.reset();
    ContactlessDesfireKey desfire = new ContactlessDesfireKey(ContactlessCipherAlgo.CONTACTLESS_CIPHER_AES, 2,
        new byte[] {1, 2}, "2026-01-01", "2027-01-01", 3);
    ContactlessMifareKey mifare = new ContactlessMifareKey(5, ContactlessCipherAlgo.CONTACTLESS_CIPHER_CRYPTO1,
        new byte[] {7}, new byte[] {8}, "a", "b", -1);
    try {
      assertEquals(ContactlessCipherAlgo.CONTACTLESS_CIPHER_AES, desfire.getCipherAlgo());
      assertArrayEquals(new byte[] {1, 2}, desfire.getKeyValue());
      assertEquals("2027-01-01", desfire.getValidityEndDate());
      assertArrayEquals(new byte[] {8}, mifare.getKeyB());
      assertEquals(4294967295L, mifare.getVersion());
    } finally {
      desfire.delete();
      mifare.delete();
    }
    assertEquals(0, Sim.liveCount("Contactless_desfire_key"));
    assertEquals(0, Sim.liveCount("Contactless_mifare_key"));
  }
}
