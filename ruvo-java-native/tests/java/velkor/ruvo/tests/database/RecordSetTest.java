package velkor.ruvo.tests.database;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** RecordSet and RecordSetIterator: building, membership, lookup, check, clearing and walks. */
class RecordSetTest {
  private final List<Long> sets = new ArrayList<>();
  private LiveCounts live;

  @BeforeEach
  void reset() {
    Sim.reset();
    live = LiveCounts.of("Record_set", "Record", "Record_set_iterator", "Status_set", "Database_format", "Bio_data");
  }

  @AfterEach
  void freeAndCount() {
    sets.forEach(ruvo_java_nativeJNI::delete_RecordSet);
    ruvo_java_nativeJNI.delete_RecordSet(0);
    ruvo_java_nativeJNI.delete_RecordSetIterator(0);
    live.assertUnchanged();
  }

  private long newSet(String... ids) {
    long set = ruvo_java_nativeJNI.new_RecordSet__SWIG_0();
    sets.add(set);
    for (String id : ids) {
      long r = Values.user(id, 2);
      ruvo_java_nativeJNI.RecordSet_add(set, null, r, null);
      ruvo_java_nativeJNI.delete_Record(r);
    }
    return set;
  }

  /** The identifiers a full walk gives, each record freed as it goes. */
  private static List<String> walk(long set) {
    long iterator = ruvo_java_nativeJNI.RecordSet_iterator(set, null);
    List<String> ids = walkIterator(iterator);
    ruvo_java_nativeJNI.delete_RecordSetIterator(iterator);
    return ids;
  }

  private static List<String> walkIterator(long iterator) {
    List<String> ids = new ArrayList<>();
    while (ruvo_java_nativeJNI.RecordSetIterator_hasNext(iterator, null)) {
      long r = ruvo_java_nativeJNI.RecordSetIterator_next(iterator, null);
      ids.add(ruvo_java_nativeJNI.Record_getRecordId(r, null));
      ruvo_java_nativeJNI.delete_Record(r);
    }
    return ids;
  }

  // --- construction and adding ----------------------------------------------------------------

  @Test
  void newSetsAreEmptyAndDistinct() {
    long a = newSet();
    long b = newSet();
    assertNotEquals(0, a);
    assertNotEquals(a, b);
    assertEquals(0, ruvo_java_nativeJNI.RecordSet_count(a, null));
    assertEquals(List.of(), walk(a));
  }

  @Test
  void copiesAreIndependentAndFreedInEitherOrder() {
    long empty = newSet();
    long emptyCopy = ruvo_java_nativeJNI.new_RecordSet__SWIG_1(empty, null);
    assertNotEquals(0, emptyCopy);
    assertNotEquals(empty, emptyCopy);
    ruvo_java_nativeJNI.delete_RecordSet(sets.remove(0));
    assertEquals(0, ruvo_java_nativeJNI.RecordSet_count(emptyCopy, null));
    ruvo_java_nativeJNI.delete_RecordSet(emptyCopy);

    long source = newSet("1", "2");
    long copy = ruvo_java_nativeJNI.new_RecordSet__SWIG_1(source, null);
    sets.add(copy);
    long extra = Values.user("3");
    ruvo_java_nativeJNI.RecordSet_add(copy, null, extra, null);
    ruvo_java_nativeJNI.delete_Record(extra);
    ruvo_java_nativeJNI.RecordSet_remove(source, null, "1");
    assertEquals(List.of("2"), walk(source));
    assertEquals(List.of("1", "2", "3"), walk(copy));
  }

