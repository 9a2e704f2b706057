package velkor.ruvo.tests.desfire;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import velkor.ruvo.api.ContactlessDesfireAppKeyNumber;
import velkor.ruvo.api.ContactlessDesfireFileSecurity;
import velkor.ruvo.api.DesfireFile;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** DESFire applications: construction, identifier and key settings, algorithms, access keys, files, release. */
class DesfireApplicationTest {
  static final String CONSTRUCT = "Desfire_application::Desfire_application";

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  static Stream<Arguments> cuts() {
    return Stream.of(Arguments.of(-1L, 4294967295L), Arguments.of(4294967296L, 0L), Arguments.of(4294967307L, 11L),
        Arguments.of(2147483648L, 2147483648L));
  }

  @ParameterizedTest
  @MethodSource("cuts")
  void numbersAreCutToTheirLow32BitsAndComeBackUnsigned(long given, long stored) {
    long one = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_1(given);
    assertEquals(Long.toString(stored), Sim.lastArgument(CONSTRUCT));
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(1, given, 3, 2);
    assertEquals("1 " + stored + " 3 2", Sim.lastArgument(CONSTRUCT));
    try {
      assertEquals(stored, ruvo_java_nativeJNI.DesfireApplication_getApplicationId(one, null));
      assertEquals(stored, ruvo_java_nativeJNI.DesfireApplication_getApplicationKeySettings(app, null));
      ruvo_java_nativeJNI.DesfireApplication_setApplicationId(app, null, given);
      assertEquals(Long.toString(stored), Sim.lastArgument("Desfire_application::set_application_id"));
      ruvo_java_nativeJNI.DesfireApplication_setApplicationKeySettings(one, null, given);
      assertEquals(stored, ruvo_java_nativeJNI.DesfireApplication_getApplicationId(app, null));
      assertEquals(stored, ruvo_java_nativeJNI.DesfireApplication_getApplicationKeySettings(one, null));
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 1, given);
      assertEquals("1 " + stored, Sim.lastArgument("Desfire_application::add_access_key"));
      assertEquals(Map.of(ContactlessDesfireAppKeyNumber.CONTACTLESS_DESFIRE_APP_KEY_1, stored),
          ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(app, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireApplication(one);
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
    }
  }

  @Test
  void fullConstructorKeepsItsOrderAndAlgorithmsPassUnchanged() {
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(1, 2, 3, 77);
    long other = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(1, 2, 3, 77);
    try {
      assertNotEquals(app, other);
      assertEquals(1, ruvo_java_nativeJNI.DesfireApplication_getApplicationId(app, null));
      assertEquals(2, ruvo_java_nativeJNI.DesfireApplication_getApplicationKeySettings(app, null));
      assertEquals(3, ruvo_java_nativeJNI.DesfireApplication_getCipherAlgo(app, null));
      assertEquals(77, ruvo_java_nativeJNI.DesfireApplication_getDiversifyAlgo(app, null));
      ruvo_java_nativeJNI.DesfireApplication_setCipherAlgo(app, null, -5);
      ruvo_java_nativeJNI.DesfireApplication_setDiversifyAlgo(app, null, 2);
      assertEquals(-5, ruvo_java_nativeJNI.DesfireApplication_getCipherAlgo(app, null));
      assertEquals(2, ruvo_java_nativeJNI.DesfireApplication_getDiversifyAlgo(app, null));
      assertEquals(3, ruvo_java_nativeJNI.DesfireApplication_getCipherAlgo(other, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
      ruvo_java_nativeJNI.delete_DesfireApplication(other);
    }
  }

  @Test
  void accessKeysComeBackAsNewMaps() {
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_0();
    try {
      HashMap<ContactlessDesfireAppKeyNumber, Long> empty = ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(app, null);
      assertEquals(new HashMap<>(), empty);
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 2, 4294967295L);
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 0, 10);
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 1, 11);
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 0, 12);
      Map<ContactlessDesfireAppKeyNumber, Long> expected = Map.of(
          ContactlessDesfireAppKeyNumber.CONTACTLESS_DESFIRE_APP_KEY_0, 12L,
          ContactlessDesfireAppKeyNumber.CONTACTLESS_DESFIRE_APP_KEY_1, 11L,
          ContactlessDesfireAppKeyNumber.CONTACTLESS_DESFIRE_APP_KEY_2, 4294967295L);
      HashMap<ContactlessDesfireAppKeyNumber, Long> first = ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(app, null);
      HashMap<ContactlessDesfireAppKeyNumber, Long> second = ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(app, null);
      assertEquals(expected, first);
      assertNotSame(first, second);
      first.clear();
      assertEquals(expected, second);
      assertEquals(expected, ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(app, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
    }
  }

  @Test
  void accessKeyOutsideTheJavaEnumRaisesAndReturnsNull() {
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_0();
    try {
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 9, 1);
      Object[] got = {"unset"};
      assertThrows(IllegalArgumentException.class,
          () -> got[0] = ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(app, null));
      assertEquals("unset", got[0]);
    } finally {
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
    }
  }

