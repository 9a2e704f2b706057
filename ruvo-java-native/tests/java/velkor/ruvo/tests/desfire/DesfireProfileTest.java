package velkor.ruvo.tests.desfire;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertSame;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.EnumSource;
import velkor.ruvo.api.ContactlessCipherAlgo;
import velkor.ruvo.api.ContactlessDesfireAppKeyNumber;
import velkor.ruvo.api.ContactlessDiversifyAlgo;
import velkor.ruvo.api.DesfireApplication;
import velkor.ruvo.api.DesfireFile;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** The DESFire card profile: its holder, its numbers and algorithms, and its applications. */
class DesfireProfileTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void holdersShareTheProfileUntilBothAreDeleted() {
    long before = Sim.liveCount("Desfire_profile");
    long p = ruvo_java_nativeJNI.new_DesfireProfile();
    long base = ruvo_java_nativeJNI.DesfireProfile_SWIGSmartPtrUpcast(p);
    assertNotEquals(0, base);
    assertEquals(0, ruvo_java_nativeJNI.DesfireProfile_SWIGSmartPtrUpcast(0));
    assertEquals(before + 1, Sim.liveCount("Desfire_profile"));
    ruvo_java_nativeJNI.delete_DesfireProfile(p);
    assertEquals(before + 1, Sim.liveCount("Desfire_profile"));
    ruvo_java_nativeJNI.delete_CardProfile(base);
    ruvo_java_nativeJNI.delete_DesfireProfile(0);
    assertEquals(before, Sim.liveCount("Desfire_profile"));
  }

  @Test
  void numbersAreCutAndAlgorithmsPassUnchanged() {
    long p = ruvo_java_nativeJNI.new_DesfireProfile();
    try {
      ruvo_java_nativeJNI.DesfireProfile_setCardMasterKeyId(p, null, -1);
      ruvo_java_nativeJNI.DesfireProfile_setSpecialParameters(p, null, 4294967297L);
      ruvo_java_nativeJNI.DesfireProfile_setCardKeySettings(p, null, 2147483648L);
      ruvo_java_nativeJNI.DesfireProfile_setCipherAlgo(p, null, 3);
      ruvo_java_nativeJNI.DesfireProfile_setDiversifyAlgo(p, null, 99);
      assertEquals(4294967295L, ruvo_java_nativeJNI.DesfireProfile_getCardMasterKeyId(p, null));
      assertEquals(1, ruvo_java_nativeJNI.DesfireProfile_getSpecialParameters(p, null));
      assertEquals(2147483648L, ruvo_java_nativeJNI.DesfireProfile_getCardKeySettings(p, null));
      assertEquals(3, ruvo_java_nativeJNI.DesfireProfile_getCipherAlgo(p, null));
      assertEquals(99, ruvo_java_nativeJNI.DesfireProfile_getDiversifyAlgo(p, null));
      Expect.coreFault("Desfire_profile::get_card_key_settings", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.DesfireProfile_getCardKeySettings(p, null));
      Expect.coreFault("Desfire_profile::set_cipher_algo", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.DesfireProfile_setCipherAlgo(p, null, 1));
      assertEquals(3, ruvo_java_nativeJNI.DesfireProfile_getCipherAlgo(p, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireProfile(p);
    }
  }

  @Test
  void applicationsComeBackInOrderWithTheirFilesAndKeys() {
    long p = ruvo_java_nativeJNI.new_DesfireProfile();
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(4294967295L, 7, 2, 0);
    long file = ruvo_java_nativeJNI.new_DesfireFile__SWIG_2(0, 2, 1, 2, 2, 2, new byte[] {3, -3});
    long other = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_1(8);
    try {
      assertEquals(List.of(), ruvo_java_nativeJNI.DesfireProfile_getApplications(p, null));
      ruvo_java_nativeJNI.DesfireApplication_addFile(app, null, file, null);
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 2, 20);
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 0, 4294967295L);
      ruvo_java_nativeJNI.DesfireProfile_addApplication(p, null, app, null);
      ruvo_java_nativeJNI.DesfireProfile_addApplication(p, null, other, null);
      long files = Sim.liveCount("Desfire_file");
      long apps = Sim.liveCount("Desfire_application");
      ArrayList<DesfireApplication> got = ruvo_java_nativeJNI.DesfireProfile_getApplications(p, null);
      // The Java files built on the way are released once the applications hold their copies.
      assertEquals(files + 1, Sim.liveCount("Desfire_file"));
      assertEquals(apps + 2, Sim.liveCount("Desfire_application"));
      assertEquals(2, got.size());
      DesfireApplication first = got.get(0);
      assertEquals(4294967295L, first.getApplicationId());
      assertEquals(7, first.getApplicationKeySettings());
      long h = DesfireApplication.getCPtr(first);
      assertEquals(ContactlessCipherAlgo.CONTACTLESS_CIPHER_3K3DES.swigValue(),
          ruvo_java_nativeJNI.DesfireApplication_getCipherAlgo(h, null));
      assertEquals(Map.of(ContactlessDesfireAppKeyNumber.CONTACTLESS_DESFIRE_APP_KEY_0, 4294967295L,
          ContactlessDesfireAppKeyNumber.CONTACTLESS_DESFIRE_APP_KEY_2, 20L),
          ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(h, null));
      ArrayList<DesfireFile> appFiles = ruvo_java_nativeJNI.DesfireApplication_getFiles(h, null);
      assertEquals(1, appFiles.size());
      assertArrayEquals(new byte[] {3, -3}, appFiles.get(0).getData());
      assertEquals(2, appFiles.get(0).getAccessRights(3).swigValue());
      appFiles.get(0).delete();
      assertEquals(8, got.get(1).getApplicationId());
      assertEquals(List.of(), ruvo_java_nativeJNI.DesfireApplication_getFiles(DesfireApplication.getCPtr(got.get(1)), null));
      first.delete();
      got.get(1).delete();
      assertEquals(apps, Sim.liveCount("Desfire_application"));
      assertEquals(files, Sim.liveCount("Desfire_file"));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(file);
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
      ruvo_java_nativeJNI.delete_DesfireApplication(other);
      ruvo_java_nativeJNI.delete_DesfireProfile(p);
    }
  }

  /** The one application of a new profile, as getApplications hands it back; the caller deletes it. */
  private static DesfireApplication readBackOnlyApplication(long application) {
    long p = ruvo_java_nativeJNI.new_DesfireProfile();
    try {
      ruvo_java_nativeJNI.DesfireProfile_addApplication(p, null, application, null);
      ArrayList<DesfireApplication> got = ruvo_java_nativeJNI.DesfireProfile_getApplications(p, null);
      assertEquals(1, got.size());
      return got.get(0);
    } finally {
      ruvo_java_nativeJNI.delete_DesfireProfile(p);
    }
  }

  @ParameterizedTest
  @EnumSource(ContactlessDiversifyAlgo.class)
  void everyNamedDiversificationComesBackFromTheProfile(ContactlessDiversifyAlgo algo) {
    DesfireApplication app = new DesfireApplication(0x42494F, 11, ContactlessCipherAlgo.CONTACTLESS_CIPHER_3DES, algo);
    try {
      DesfireApplication back = readBackOnlyApplication(DesfireApplication.getCPtr(app));
      assertEquals(algo.swigValue(),
          ruvo_java_nativeJNI.DesfireApplication_getDiversifyAlgo(DesfireApplication.getCPtr(back), back));
      back.delete();
    } finally {
      app.delete();
    }
  }

  @Test
  void theEncodersGenericApplicationWithDiversificationTwoReadsBack() {
    // The application the card encoder's generic cases write and read: diversification 2.
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(0x42494F, 11, 1, 2);
    long file = ruvo_java_nativeJNI.new_DesfireFile__SWIG_2(0, 2, 1, 2, 2, 2, new byte[] {0x32, 0x18, 0, 1});
    try {
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 0, 0x20104);
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 1, 0x20106);
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 2, 0x20104);
      ruvo_java_nativeJNI.DesfireApplication_addFile(app, null, file, null);
      DesfireApplication back = readBackOnlyApplication(app);
      long h = DesfireApplication.getCPtr(back);
      assertEquals(2, ruvo_java_nativeJNI.DesfireApplication_getDiversifyAlgo(h, null));
      assertSame(ContactlessDiversifyAlgo.CONTACTLESS_DIVERSIFY_PROPRIETARY, ContactlessDiversifyAlgo.swigToEnum(2));
      assertEquals(0x42494F, back.getApplicationId());
      assertEquals(Map.of(ContactlessDesfireAppKeyNumber.CONTACTLESS_DESFIRE_APP_KEY_0, 0x20104L,
          ContactlessDesfireAppKeyNumber.CONTACTLESS_DESFIRE_APP_KEY_1, 0x20106L,
          ContactlessDesfireAppKeyNumber.CONTACTLESS_DESFIRE_APP_KEY_2, 0x20104L),
          ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(h, null));
      ArrayList<DesfireFile> files = ruvo_java_nativeJNI.DesfireApplication_getFiles(h, null);
      assertEquals(1, files.size());
      assertArrayEquals(new byte[] {0x32, 0x18, 0, 1}, files.get(0).getData());
      files.forEach(DesfireFile::delete);
      back.delete();
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(file);
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
    }
  }

  @Test
  void nullApplicationAndCoreFaults() {
    long p = ruvo_java_nativeJNI.new_DesfireProfile();
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_0();
    try {
      Expect.nullPointer("velkor::ruvo::Desfire_application const & is null",
          () -> ruvo_java_nativeJNI.DesfireProfile_addApplication(p, null, 0, null));
      assertEquals(0, Sim.callCount("Desfire_profile::add_application"));
      ruvo_java_nativeJNI.DesfireProfile_addApplication(p, null, app, null);
      Object[] got = {"unset"};
      Expect.coreFault("Desfire_profile::get_applications", "Security_exception", SecurityException.class,
          () -> got[0] = ruvo_java_nativeJNI.DesfireProfile_getApplications(p, null));
      Expect.coreFault("Desfire_application::get_access_keys", "Security_exception", SecurityException.class,
          () -> got[0] = ruvo_java_nativeJNI.DesfireProfile_getApplications(p, null));
      assertEquals("unset", got[0]);
      ArrayList<DesfireApplication> apps = ruvo_java_nativeJNI.DesfireProfile_getApplications(p, null);
      assertEquals(1, apps.size());
      apps.forEach(DesfireApplication::delete);
    } finally {
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
      ruvo_java_nativeJNI.delete_DesfireProfile(p);
    }
  }
}