  @Test
  void addingKeepsACopyAndReplacesARecordOfTheSameIdentifier() {
    long set = newSet();
    long first = Values.user("7", 2);
    ruvo_java_nativeJNI.RecordSet_add(set, null, first, null);
    ruvo_java_nativeJNI.RecordSet_add(set, null, first, null);
    assertEquals(2, Sim.callCount("Record_set::add"));
    assertEquals(1, ruvo_java_nativeJNI.RecordSet_count(set, null));
    ruvo_java_nativeJNI.Record_setUserDataField(first, null, "NAME", new byte[] {1});
    ruvo_java_nativeJNI.delete_Record(first);

    long second = Values.user("7", 3, 4);
    ruvo_java_nativeJNI.RecordSet_add(set, null, second, null);
    ruvo_java_nativeJNI.delete_Record(second);
    assertEquals(1, ruvo_java_nativeJNI.RecordSet_count(set, null));
    long held = ruvo_java_nativeJNI.RecordSet_getRecord(set, null, "7");
    assertEquals(2, ruvo_java_nativeJNI.Record_getBioDataListSize(held, null));
    assertEquals(0, ruvo_java_nativeJNI.Record_getUserDataNamesList(held, null).length);
    ruvo_java_nativeJNI.delete_Record(held);
  }