  @Test
  void filesAreCopiedInAndComeBackInOrderAsNewObjects() {
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_1(5);
    long a = ruvo_java_nativeJNI.new_DesfireFile__SWIG_2(0, 2, 1, 2, 2, 2, new byte[] {1, -1});
    long b = ruvo_java_nativeJNI.new_DesfireFile__SWIG_1(4294967295L, 0, 14, 15, 0, 3);
    try {
      assertEquals(List.of(), ruvo_java_nativeJNI.DesfireApplication_getFiles(app, null));
      ruvo_java_nativeJNI.DesfireApplication_addFile(app, null, a, null);
      ruvo_java_nativeJNI.DesfireApplication_addFile(app, null, b, null);
      long live = Sim.liveCount("Desfire_file");
      ruvo_java_nativeJNI.delete_DesfireFile(a);
      a = 0;
      assertEquals(live - 1, Sim.liveCount("Desfire_file"));
      ArrayList<DesfireFile> files = ruvo_java_nativeJNI.DesfireApplication_getFiles(app, null);
      assertEquals(2, files.size());
      DesfireFile first = files.get(0);
      assertEquals(0, first.getIdentifier());
      assertEquals(ContactlessDesfireFileSecurity.CONTACTLESS_DESFIRE_FILE_ENCIPHERED, first.getCommunicationSettings());
      int[] rights = {1, 2, 2, 2};
      for (int kind = 0; kind < 4; kind++) {
        assertEquals(rights[kind], first.getAccessRights(kind).swigValue());
      }
      assertArrayEquals(new byte[] {1, -1}, first.getData());
      DesfireFile last = files.get(1);
      assertEquals(4294967295L, last.getIdentifier());
      int[] lastRights = {14, 15, 0, 3};
      for (int kind = 0; kind < 4; kind++) {
        assertEquals(lastRights[kind], last.getAccessRights(kind).swigValue());
      }
      assertArrayEquals(new byte[0], last.getData());
      long withLists = Sim.liveCount("Desfire_file");
      first.delete();
      last.delete();
      assertEquals(withLists - 2, Sim.liveCount("Desfire_file"));
      ArrayList<DesfireFile> again = ruvo_java_nativeJNI.DesfireApplication_getFiles(app, null);
      assertEquals(2, again.size());
      again.forEach(DesfireFile::delete);
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(a);
      ruvo_java_nativeJNI.delete_DesfireFile(b);
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
    }
  }

