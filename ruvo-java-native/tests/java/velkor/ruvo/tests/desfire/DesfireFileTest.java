package velkor.ruvo.tests.desfire;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;

import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** DESFire files: construction, every field, the cut rules and release. */
class DesfireFileTest {
  static final String CONSTRUCT = "Desfire_file::Desfire_file";

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  static long file(long id, byte[] data) {
    return ruvo_java_nativeJNI.new_DesfireFile__SWIG_2(id, 2, 1, 2, 3, 4, data);
  }

  @Test
  void fullConstructorKeepsEveryValueInPlace() {
    long f = file(9, new byte[] {-128, -1, 0, 127});
    try {
      assertEquals("9 2 1 2 3 4", Sim.lastArgument(CONSTRUCT));
      assertEquals(9, ruvo_java_nativeJNI.DesfireFile_getIdentifier(f, null));
      assertEquals(2, ruvo_java_nativeJNI.DesfireFile_getCommunicationSettings(f, null));
      for (int kind = 0; kind < 4; kind++) {
        assertEquals(kind + 1, ruvo_java_nativeJNI.DesfireFile_getAccessRights(f, null, kind));
      }
      assertArrayEquals(new byte[] {-128, -1, 0, 127}, ruvo_java_nativeJNI.DesfireFile_getData(f, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(f);
    }
  }

  @Test
  void constructorsWithoutDataGiveAnEmptyArray() {
    long plain = ruvo_java_nativeJNI.new_DesfireFile__SWIG_0();
    long noData = ruvo_java_nativeJNI.new_DesfireFile__SWIG_1(-1, 1, 15, 14, 0, 2);
    String recorded = Sim.lastArgument(CONSTRUCT);
    long emptyData = file(3, new byte[0]);
    try {
      assertEquals("4294967295 1 15 14 0 2", recorded);
      assertEquals(4294967295L, ruvo_java_nativeJNI.DesfireFile_getIdentifier(noData, null));
      assertEquals(15, ruvo_java_nativeJNI.DesfireFile_getAccessRights(noData, null, 0));
      assertEquals(2, ruvo_java_nativeJNI.DesfireFile_getAccessRights(noData, null, 3));
      for (long f : new long[] {plain, noData, emptyData}) {
        assertArrayEquals(new byte[0], ruvo_java_nativeJNI.DesfireFile_getData(f, null));
      }
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(plain);
      ruvo_java_nativeJNI.delete_DesfireFile(noData);
      ruvo_java_nativeJNI.delete_DesfireFile(emptyData);
    }
  }

  static Stream<Arguments> identifiers() {
    return Stream.of(Arguments.of(0L, 0L), Arguments.of(-1L, 4294967295L), Arguments.of(4294967301L, 5L),
        Arguments.of(2147483648L, 2147483648L));
  }

  @ParameterizedTest
  @MethodSource("identifiers")
  void identifierIsCutToItsLow32Bits(long given, long stored) {
    long f = file(given, new byte[0]);
    try {
      assertEquals(stored, ruvo_java_nativeJNI.DesfireFile_getIdentifier(f, null));
      ruvo_java_nativeJNI.DesfireFile_setIdentifier(f, null, 1);
      ruvo_java_nativeJNI.DesfireFile_setIdentifier(f, null, given);
      assertEquals(Long.toString(stored), Sim.lastArgument("Desfire_file::set_identifier"));
      assertEquals(stored, ruvo_java_nativeJNI.DesfireFile_getIdentifier(f, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(f);
    }
  }

  @Test
  void settersChangeOneFieldEach() {
    long f = file(1, new byte[] {1});
    try {
      ruvo_java_nativeJNI.DesfireFile_setCommunicationSettings(f, null, 0);
      assertEquals(0, ruvo_java_nativeJNI.DesfireFile_getCommunicationSettings(f, null));
      ruvo_java_nativeJNI.DesfireFile_setAccessRights(f, null, 2, 14);
      assertEquals("2 14", Sim.lastArgument("Desfire_file::set_access_rights"));
      int[] expected = {1, 2, 14, 4};
      for (int kind = 0; kind < 4; kind++) {
        assertEquals(expected[kind], ruvo_java_nativeJNI.DesfireFile_getAccessRights(f, null, kind));
      }
      assertEquals(1, ruvo_java_nativeJNI.DesfireFile_getIdentifier(f, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(f);
    }
  }

  @Test
  void dataIsCopiedBothWays() {
    long f = file(1, new byte[0]);
    try {
      byte[] given = {5, -6, 7};
      ruvo_java_nativeJNI.DesfireFile_setData(f, null, given);
      assertEquals("3 bytes", Sim.lastArgument("Desfire_file::set_data"));
      given[0] = 99;
      assertArrayEquals(new byte[] {99, -6, 7}, given);
      byte[] first = ruvo_java_nativeJNI.DesfireFile_getData(f, null);
      assertArrayEquals(new byte[] {5, -6, 7}, first);
      first[1] = 0;
      byte[] second = ruvo_java_nativeJNI.DesfireFile_getData(f, null);
      assertNotSame(first, second);
      assertArrayEquals(new byte[] {5, -6, 7}, second);
      ruvo_java_nativeJNI.DesfireFile_setData(f, null, new byte[0]);
      assertEquals("0 bytes", Sim.lastArgument("Desfire_file::set_data"));
      assertArrayEquals(new byte[0], ruvo_java_nativeJNI.DesfireFile_getData(f, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(f);
    }
  }

  @Test
  void nullDataIsRefused() {
    long f = file(1, new byte[] {1});
    try {
      long before = Sim.liveCount("Desfire_file");
      Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.new_DesfireFile__SWIG_2(1, 0, 0, 0, 0, 0, null));
      assertEquals(before, Sim.liveCount("Desfire_file"));
      Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.DesfireFile_setData(f, null, null));
      assertEquals(0, Sim.callCount("Desfire_file::set_data"));
      assertArrayEquals(new byte[] {1}, ruvo_java_nativeJNI.DesfireFile_getData(f, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(f);
    }
  }

  @ParameterizedTest
  @MethodSource("unknownKinds")
  void unknownAccessRightKindIsTheCoresAnswer(int kind) {
    long f = file(1, new byte[0]);
    try {
      assertThrowsOutOfRange(() -> ruvo_java_nativeJNI.DesfireFile_setAccessRights(f, null, kind, 1));
      assertThrowsOutOfRange(() -> ruvo_java_nativeJNI.DesfireFile_getAccessRights(f, null, kind));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(f);
    }
  }

  static Stream<Integer> unknownKinds() {
    return Stream.of(-1, 4, Integer.MAX_VALUE);
  }

  private static void assertThrowsOutOfRange(org.junit.jupiter.api.function.Executable call) {
    ArgumentOutOfRangeException e = org.junit.jupiter.api.Assertions.assertThrows(ArgumentOutOfRangeException.class, call);
    assertNotEquals(null, e.getMessage());
  }

  @Test
  void coreFaultsAreTranslatedAndLeaveNothingBehind() {
    long before = Sim.liveCount("Desfire_file");
    Expect.coreFault(CONSTRUCT, "Security_exception", SecurityException.class,
        () -> file(1, new byte[] {1, 2}));
    Expect.allocationFailure(CONSTRUCT, () -> ruvo_java_nativeJNI.new_DesfireFile__SWIG_0());
    assertEquals(before, Sim.liveCount("Desfire_file"));
    long f = file(1, new byte[] {1});
    try {
      for (String op : new String[] {"get_identifier", "get_communication_settings", "get_access_rights", "get_data"}) {
        Expect.coreFault("Desfire_file::" + op, "Security_exception", SecurityException.class, () -> {
          ruvo_java_nativeJNI.DesfireFile_getIdentifier(f, null);
          ruvo_java_nativeJNI.DesfireFile_getCommunicationSettings(f, null);
          ruvo_java_nativeJNI.DesfireFile_getAccessRights(f, null, 0);
          ruvo_java_nativeJNI.DesfireFile_getData(f, null);
        });
      }
      byte[] given = {4, 5};
      Expect.coreFault("Desfire_file::set_data", "Security_exception", SecurityException.class,
          () -> ruvo_java_nativeJNI.DesfireFile_setData(f, null, given));
      assertArrayEquals(new byte[] {4, 5}, given);
      assertArrayEquals(new byte[] {1}, ruvo_java_nativeJNI.DesfireFile_getData(f, null));
    } finally {
      ruvo_java_nativeJNI.delete_DesfireFile(f);
    }
  }

  @Test
  void deleteFreesTheFileAndIgnoresZero() {
    long before = Sim.liveCount("Desfire_file");
    long f = file(1, new byte[0]);
    assertEquals(before + 1, Sim.liveCount("Desfire_file"));
    ruvo_java_nativeJNI.delete_DesfireFile(f);
    ruvo_java_nativeJNI.delete_DesfireFile(0);
    assertEquals(before, Sim.liveCount("Desfire_file"));
  }
}