  @Test
  void nullArgumentsAreRefusedWithoutACoreCall() {
    long liveSets = Sim.liveCount("Record_set");
    Faults.expectNull("velkor::ruvo::Record_set const & is null",
        () -> ruvo_java_nativeJNI.new_RecordSet__SWIG_1(0, null));
    assertEquals(liveSets, Sim.liveCount("Record_set"));
    long set = newSet("1");
    Faults.expectNull("velkor::ruvo::Record const & is null",
        () -> ruvo_java_nativeJNI.RecordSet_add(set, null, 0, null));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.RecordSet_remove(set, null, null));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.RecordSet_contains(set, null, null));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.RecordSet_getRecord(set, null, null));
    Faults.expectNull("velkor::ruvo::Database_format const & is null",
        () -> ruvo_java_nativeJNI.RecordSet_check(set, null, 0, null, 10));
    long empty = newSet();
    Faults.expectNull("velkor::ruvo::Database_format const & is null",
        () -> ruvo_java_nativeJNI.RecordSet_check(empty, null, 0, null, 10));
    for (String op : new String[] {"add", "remove", "contains", "get_record", "check"}) {
      assertEquals(op.equals("add") ? 1 : 0, Sim.callCount("Record_set::" + op), op);
    }
    assertEquals(1, ruvo_java_nativeJNI.RecordSet_count(set, null));

    String receiver = "velkor::ruvo::Record_set receiver is null";
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.RecordSet_count(0, null));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.RecordSet_clear(0, null));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.RecordSet_iterator(0, null));
    Faults.expectNull("velkor::ruvo::Record_set_iterator receiver is null",
        () -> ruvo_java_nativeJNI.RecordSetIterator_next(0, null));
  }

  // --- removal, membership and count ----------------------------------------------------------

  @Test
  void removeAndContainsAnswerByIdentifier() {
    long set = newSet("1", "2", "3");
    assertTrue(ruvo_java_nativeJNI.RecordSet_contains(set, null, "2"));
    assertFalse(ruvo_java_nativeJNI.RecordSet_contains(set, null, "4"));
    assertFalse(ruvo_java_nativeJNI.RecordSet_contains(set, null, ""));
    assertEquals("", Sim.lastArgument("Record_set::contains"));
    assertTrue(ruvo_java_nativeJNI.RecordSet_remove(set, null, "2"));
    assertFalse(ruvo_java_nativeJNI.RecordSet_remove(set, null, "2"));
    assertFalse(ruvo_java_nativeJNI.RecordSet_contains(set, null, "2"));
    assertEquals(2, ruvo_java_nativeJNI.RecordSet_count(set, null));
    assertEquals(List.of("1", "3"), walk(set));

    long blank = Values.user("");
    ruvo_java_nativeJNI.RecordSet_add(set, null, blank, null);
    ruvo_java_nativeJNI.delete_Record(blank);
    assertTrue(ruvo_java_nativeJNI.RecordSet_contains(set, null, ""));
    assertTrue(ruvo_java_nativeJNI.RecordSet_remove(set, null, ""));
    assertEquals(2, ruvo_java_nativeJNI.RecordSet_count(set, null));
  }

  @Test
  void identifiersReachTheSetAsModifiedUtf8() {
    String id = "u\u0000\uD83D\uDE00";
    long set = newSet(id);
    assertTrue(ruvo_java_nativeJNI.RecordSet_contains(set, null, id));
    assertArrayEquals(new byte[] {'u', (byte) 0xC0, (byte) 0x80, (byte) 0xED, (byte) 0xA0, (byte) 0xBD, (byte) 0xED,
        (byte) 0xB8, (byte) 0x80}, SimServices.lastArgumentBytes("Record_set::contains"));
    assertFalse(ruvo_java_nativeJNI.RecordSet_contains(set, null, "u"));
    long r = ruvo_java_nativeJNI.RecordSet_getRecord(set, null, id);
    assertEquals(id, ruvo_java_nativeJNI.Record_getRecordId(r, null));
    ruvo_java_nativeJNI.delete_Record(r);
    assertTrue(ruvo_java_nativeJNI.RecordSet_remove(set, null, id));
  }

  @Test
  void setFailuresBecomeJavaExceptionsAndLeaveTheSet() {
    Faults.expect("Record_set::Record_set", Faults.DATABASE, () -> ruvo_java_nativeJNI.new_RecordSet__SWIG_0());
    long set = newSet("1");
    long r = Values.user("2");
    Faults.expectReturning(null, "Record_set::add", Faults.DATABASE, "RecordSet_add", "V:JLJL", set, null, r, null);
    ruvo_java_nativeJNI.delete_Record(r);
    Faults.expectReturning(0L, "Record_set::count", Faults.ALLOCATION, "RecordSet_count", "J:JL", set, null);
    Faults.expect("Record_set::remove", Faults.ARGUMENT, () -> ruvo_java_nativeJNI.RecordSet_remove(set, null, "1"));
    Faults.expect("Record_set::contains", Faults.UNKNOWN, () -> ruvo_java_nativeJNI.RecordSet_contains(set, null, "1"));
    Faults.expectReturning(null, "Record_set::clear", Faults.MEMORY, "RecordSet_clear", "V:JL", set, null);
    assertEquals(List.of("1"), walk(set));
  }

  // --- clearing, lookup and check -------------------------------------------------------------

  @Test
  void clearingEmptiesTheSetWhichThenTakesNewRecords() {
    long set = newSet("1", "2");
    ruvo_java_nativeJNI.RecordSet_clear(set, null);
    assertEquals(0, ruvo_java_nativeJNI.RecordSet_count(set, null));
    assertFalse(ruvo_java_nativeJNI.RecordSet_contains(set, null, "1"));
    ruvo_java_nativeJNI.RecordSet_clear(set, null);
    assertEquals(2, Sim.callCount("Record_set::clear"));
    long r = Values.user("9");
    ruvo_java_nativeJNI.RecordSet_add(set, null, r, null);
    ruvo_java_nativeJNI.delete_Record(r);
    assertEquals(List.of("9"), walk(set));
  }

  @Test
  void lookupsHandOutIndependentCopies() {
    long set = newSet("1", "2");
    long a = ruvo_java_nativeJNI.RecordSet_getRecord(set, null, "2");
    long b = ruvo_java_nativeJNI.RecordSet_getRecord(set, null, "2");
    assertNotEquals(0, a);
    assertNotEquals(a, b);
    assertEquals("2", ruvo_java_nativeJNI.Record_getRecordId(a, null));
    ruvo_java_nativeJNI.Record_setRecordId(a, null, "changed");
    ruvo_java_nativeJNI.Record_resetBioDataList(a, null);
    ruvo_java_nativeJNI.delete_Record(a);
    assertEquals(1, ruvo_java_nativeJNI.Record_getBioDataListSize(b, null));
    ruvo_java_nativeJNI.delete_RecordSet(sets.remove(0));
    assertEquals("2", ruvo_java_nativeJNI.Record_getRecordId(b, null));
    ruvo_java_nativeJNI.delete_Record(b);
  }

  @Test
  void lookupFailuresReturnZeroAndMakeNoRecord() {
    long set = newSet("1");
    long records = Sim.liveCount("Record");
    Object[] outcome = Faults.call("RecordSet_getRecord", "J:JLL", set, null, "404");
    assertEquals(0L, outcome[0]);
    assertEquals(ArgumentException.class, outcome[1].getClass());
    assertEquals("the set holds no record 404", ((Throwable) outcome[1]).getMessage());
    Faults.expectReturning(0L, "Record_set::get_record", Faults.DATABASE, "RecordSet_getRecord", "J:JLL", set, null,
        "1");
    Faults.expectReturning(0L, "Record_set::get_record", Faults.ALLOCATION, "RecordSet_getRecord", "J:JLL", set,
        null, "1");
    assertEquals(records, Sim.liveCount("Record"));
  }

  private static long format(long maxTemplates, String... fields) {
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataMinCount(format, null, 1);
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataMaxCount(format, null, maxTemplates);
    for (String f : fields) {
      long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1(f, 20);
      ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, field, null);
      ruvo_java_nativeJNI.delete_DatabaseField(field);
    }
    return format;
  }

  @Test
  void checkGivesOneStatusPerRecordAndRefusesAnOversizedSet() {
    long format = format(1, "NAME");
    long set = newSet("1", "2");
    long bad = Values.user("3", 1, 2);
    ruvo_java_nativeJNI.RecordSet_add(set, null, bad, null);
    ruvo_java_nativeJNI.delete_Record(bad);

    Object[][] cases = {{10L, "10", "3|1:0,2:0,3:8"}, {3L, "3", "3|1:0,2:0,3:8"}, {2L, "2", "4|"},
        {-1L, "4294967295", "3|1:0,2:0,3:8"}, {4294967296L, "0", "4|"}, {4294967296L + 3, "3", "3|1:0,2:0,3:8"}};
    for (Object[] c : cases) {
      long statuses = ruvo_java_nativeJNI.RecordSet_check(set, null, format, null, (Long) c[0]);
      assertEquals(c[1], Sim.lastArgument("Record_set::check"));
      assertEquals(c[2], Values.statuses(statuses), "check with " + c[0]);
      ruvo_java_nativeJNI.delete_StatusSet(statuses);
    }
    assertTrue(ruvo_java_nativeJNI.RecordSet_remove(set, null, "3"));
    long ok = ruvo_java_nativeJNI.RecordSet_check(set, null, format, null, 2);
    assertEquals("0|1:0,2:0", Values.statuses(ok));
    ruvo_java_nativeJNI.delete_StatusSet(ok);
    long none = ruvo_java_nativeJNI.RecordSet_check(newSet(), null, format, null, 0);
    assertEquals("0|", Values.statuses(none));
    ruvo_java_nativeJNI.delete_StatusSet(none);

    Faults.expect("Record_set::check", Faults.DATABASE,
        () -> ruvo_java_nativeJNI.RecordSet_check(set, null, format, null, 5));
    Faults.expect("Record::check", Faults.ALLOCATION,
        () -> ruvo_java_nativeJNI.RecordSet_check(set, null, format, null, 5));
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  // --- iteration ------------------------------------------------------------------------------

  @Test
  void aWalkGivesEachRecordOnceInOrderAsItsOwnHandle() {
    long set = newSet("b", "a", "c");
    long iterator = ruvo_java_nativeJNI.RecordSet_iterator(set, null);
    Set<Long> handles = new HashSet<>();
    List<String> ids = new ArrayList<>();
    List<Long> held = new ArrayList<>();
    for (int i = 0; i < 3; i++) {
      assertTrue(ruvo_java_nativeJNI.RecordSetIterator_hasNext(iterator, null));
      assertTrue(ruvo_java_nativeJNI.RecordSetIterator_hasNext(iterator, null));
      long r = ruvo_java_nativeJNI.RecordSetIterator_next(iterator, null);
      assertTrue(handles.add(r));
      held.add(r);
      ids.add(ruvo_java_nativeJNI.Record_getRecordId(r, null));
      ruvo_java_nativeJNI.Record_setRecordId(r, null, "changed");
    }
    assertFalse(ruvo_java_nativeJNI.RecordSetIterator_hasNext(iterator, null));
    assertEquals(List.of("b", "a", "c"), ids);
    held.forEach(ruvo_java_nativeJNI::delete_Record);
    assertEquals(List.of("b", "a", "c"), walk(set));

    Object[] outcome = Faults.call("RecordSetIterator_next", "J:JL", iterator, null);
    assertEquals(0L, outcome[0]);
    assertEquals(ArgumentOutOfRangeException.class, outcome[1].getClass());
    assertEquals("no more records in the set", ((Throwable) outcome[1]).getMessage());
    ruvo_java_nativeJNI.delete_RecordSetIterator(iterator);
  }

  @Test
  void iteratorsAreDistinctAndWalkTheSetAsItWasWhenTheyWereMade() {
    long set = newSet("1", "2");
    long empty = newSet();
    long onEmpty = ruvo_java_nativeJNI.RecordSet_iterator(empty, null);
    assertFalse(ruvo_java_nativeJNI.RecordSetIterator_hasNext(onEmpty, null));
    ruvo_java_nativeJNI.delete_RecordSetIterator(onEmpty);

    long first = ruvo_java_nativeJNI.RecordSet_iterator(set, null);
    long second = ruvo_java_nativeJNI.RecordSet_iterator(set, null);
    assertNotEquals(first, second);
    long r = ruvo_java_nativeJNI.RecordSetIterator_next(first, null);
    ruvo_java_nativeJNI.delete_Record(r);
    ruvo_java_nativeJNI.RecordSet_clear(set, null);
    ruvo_java_nativeJNI.delete_RecordSet(sets.remove(0));
    assertEquals(List.of("2"), walkIterator(first));
    assertEquals(List.of("1", "2"), walkIterator(second));
    ruvo_java_nativeJNI.delete_RecordSetIterator(first);
    ruvo_java_nativeJNI.delete_RecordSetIterator(second);
  }

  @Test
  void iterationFailuresReturnZeroAndLeaveNothing() {
    long set = newSet("1", "2");
    Faults.expectReturning(0L, "Record_set::iterator", Faults.DATABASE, "RecordSet_iterator", "J:JL", set, null);
    Faults.expectReturning(0L, "Record_set::iterator", Faults.ALLOCATION, "RecordSet_iterator", "J:JL", set, null);
    long iterator = ruvo_java_nativeJNI.RecordSet_iterator(set, null);
    Faults.expect("Record_set_iterator::has_next", Faults.DATABASE,
        () -> ruvo_java_nativeJNI.RecordSetIterator_hasNext(iterator, null));
    Faults.expectReturning(0L, "Record_set_iterator::next", Faults.OUT_OF_RANGE, "RecordSetIterator_next", "J:JL",
        iterator, null);
    assertEquals(List.of("1", "2"), walkIterator(iterator));
    ruvo_java_nativeJNI.delete_RecordSetIterator(iterator);
  }

  @Test
  void largeSetsBuildCountAndWalk() {
    long set = newSet();
    long r = ruvo_java_nativeJNI.new_Record__SWIG_2("", 1);
    for (int i = 0; i < 20000; i++) {
      ruvo_java_nativeJNI.Record_setRecordId(r, null, Integer.toString(i));
      ruvo_java_nativeJNI.RecordSet_add(set, null, r, null);
    }
    ruvo_java_nativeJNI.delete_Record(r);
    assertEquals(20000, ruvo_java_nativeJNI.RecordSet_count(set, null));
    assertTrue(ruvo_java_nativeJNI.RecordSet_remove(set, null, "10000"));
    List<String> ids = walk(set);
    assertEquals(19999, ids.size());
    assertEquals("9999", ids.get(9999));
    assertEquals("10001", ids.get(10000));
    assertTrue(ruvo_java_nativeJNI.RecordSet_contains(set, null, "19999"));
  }
}
