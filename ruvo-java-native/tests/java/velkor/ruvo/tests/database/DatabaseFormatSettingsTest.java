package velkor.ruvo.tests.database;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.charset.StandardCharsets;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** The four numeric settings of a database format, the field lookup by name and the release. */
class DatabaseFormatSettingsTest {
  /** One setting: its natives and core operations. */
  record Setting(String name, String coreName) {
    void set(long format, long value) {
      switch (name) {
        case "BioDataType" -> ruvo_java_nativeJNI.DatabaseFormat_setBioDataType(format, null, value);
        case "BioDataMaxCount" -> ruvo_java_nativeJNI.DatabaseFormat_setBioDataMaxCount(format, null, value);
        case "BioDataMinCount" -> ruvo_java_nativeJNI.DatabaseFormat_setBioDataMinCount(format, null, value);
        default -> ruvo_java_nativeJNI.DatabaseFormat_setRecordIdMaxSize(format, null, value);
      }
    }

    long get(long format) {
      return switch (name) {
        case "BioDataType" -> ruvo_java_nativeJNI.DatabaseFormat_getBioDataType(format, null);
        case "BioDataMaxCount" -> ruvo_java_nativeJNI.DatabaseFormat_getBioDataMaxCount(format, null);
        case "BioDataMinCount" -> ruvo_java_nativeJNI.DatabaseFormat_getBioDataMinCount(format, null);
        default -> ruvo_java_nativeJNI.DatabaseFormat_getRecordIdMaxSize(format, null);
      };
    }
  }

  private static final Setting[] SETTINGS = {new Setting("BioDataType", "bio_data_type"),
      new Setting("BioDataMaxCount", "bio_data_max_count"), new Setting("BioDataMinCount", "bio_data_min_count"),
      new Setting("RecordIdMaxSize", "record_id_max_size")};

  private LiveCounts live;
  private long format;

