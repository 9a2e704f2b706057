package velkor.ruvo.tests.lookup;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.List;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimCards;

/** The card natives that read or build Java objects: the encoder's card information and the key loaders. */
final class CardCalls {
  private CardCalls() {
  }

  /** The information of an ISO 14443 or a prox card in the field. */
  static Scenario cardInformation(boolean prox) {
    Scenario.State s = new Scenario.State();
    return new Scenario("Encoder_retrieveCardInformation", "Encoder::retrieve_card_information", false)
        .label(prox ? "of a prox card" : "of an ISO 14443 card")
        .arrange(() -> {
          s.device = Device.vexa();
          s.a = ruvo_java_nativeJNI.Terminal_createCardEncoder(s.device.terminal, null, 1);
          SimCards.presentCard(s.device.id, prox ? SimCards.PROX : SimCards.ISO14443, new byte[] {4, 0x1f}, "u-17",
              new byte[0][]);
        })
        .call(() -> ruvo_java_nativeJNI.Encoder_retrieveCardInformation(s.a, null))
        .check(result -> assertEquals(Api.PACKAGE + (prox ? "ProxCardInformation" : "Iso14443CardInformation"),
            result.getClass().getName()))
        .release(Api::delete)
        .close(() -> {
          ruvo_java_nativeJNI.delete_Encoder(s.a);
          s.device.close();
        });
  }

  /** A key loader of the key management system. */
  interface Loader {
    void load(long kms, Object proxy, Object list);
  }

  /** A native key of the Java side's class `keyClass`, made by its full native constructor. */
  interface KeyMaker {
    long make(int number);
  }

  /** Two keys of `keyClass` handed to `loader`, which reaches the core's `operation`. */
  static Scenario loadKeys(String nativeName, String operation, String keyClass, KeyMaker maker, Loader loader) {
    Scenario.State s = new Scenario.State();
    return new Scenario(nativeName, "Key_management_system::" + operation, true)
        .arrange(() -> {
          s.device = Device.vexa();
          s.a = ruvo_java_nativeJNI.Terminal_createKeyManagementSystem(s.device.terminal, null);
          s.objects.add(Api.wrap(keyClass, maker.make(1)));
          s.objects.add(Api.wrap(keyClass, maker.make(2)));
        })
        .call(() -> {
          loader.load(s.a, null, Api.listOf(s.objects));
          return null;
        })
        .check(result -> assertEquals("2", Sim.lastArgument("Key_management_system::" + operation).split(" ")[0]))
        .close(() -> {
          Api.deleteAll(s.objects);
          ruvo_java_nativeJNI.delete_KeyManagementSystem(s.a);
          s.device.close();
        });
  }

  private static final byte[] KEY = new byte[16];
  private static final String START = "2026-01-01";
  private static final String END = "2027-01-01";

  static Scenario desfireKeys() {
    return loadKeys("KeyManagementSystem_loadDesfireKeys", "load_desfire_keys", "ContactlessDesfireKey",
        n -> ruvo_java_nativeJNI.new_ContactlessDesfireKey__SWIG_1(3, n, KEY, START, END, 1),
        ruvo_java_nativeJNI::KeyManagementSystem_loadDesfireKeys);
  }

  static Scenario mifareKeys() {
    return loadKeys("KeyManagementSystem_loadMifareKeys", "load_mifare_keys", "ContactlessMifareKey",
        n -> ruvo_java_nativeJNI.new_ContactlessMifareKey__SWIG_1(n, 4, new byte[6], new byte[6], START, END, 1),
        ruvo_java_nativeJNI::KeyManagementSystem_loadMifareKeys);
  }

  static Scenario iclassKeys() {
    return loadKeys("KeyManagementSystem_loadIclassKeys", "load_iclass_keys", "ContactlessIclassKey",
        n -> ruvo_java_nativeJNI.new_ContactlessIclassKey__SWIG_1(n, new byte[8], new byte[8], START, END, 1),
        ruvo_java_nativeJNI::KeyManagementSystem_loadIclassKeys);
  }

  static Scenario q3Keys() {
    return loadKeys("KeyManagementSystem_loadQ3Keys", "load_q3_keys", "ContactlessQ3Key",
        n -> ruvo_java_nativeJNI.new_ContactlessQ3Key__SWIG_1(new byte[6], n),
        ruvo_java_nativeJNI::KeyManagementSystem_loadQ3Keys);
  }

  static Scenario rsaKeys() {
    return loadKeys("KeyManagementSystem_loadRsaKeys", "load_rsa_keys", "RsaKey",
        n -> ruvo_java_nativeJNI.new_RsaKey__SWIG_1(n, new byte[4], new byte[3], new byte[4], START, END, 1),
        ruvo_java_nativeJNI::KeyManagementSystem_loadRsaKeys);
  }

  static Scenario usbScriptKeys() {
    return loadKeys("KeyManagementSystem_loadUsbScriptKeys", "load_usb_script_keys", "UsbScriptKey",
        n -> ruvo_java_nativeJNI.new_UsbScriptKey__SWIG_1(new byte[n]),
        ruvo_java_nativeJNI::KeyManagementSystem_loadUsbScriptKeys);
  }

  static Scenario aesKeys() {
    return loadKeys("KeyManagementSystem_loadAesKeys", "load_aes_keys", "AesKey",
        n -> ruvo_java_nativeJNI.new_AesKey__SWIG_1(n, KEY, START, END, 1),
        ruvo_java_nativeJNI::KeyManagementSystem_loadAesKeys);
  }
}
