package velkor.ruvo.tests.database;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimDatabase;
import velkor.ruvo.testing.SimServices;

/** Record: construction, identifier, duplicate-template setting, templates, user data and check. */
class RecordTest {
  private final List<Long> records = new ArrayList<>();
  private LiveCounts live;

  @BeforeEach
  void reset() {
    Sim.reset();
    live = LiveCounts.of("Record", "Bio_data", "Status_set", "Database_format");
  }

  @AfterEach
  void freeAndCount() {
    records.forEach(ruvo_java_nativeJNI::delete_Record);
    ruvo_java_nativeJNI.delete_Record(0);
    live.assertUnchanged();
  }

  private long keep(long record) {
    records.add(record);
    return record;
  }

  private static List<Integer> fingers(long record) {
    List<Integer> out = new ArrayList<>();
    long n = ruvo_java_nativeJNI.Record_getBioDataListSize(record, null);
    for (long i = 0; i < n; i++) {
      long t = ruvo_java_nativeJNI.Record_getBioData(record, null, i);
      out.add(ruvo_java_nativeJNI.BioData_getIdentifier(t, null));
      ruvo_java_nativeJNI.delete_BioData(t);
    }
    return out;
  }

  // --- construction, identifier and duplicate-template setting -------------------------------

  @Test
  void constructorsSetTheIdentifierAndTheDetectionSetting() {
    long empty = keep(ruvo_java_nativeJNI.new_Record__SWIG_0());
    assertEquals("", ruvo_java_nativeJNI.Record_getRecordId(empty, null));
    assertEquals(0, ruvo_java_nativeJNI.Record_getNoCheckOnTemplate(empty, null));
    assertEquals(0, ruvo_java_nativeJNI.Record_getBioDataListSize(empty, null));
    assertEquals(0, ruvo_java_nativeJNI.Record_getUserDataNamesList(empty, null).length);

    long named = keep(ruvo_java_nativeJNI.new_Record__SWIG_1("0048"));
    assertEquals("0048", Sim.lastArgument("Record::Record"));
    assertEquals("0048", ruvo_java_nativeJNI.Record_getRecordId(named, null));

    for (int detection : new int[] {0, 1, -1, 7, Integer.MIN_VALUE, Integer.MAX_VALUE}) {
      long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_2("id", detection));
      assertEquals("id:" + detection, Sim.lastArgument("Record::Record"));
      assertEquals(detection, ruvo_java_nativeJNI.Record_getNoCheckOnTemplate(r, null));
      ruvo_java_nativeJNI.Record_setNoCheckOnTemplate(r, null, ~detection);
      assertEquals(~detection, ruvo_java_nativeJNI.Record_getNoCheckOnTemplate(r, null));
    }