  @BeforeEach
  void setUp() {
    Sim.reset();
    live = LiveCounts.of("Database_format", "Database_field");
    format = ruvo_java_nativeJNI.new_DatabaseFormat();
    for (String[] f : new String[][] {{"ADMIN", "3"}, {"TMSK", "84"}, {"NAME", "20"}, {"a\u0000b\uD83D\uDE00", "5"}}) {
      long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_2(f[0], Long.parseLong(f[1]), f[0].equals("TMSK"));
      ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, field, null);
      ruvo_java_nativeJNI.delete_DatabaseField(field);
    }
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
    ruvo_java_nativeJNI.delete_DatabaseFormat(0);
    live.assertUnchanged();
  }

  @Test
  void settersTakeTheLowThirtyTwoBitsAndGettersZeroExtend() {
    long[][] cases = {{0, 0}, {1, 1}, {4294967295L, 4294967295L}, {4294967296L, 0}, {4294967297L, 1}, {-1, 4294967295L},
        {-2147483648L, 2147483648L}, {Long.MIN_VALUE, 0}, {2147483648L, 2147483648L}, {Long.MAX_VALUE, 4294967295L}};
    for (Setting s : SETTINGS) {
      for (long[] c : cases) {
        s.set(format, c[0]);
        assertEquals(Long.toString(c[1]), Sim.lastArgument("Database_format::set_" + s.coreName()), s.name());
        assertEquals(c[1], s.get(format), s.name() + " " + c[0]);
      }
    }
  }

  @Test
  void settingsAreIndependentAndTheBindingSetsNoBound() {
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataMinCount(format, null, 5);
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataMaxCount(format, null, 1);
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataType(format, null, 77);
    ruvo_java_nativeJNI.DatabaseFormat_setRecordIdMaxSize(format, null, 0);
    assertEquals(5, ruvo_java_nativeJNI.DatabaseFormat_getBioDataMinCount(format, null));
    assertEquals(1, ruvo_java_nativeJNI.DatabaseFormat_getBioDataMaxCount(format, null));
    assertEquals(77, ruvo_java_nativeJNI.DatabaseFormat_getBioDataType(format, null));
    assertEquals(0, ruvo_java_nativeJNI.DatabaseFormat_getRecordIdMaxSize(format, null));
    assertEquals(4, ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(format, null));
  }

  @Test
  void settingFailuresBecomeJavaExceptionsAndGettersReturnZero() {
    for (Setting s : SETTINGS) {
      s.set(format, 9);
      Faults.expectReturning(0L, "Database_format::get_" + s.coreName(), Faults.DATABASE,
          "DatabaseFormat_get" + s.name(), "J:JL", format, null);
      Faults.expectReturning(null, "Database_format::set_" + s.coreName(), Faults.ARGUMENT,
          "DatabaseFormat_set" + s.name(), "V:JLJ", format, null, 12L);
      assertEquals(9, s.get(format), "a refused set changes nothing");
      Faults.expectNull("velkor::ruvo::Database_format receiver is null", () -> s.get(0));
      Faults.expectNull("velkor::ruvo::Database_format receiver is null", () -> s.set(0, 1));
    }
  }

  @Test
  void lookupByNameHandsOutIndependentCopies() {
    long first = ruvo_java_nativeJNI.DatabaseFormat_get_field_by_name(format, null, "TMSK");
    long second = ruvo_java_nativeJNI.DatabaseFormat_get_field_by_name(format, null, "TMSK");
    assertNotEquals(0, first);
    assertNotEquals(first, second);
    assertEquals("TMSK", ruvo_java_nativeJNI.DatabaseField_getName(first, null));
    assertEquals(84, ruvo_java_nativeJNI.DatabaseField_getSize(first, null));
    assertTrue(ruvo_java_nativeJNI.DatabaseField_isPrivate(first, null));

    ruvo_java_nativeJNI.DatabaseField_setDatabaseField__SWIG_1(first, null, "OTHER", 1, false);
    ruvo_java_nativeJNI.delete_DatabaseField(first);
    long again = ruvo_java_nativeJNI.DatabaseFormat_get_field_by_name(format, null, "TMSK");
    assertEquals(84, ruvo_java_nativeJNI.DatabaseField_getSize(again, null));
    ruvo_java_nativeJNI.delete_DatabaseField(again);

    // The copy outlives its format.
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
    format = ruvo_java_nativeJNI.new_DatabaseFormat();
    assertEquals("TMSK", ruvo_java_nativeJNI.DatabaseField_getName(second, null));
    assertEquals(84, ruvo_java_nativeJNI.DatabaseField_getSize(second, null));
    assertTrue(ruvo_java_nativeJNI.DatabaseField_isPrivate(second, null));
    ruvo_java_nativeJNI.delete_DatabaseField(second);
  }

  @Test
  void namesReachTheCoreAsModifiedUtf8() {
    long field = ruvo_java_nativeJNI.DatabaseFormat_get_field_by_name(format, null, "a\u0000b\uD83D\uDE00");
    byte[] expected = {'a', (byte) 0xC0, (byte) 0x80, 'b', (byte) 0xED, (byte) 0xA0, (byte) 0xBD, (byte) 0xED,
        (byte) 0xB8, (byte) 0x80};
    assertArrayEquals(expected, SimServices.lastArgumentBytes("Database_format::get_field_by_name"));
    assertEquals(5, ruvo_java_nativeJNI.DatabaseField_getSize(field, null));
    assertFalse(ruvo_java_nativeJNI.DatabaseField_isPrivate(field, null));
    ruvo_java_nativeJNI.delete_DatabaseField(field);

    Object[] outcome = Faults.call("DatabaseFormat_get_field_by_name", "J:JLL", format, null, "");
    assertEquals(0L, outcome[0]);
    assertEquals("the format has no field named ", ((Throwable) outcome[1]).getMessage());
    assertEquals(velkor.ruvo.api.ArgumentException.class, outcome[1].getClass());
    assertArrayEquals(new byte[0], SimServices.lastArgumentBytes("Database_format::get_field_by_name"));
    assertArrayEquals("\u00e9".getBytes(StandardCharsets.UTF_8), lookupBytes("\u00e9"));
  }

  private byte[] lookupBytes(String name) {
    Faults.call("DatabaseFormat_get_field_by_name", "J:JLL", format, null, name);
    return SimServices.lastArgumentBytes("Database_format::get_field_by_name");
  }

  @Test
  void lookupFailuresReturnZeroAndMakeNoField() {
    long fields = Sim.liveCount("Database_field");
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.DatabaseFormat_get_field_by_name(format, null, null));
    assertEquals(0, Sim.callCount("Database_format::get_field_by_name"));
    Faults.expectReturning(0L, "Database_format::get_field_by_name", Faults.DATABASE,
        "DatabaseFormat_get_field_by_name", "J:JLL", format, null, "ADMIN");
    Faults.expectReturning(0L, "Database_format::get_field_by_name", Faults.ALLOCATION,
        "DatabaseFormat_get_field_by_name", "J:JLL", format, null, "ADMIN");
    Faults.expectNull("velkor::ruvo::Database_format receiver is null",
        () -> ruvo_java_nativeJNI.DatabaseFormat_get_field_by_name(0, null, "ADMIN"));
    assertEquals(fields, Sim.liveCount("Database_field"));
  }
}