  @Test
  void nullFileIsRefusedBeforeTheCore() {
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_0();
    try {
      Expect.nullPointer("velkor::ruvo::Desfire_file const & is null",
          () -> ruvo_java_nativeJNI.DesfireApplication_addFile(app, null, 0, null));
      assertEquals(0, Sim.callCount("Desfire_application::add_file"));
      assertEquals(List.of(), ruvo_java_nativeJNI.DesfireApplication_getFiles(app, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
    }
  }

  @Test
  void coreFaultsAreTranslated() {
    long before = Sim.liveCount("Desfire_application");
    Expect.coreFault(CONSTRUCT, "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(1, 2, 3, 0));
    Expect.allocationFailure(CONSTRUCT, () -> ruvo_java_nativeJNI.new_DesfireApplication__SWIG_1(1));
    assertEquals(before, Sim.liveCount("Desfire_application"));
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(1, 2, 3, 0);
    long file = ruvo_java_nativeJNI.new_DesfireFile__SWIG_0();
    try {
      ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 0, 1);
      Expect.coreFault("Desfire_application::add_access_key", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.DesfireApplication_addAccessKey(app, null, 1, 2));
      Object[] got = {"unset", "unset"};
      Expect.coreFault("Desfire_application::get_access_keys", "Security_exception", SecurityException.class,
          () -> got[0] = ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(app, null));
      ruvo_java_nativeJNI.DesfireApplication_addFile(app, null, file, null);
      Expect.coreFault("Desfire_application::add_file", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.DesfireApplication_addFile(app, null, file, null));
      Expect.coreFault("Desfire_file::get_data", "Security_exception", SecurityException.class,
          () -> got[1] = ruvo_java_nativeJNI.DesfireApplication_getFiles(app, null));
      assertEquals("unset", got[0]);
      assertEquals("unset", got[1]);
      assertEquals(1, ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(app, null).size());
      ArrayList<DesfireFile> files = ruvo_java_nativeJNI.DesfireApplication_getFiles(app, null);
      assertEquals(1, files.size());
      files.forEach(DesfireFile::delete);
      for (String op : new String[] {"set_application_id", "set_application_key_settings", "set_cipher_algo",
          "set_diversify_algo"}) {
        Expect.coreFault("Desfire_application::" + op, "Security_exception", SecurityException.class, () -> {
          ruvo_java_nativeJNI.DesfireApplication_setApplicationId(app, null, 9);
          ruvo_java_nativeJNI.DesfireApplication_setApplicationKeySettings(app, null, 9);
          ruvo_java_nativeJNI.DesfireApplication_setCipherAlgo(app, null, 9);
          ruvo_java_nativeJNI.DesfireApplication_setDiversifyAlgo(app, null, 9);
        });
      }
      for (String op : new String[] {"get_application_id", "get_application_key_settings", "get_cipher_algo",
          "get_diversify_algo"}) {
        Expect.coreFault("Desfire_application::" + op, "Security_exception", SecurityException.class, () -> {
          ruvo_java_nativeJNI.DesfireApplication_getApplicationId(app, null);
          ruvo_java_nativeJNI.DesfireApplication_getApplicationKeySettings(app, null);
          ruvo_java_nativeJNI.DesfireApplication_getCipherAlgo(app, null);
          ruvo_java_nativeJNI.DesfireApplication_getDiversifyAlgo(app, null);
        });
      }
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(file);
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
    }
  }

  @Test
  void deleteFreesTheApplicationWithItsFilesAndIgnoresZero() {
    long apps = Sim.liveCount("Desfire_application");
    long files = Sim.liveCount("Desfire_file");
    long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_0();
    long file = ruvo_java_nativeJNI.new_DesfireFile__SWIG_0();
    ruvo_java_nativeJNI.DesfireApplication_addFile(app, null, file, null);
    ruvo_java_nativeJNI.delete_DesfireFile(file);
    assertEquals(files + 1, Sim.liveCount("Desfire_file"));
    ruvo_java_nativeJNI.delete_DesfireApplication(app);
    ruvo_java_nativeJNI.delete_DesfireApplication(0);
    assertEquals(apps, Sim.liveCount("Desfire_application"));
    assertEquals(files, Sim.liveCount("Desfire_file"));
  }
}