    long blank = keep(ruvo_java_nativeJNI.new_Record__SWIG_2("", 1));
    assertEquals("", ruvo_java_nativeJNI.Record_getRecordId(blank, null));
  }

  @Test
  void recordsOfOneIdentifierAreIndependent() {
    long a = keep(ruvo_java_nativeJNI.new_Record__SWIG_1("same"));
    long b = ruvo_java_nativeJNI.new_Record__SWIG_1("same");
    assertNotEquals(a, b);
    ruvo_java_nativeJNI.Record_setRecordId(b, null, "other");
    ruvo_java_nativeJNI.Record_setUserDataField(b, null, "NAME", new byte[] {1});
    assertEquals("same", ruvo_java_nativeJNI.Record_getRecordId(a, null));
    ruvo_java_nativeJNI.delete_Record(b);
    assertEquals("same", ruvo_java_nativeJNI.Record_getRecordId(a, null));
    assertEquals(0, ruvo_java_nativeJNI.Record_getUserDataNamesList(a, null).length);
  }

  @Test
  void identifiersTravelAsModifiedUtf8() {
    String id = "\u00e9a\u0000b\uD83D\uDE00";
    byte[] expected = {(byte) 0xC3, (byte) 0xA9, 'a', (byte) 0xC0, (byte) 0x80, 'b', (byte) 0xED, (byte) 0xA0,
        (byte) 0xBD, (byte) 0xED, (byte) 0xB8, (byte) 0x80};
    long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_2(id, 1));
    assertArrayEquals(expected, SimDatabase.recordIdBytes(r));
    assertEquals(id, ruvo_java_nativeJNI.Record_getRecordId(r, null));
    ruvo_java_nativeJNI.Record_setRecordId(r, null, "");
    assertEquals("", ruvo_java_nativeJNI.Record_getRecordId(r, null));
    ruvo_java_nativeJNI.Record_setRecordId(r, null, id);
    assertArrayEquals(expected, SimServices.lastArgumentBytes("Record::set_record_id"));
    assertEquals(id, ruvo_java_nativeJNI.Record_getRecordId(r, null));

    SimDatabase.setRawRecordId(r, new byte[] {'a', 'b', 0, 'c'});
    assertEquals("ab", ruvo_java_nativeJNI.Record_getRecordId(r, null));
  }

  @Test
  void nullIdentifiersAreRefusedWithoutACoreCall() {
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.new_Record__SWIG_1(null));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.new_Record__SWIG_2(null, 1));
    assertEquals(0, Sim.callCount("Record::Record"));
    long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_1("kept"));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.Record_setRecordId(r, null, null));
    assertEquals(0, Sim.callCount("Record::set_record_id"));
    assertEquals("kept", ruvo_java_nativeJNI.Record_getRecordId(r, null));

    String receiver = "velkor::ruvo::Record receiver is null";
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.Record_getRecordId(0, null));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.Record_setNoCheckOnTemplate(0, null, 1));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.Record_getBioDataListSize(0, null));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.Record_getUserDataNamesList(0, null));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.Record_check(0, null, 0, null));
  }

  @Test
  void constructionAndIdentifierFailures() {
    Faults.expect("Record::Record", Faults.DATABASE, () -> ruvo_java_nativeJNI.new_Record__SWIG_0());
    Faults.expect("Record::Record", Faults.ALLOCATION, () -> ruvo_java_nativeJNI.new_Record__SWIG_1("x"));
    Faults.expect("Record::Record", Faults.ARGUMENT, () -> ruvo_java_nativeJNI.new_Record__SWIG_2("x", 1));
    long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_2("x", 1));
    Faults.expectReturning(null, "Record::get_record_id", Faults.DATABASE, "Record_getRecordId", "L:JL", r, null);
    Faults.expectReturning(null, "Record::set_record_id", Faults.UNKNOWN, "Record_setRecordId", "V:JLL", r, null,
        "y");
    Faults.expect("Record::get_no_check_on_template", Faults.MEMORY,
        () -> ruvo_java_nativeJNI.Record_getNoCheckOnTemplate(r, null));
    Faults.expect("Record::set_no_check_on_template", Faults.DATABASE,
        () -> ruvo_java_nativeJNI.Record_setNoCheckOnTemplate(r, null, 0));
    assertEquals("x", ruvo_java_nativeJNI.Record_getRecordId(r, null));
    assertEquals(1, ruvo_java_nativeJNI.Record_getNoCheckOnTemplate(r, null));
  }

  // --- templates ------------------------------------------------------------------------------

  @Test
  void templatesKeepTheirOrderThroughAddsAndRemovals() {
    long r = keep(Values.user("1", 2, 7, 3, 9));
    assertEquals(4, ruvo_java_nativeJNI.Record_getBioDataListSize(r, null));
    assertEquals(List.of(2, 7, 3, 9), fingers(r));
    ruvo_java_nativeJNI.Record_removeBioData(r, null, 1);
    assertEquals(List.of(2, 3, 9), fingers(r));
    ruvo_java_nativeJNI.Record_removeBioData(r, null, 4294967296L + 2);
    assertEquals("2", Sim.lastArgument("Record::remove_bio_data"));
    assertEquals(List.of(2, 3), fingers(r));
    ruvo_java_nativeJNI.Record_resetBioDataList(r, null);
    assertEquals(0, ruvo_java_nativeJNI.Record_getBioDataListSize(r, null));
    ruvo_java_nativeJNI.Record_resetBioDataList(r, null);
    assertEquals(2, Sim.callCount("Record::reset_bio_data_list"));
  }

  @Test
  void templatesGoInAndComeOutAsCopies() {
    long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_1("1"));
    long t = Values.template(new byte[] {1, 2, 3}, 7);
    ruvo_java_nativeJNI.Record_add_bio_data(r, null, t, null);
    ruvo_java_nativeJNI.BioData_setBioData__SWIG_1(t, null, new byte[] {9}, 0, 2, 1);
    ruvo_java_nativeJNI.delete_BioData(t);

    long a = ruvo_java_nativeJNI.Record_getBioData(r, null, 0);
    long b = ruvo_java_nativeJNI.Record_getBioData(r, null, 4294967296L);
    assertEquals("0", Sim.lastArgument("Record::get_bio_data"));
    assertNotEquals(a, b);
    assertArrayEquals(new byte[] {1, 2, 3}, ruvo_java_nativeJNI.BioData_getData(b, null));
    ruvo_java_nativeJNI.BioData_setBioData__SWIG_1(a, null, new byte[] {8}, 0, 2, 4);
    ruvo_java_nativeJNI.delete_BioData(a);
    ruvo_java_nativeJNI.Record_removeBioData(r, null, 0);
    ruvo_java_nativeJNI.delete_Record(records.remove(0));
    assertEquals(7, ruvo_java_nativeJNI.BioData_getIdentifier(b, null));
    assertArrayEquals(new byte[] {1, 2, 3}, ruvo_java_nativeJNI.BioData_getData(b, null));
    ruvo_java_nativeJNI.delete_BioData(b);
  }

  @Test
  void positionsAreCutAndOutOfRangePositionsReachTheCore() {
    long r = keep(Values.user("1", 2, 7, 3));
    long templates = Sim.liveCount("Bio_data");
    Object[][] cases = {{-1L, "4294967295"}, {3L, "3"}, {4294967296L + 5, "5"}};
    for (Object[] c : cases) {
      String text = "no biometric data at index " + c[1] + " of 3";
      Object[] outcome = Faults.call("Record_getBioData", "J:JLJ", r, null, c[0]);
      assertEquals(0L, outcome[0]);
      assertEquals(ArgumentOutOfRangeException.class, outcome[1].getClass());
      assertEquals(text, ((Throwable) outcome[1]).getMessage());
      ArgumentOutOfRangeException e = assertThrows(ArgumentOutOfRangeException.class,
          () -> ruvo_java_nativeJNI.Record_removeBioData(r, null, (Long) c[0]));
      assertEquals(text, e.getMessage());
      assertEquals(c[1], Sim.lastArgument("Record::remove_bio_data"));
    }
    assertEquals(templates, Sim.liveCount("Bio_data"));
    assertEquals(List.of(2, 7, 3), fingers(r));

    long empty = keep(ruvo_java_nativeJNI.new_Record__SWIG_0());
    assertThrows(ArgumentOutOfRangeException.class, () -> ruvo_java_nativeJNI.Record_getBioData(empty, null, 0));
    assertThrows(ArgumentOutOfRangeException.class, () -> ruvo_java_nativeJNI.Record_removeBioData(empty, null, 0));
    assertEquals("0", Sim.lastArgument("Record::get_bio_data"));
  }

  @Test
  void aNullTemplateIsRefusedAndTemplateFailuresLeaveTheList() {
    long r = keep(Values.user("1", 2));
    long adds = Sim.callCount("Record::add_bio_data");
    Faults.expectNull("velkor::ruvo::Bio_data const & is null",
        () -> ruvo_java_nativeJNI.Record_add_bio_data(r, null, 0, null));
    assertEquals(adds, Sim.callCount("Record::add_bio_data"));

    long t = Values.template(new byte[] {5}, 5);
    Faults.expectReturning(null, "Record::add_bio_data", Faults.DATABASE, "Record_add_bio_data", "V:JLJL", r, null,
        t, null);
    ruvo_java_nativeJNI.delete_BioData(t);
    Faults.expectReturning(0L, "Record::get_bio_data_list_size", Faults.ARGUMENT, "Record_getBioDataListSize",
        "J:JL", r, null);
    Faults.expectReturning(0L, "Record::get_bio_data", Faults.ALLOCATION, "Record_getBioData", "J:JLJ", r, null, 0L);
    Faults.expectReturning(null, "Record::remove_bio_data", Faults.DATABASE, "Record_removeBioData", "V:JLJ", r,
        null, 0L);
    Faults.expectReturning(null, "Record::reset_bio_data_list", Faults.UNKNOWN, "Record_resetBioDataList", "V:JL", r,
        null);
    assertEquals(List.of(2), fingers(r));
  }

  // --- user data ------------------------------------------------------------------------------

  @Test
  void userDataFieldsKeepTheirOrderAndBytes() {
    long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_1("1"));
    assertArrayEquals(new String[0], ruvo_java_nativeJNI.Record_getUserDataNamesList(r, null));
    byte[] all = new byte[256];
    for (int i = 0; i < all.length; i++) {
      all[i] = (byte) i;
    }
    ruvo_java_nativeJNI.Record_setUserDataField(r, null, "user_rule", all);
    ruvo_java_nativeJNI.Record_setUserDataField(r, null, "NAME", "Ada".getBytes(StandardCharsets.US_ASCII));
    ruvo_java_nativeJNI.Record_setUserDataField(r, null, "EMPTY", new byte[0]);
    assertEquals("EMPTY:0", Sim.lastArgument("Record::set_user_data_field"));
    ruvo_java_nativeJNI.Record_setUserDataField(r, null, "ADMIN", new byte[] {0, 0x7F, (byte) 0x80, (byte) 0xFF});
    assertArrayEquals(new String[] {"user_rule", "NAME", "EMPTY", "ADMIN"},
        ruvo_java_nativeJNI.Record_getUserDataNamesList(r, null));
    assertArrayEquals(all, ruvo_java_nativeJNI.Record_getUserDataField(r, null, "user_rule"));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.Record_getUserDataField(r, null, "EMPTY"));
    assertArrayEquals(new byte[] {0, 0x7F, (byte) 0x80, (byte) 0xFF},
        ruvo_java_nativeJNI.Record_getUserDataField(r, null, "ADMIN"));

    ruvo_java_nativeJNI.Record_setUserDataField(r, null, "NAME", new byte[] {1});
    ruvo_java_nativeJNI.Record_deleteUserDataField(r, null, "user_rule");
    assertArrayEquals(new String[] {"NAME", "EMPTY", "ADMIN"},
        ruvo_java_nativeJNI.Record_getUserDataNamesList(r, null));
    assertArrayEquals(new byte[] {1}, ruvo_java_nativeJNI.Record_getUserDataField(r, null, "NAME"));
  }

  @Test
  void fieldNamesTravelAsModifiedUtf8() {
    long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_1("1"));
    ruvo_java_nativeJNI.Record_setUserDataField(r, null, "\u00e9\u0000", new byte[] {1, 2});
    assertArrayEquals(new byte[] {(byte) 0xC3, (byte) 0xA9, (byte) 0xC0, (byte) 0x80, ':', '2'},
        SimServices.lastArgumentBytes("Record::set_user_data_field"));
    assertArrayEquals(new String[] {"\u00e9\u0000"}, ruvo_java_nativeJNI.Record_getUserDataNamesList(r, null));
    assertArrayEquals(new byte[] {1, 2}, ruvo_java_nativeJNI.Record_getUserDataField(r, null, "\u00e9\u0000"));

    SimDatabase.setRawUserDataField(r, new byte[] {'c', 'u', 't', 0, 'x'}, new byte[] {3});
    assertArrayEquals(new String[] {"\u00e9\u0000", "cut"}, ruvo_java_nativeJNI.Record_getUserDataNamesList(r, null));
  }

  @Test
  void manyFieldsListWithoutExhaustingLocalReferences() {
    long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_1("1"));
    for (int i = 0; i < 5000; i++) {
      SimDatabase.setRawUserDataField(r, ("F" + i).getBytes(StandardCharsets.US_ASCII), new byte[] {(byte) i});
    }
    String[] names = ruvo_java_nativeJNI.Record_getUserDataNamesList(r, null);
    assertEquals(5000, names.length);
    assertEquals("F0", names[0]);
    assertEquals("F4999", names[4999]);
  }

  @Test
  void userDataRefusesNullsAndMissingNames() {
    long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_1("1"));
    ruvo_java_nativeJNI.Record_setUserDataField(r, null, "NAME", new byte[] {4});
    Sim.reset();
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.Record_getUserDataField(r, null, null));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.Record_setUserDataField(r, null, null, new byte[1]));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.Record_setUserDataField(r, null, null, null));
    Faults.expectNull("null array", () -> ruvo_java_nativeJNI.Record_setUserDataField(r, null, "NAME", null));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.Record_deleteUserDataField(r, null, null));
    assertEquals(0, Sim.callCount("Record::get_user_data_field") + Sim.callCount("Record::set_user_data_field")
        + Sim.callCount("Record::delete_user_data_field"));
    assertArrayEquals(new byte[] {4}, ruvo_java_nativeJNI.Record_getUserDataField(r, null, "NAME"));

    Object[] outcome = Faults.call("Record_getUserDataField", "L:JLL", r, null, "PIN");
    assertEquals(null, outcome[0]);
    assertEquals(ArgumentException.class, outcome[1].getClass());
    assertEquals("the record has no user data field named PIN", ((Throwable) outcome[1]).getMessage());
    ArgumentException e =
        assertThrows(ArgumentException.class, () -> ruvo_java_nativeJNI.Record_deleteUserDataField(r, null, "PIN"));
    assertEquals("the record has no user data field named PIN", e.getMessage());
    assertArrayEquals(new String[] {"NAME"}, ruvo_java_nativeJNI.Record_getUserDataNamesList(r, null));
  }

  @Test
  void userDataFailuresGiveTheNullValue() {
    long r = keep(ruvo_java_nativeJNI.new_Record__SWIG_1("1"));
    ruvo_java_nativeJNI.Record_setUserDataField(r, null, "NAME", new byte[] {4});
    Faults.expectReturning(null, "Record::get_user_data_names_list", Faults.DATABASE, "Record_getUserDataNamesList",
        "L:JL", r, null);
    Faults.expectReturning(null, "Record::get_user_data_field", Faults.ALLOCATION, "Record_getUserDataField",
        "L:JLL", r, null, "NAME");
    Faults.expect("Record::set_user_data_field", Faults.DATABASE,
        () -> ruvo_java_nativeJNI.Record_setUserDataField(r, null, "NAME", new byte[] {5}));
    Faults.expectReturning(null, "Record::delete_user_data_field", Faults.MEMORY, "Record_deleteUserDataField",
        "V:JLL", r, null, "NAME");
    assertArrayEquals(new byte[] {4}, ruvo_java_nativeJNI.Record_getUserDataField(r, null, "NAME"));
  }

  // --- check against a format -----------------------------------------------------------------

  private static long format(long minTemplates, long maxTemplates, long idSize, String... fields) {
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataMinCount(format, null, minTemplates);
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataMaxCount(format, null, maxTemplates);
    ruvo_java_nativeJNI.DatabaseFormat_setRecordIdMaxSize(format, null, idSize);
    for (String f : fields) {
      String[] parts = f.split(":");
      long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1(parts[0], Long.parseLong(parts[1]));
      ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, field, null);
      ruvo_java_nativeJNI.delete_DatabaseField(field);
    }
    return format;
  }

  @Test
  void checkReportsEachBrokenRuleOfTheFormat() {
    long format = format(1, 2, 4, "NAME:3", "ADMIN:1");
    Object[][] cases = {
        {Values.user("0048", 2), new String[] {"NAME:abc"}, "0|"},
        {Values.user("", 2), new String[0], "3|record_id:8"},
        {Values.user("12345", 2, 3), new String[0], "3|record_id:8"},
        {Values.user("1"), new String[0], "3|bio_data:8"},
        {Values.user("1", 1, 2, 3), new String[0], "3|bio_data:8"},
        {Values.user("1", 1), new String[] {"NAME:abcd", "PIN:1", "ADMIN:x"}, "3|NAME:8,PIN:5"},
        {Values.user("", 1, 2, 3), new String[] {"PIN:1"}, "3|record_id:8,bio_data:8,PIN:5"},
    };
    for (Object[] c : cases) {
      long r = keep((Long) c[0]);
      for (String field : (String[]) c[1]) {
        String[] parts = field.split(":");
        ruvo_java_nativeJNI.Record_setUserDataField(r, null, parts[0], parts[1].getBytes(StandardCharsets.US_ASCII));
      }
      long first = ruvo_java_nativeJNI.Record_check(r, null, format, null);
      long second = ruvo_java_nativeJNI.Record_check(r, null, format, null);
      assertNotEquals(first, second);
      assertEquals(c[2], Values.statuses(first));
      ruvo_java_nativeJNI.delete_StatusSet(first);
      assertEquals(c[2], Values.statuses(second));
      ruvo_java_nativeJNI.delete_StatusSet(second);
    }
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void checkRefusesANullFormatAndFailuresLeaveNoStatusSet() {
    long r = keep(Values.user("1", 2));
    Faults.expectNull("velkor::ruvo::Database_format const & is null",
        () -> ruvo_java_nativeJNI.Record_check(r, null, 0, null));
    assertEquals(0, Sim.callCount("Record::check"));
    long format = format(0, 2, 32);
    Faults.expectReturning(0L, "Record::check", Faults.DATABASE, "Record_check", "J:JLJL", r, null, format, null);
    Faults.expectReturning(0L, "Record::check", Faults.ALLOCATION, "Record_check", "J:JLJL", r, null, format, null);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }
}
