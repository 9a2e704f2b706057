package velkor.ruvo.tests.logs;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.ArgumentNullException;
import velkor.ruvo.api.FileNotFoundException;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;
import velkor.ruvo.testing.SimLogs;

/** Log search criteria: every field's setter, getter and test, the conversions of each kind, faults. */
class CriteriaTest {
  interface IntSetter {
    void set(long handle, Object proxy, int value);
  }

  interface IntGetter {
    int get(long handle, Object proxy);
  }

  interface TextSetter {
    void set(long handle, Object proxy, String value);
  }

  interface TextGetter {
    String get(long handle, Object proxy);
  }

  interface Flag {
    boolean get(long handle, Object proxy);
  }

  /** One int-valued field (an enumeration or an int): natives and core name. */
  static final class IntField {
    final String name;
    final IntSetter set;
    final IntGetter get;
    final Flag isSet;

    IntField(String name, IntSetter set, IntGetter get, Flag isSet) {
      this.name = name;
      this.set = set;
      this.get = get;
      this.isSet = isSet;
    }
  }

  /** One text field. */
  static final class TextField {
    final String name;
    final String getter;
    final TextSetter set;
    final TextGetter get;
    final Flag isSet;

    TextField(String name, String getter, TextSetter set, TextGetter get, Flag isSet) {
      this.name = name;
      this.getter = getter;
      this.set = set;
      this.get = get;
      this.isSet = isSet;
    }
  }

  static final IntField[] INT_FIELDS = {
      new IntField("filter", ruvo_java_nativeJNI::Criteria_setFilter, ruvo_java_nativeJNI::Criteria_getFilter,
          ruvo_java_nativeJNI::Criteria_isFilterSet),
      new IntField("action_status", ruvo_java_nativeJNI::Criteria_setActionStatus,
          ruvo_java_nativeJNI::Criteria_getActionStatus, ruvo_java_nativeJNI::Criteria_isActionStatusSet),
      new IntField("log_action", ruvo_java_nativeJNI::Criteria_setLogAction, ruvo_java_nativeJNI::Criteria_getLogAction,
          ruvo_java_nativeJNI::Criteria_isLogActionSet),
      new IntField("access_line_offset", ruvo_java_nativeJNI::Criteria_setAccessLineOffset,
          ruvo_java_nativeJNI::Criteria_getAccessLineOffset, ruvo_java_nativeJNI::Criteria_isAccessLineOffsetSet),
      new IntField("access_nb_line", ruvo_java_nativeJNI::Criteria_setAccessNbLine,
          ruvo_java_nativeJNI::Criteria_getAccessNbLine, ruvo_java_nativeJNI::Criteria_isAccessNbLineSet),
      new IntField("db_line_offset", ruvo_java_nativeJNI::Criteria_setDbLineOffset,
          ruvo_java_nativeJNI::Criteria_getDbLineOffset, ruvo_java_nativeJNI::Criteria_isDbLineOffsetSet),
      new IntField("db_nb_line", ruvo_java_nativeJNI::Criteria_setDbNbLine, ruvo_java_nativeJNI::Criteria_getDbNbLine,
          ruvo_java_nativeJNI::Criteria_isDbNbLineSet),
      new IntField("log_line_offset", ruvo_java_nativeJNI::Criteria_setLogLineOffset,
          ruvo_java_nativeJNI::Criteria_getLogLineOffset, ruvo_java_nativeJNI::Criteria_isLogLineOffsetSet),
      new IntField("log_nb_line", ruvo_java_nativeJNI::Criteria_setLogNbLine, ruvo_java_nativeJNI::Criteria_getLogNbLine,
          ruvo_java_nativeJNI::Criteria_isLogNbLineSet),
      new IntField("read_status", ruvo_java_nativeJNI::Criteria_setReadStatus,
          ruvo_java_nativeJNI::Criteria_getReadStatus, ruvo_java_nativeJNI::Criteria_isReadStatusSet),
      // No test of whether it was set.
      new IntField("thrift_numeric_action", ruvo_java_nativeJNI::Criteria_setThriftNumericAction,
          ruvo_java_nativeJNI::Criteria_getThriftNumericAction, null)};

  static final TextField[] TEXT_FIELDS = {
      new TextField("date_to", "get_date_to", ruvo_java_nativeJNI::Criteria_setDateTo,
          ruvo_java_nativeJNI::Criteria_getDateTo, ruvo_java_nativeJNI::Criteria_isDateToSet),
      new TextField("date_from", "get_date_from", ruvo_java_nativeJNI::Criteria_setDateFrom,
          ruvo_java_nativeJNI::Criteria_getDateFrom, ruvo_java_nativeJNI::Criteria_isDateFromSet),
      new TextField("user_id", "get_user_id", ruvo_java_nativeJNI::Criteria_setUserId,
          ruvo_java_nativeJNI::Criteria_getUserId, ruvo_java_nativeJNI::Criteria_isUserIdSet),
      new TextField("start_unique_id", "get_start_unique_id_as_string", ruvo_java_nativeJNI::Criteria_setStartUniqueId,
          ruvo_java_nativeJNI::Criteria_getStartUniqueId, ruvo_java_nativeJNI::Criteria_isStartUniqueIdSet),
      new TextField("end_unique_id", "get_end_unique_id_as_string", ruvo_java_nativeJNI::Criteria_setEndUniqueId,
          ruvo_java_nativeJNI::Criteria_getEndUniqueId, ruvo_java_nativeJNI::Criteria_isEndUniqueIdSet)};

  /** Every int crosses unchanged: negative, zero, the extremes, numbers that name no enumerator. */
  private static final int[] INTS = {0, 1, 2, 5, -1, 65000, 4242, Integer.MIN_VALUE, Integer.MAX_VALUE};

  private long criteria;
  private long before;

  @BeforeEach
  void create() {
    Sim.reset();
    before = Sim.liveCount("Criteria");
    criteria = ruvo_java_nativeJNI.new_Criteria();
    assertNotEquals(0, criteria);
    assertEquals(before + 1, Sim.liveCount("Criteria"));
  }

  @AfterEach
  void free() {
    ruvo_java_nativeJNI.delete_Criteria(criteria);
    ruvo_java_nativeJNI.delete_Criteria(0);
    assertEquals(before, Sim.liveCount("Criteria"));
  }

  @Test
  void aNewCriteriaHasNoFieldSetAndGettersDoNotAskTheTest() {
    for (IntField f : INT_FIELDS) {
      assertEquals(0, f.get.get(criteria, null), f.name);
      if (f.isSet != null) {
        assertFalse(f.isSet.get(criteria, null), f.name);
      }
    }
    for (TextField f : TEXT_FIELDS) {
      assertEquals("", f.get.get(criteria, null), f.name);
      assertFalse(f.isSet.get(criteria, null), f.name);
    }
    assertFalse(ruvo_java_nativeJNI.Criteria_getPhotoStatus(criteria, null));
    assertFalse(ruvo_java_nativeJNI.Criteria_isPhotoStatusSet(criteria, null));
    assertEquals(0, ruvo_java_nativeJNI.Criteria_getDbPattern(criteria, null).length);
    assertFalse(ruvo_java_nativeJNI.Criteria_isDbPatternSet(criteria, null));
    // Each getter made its own call, and only that.
    assertEquals(1, Sim.callCount("Criteria::get_filter"));
    assertEquals(1, Sim.callCount("Criteria::is_filter_set"));
    assertEquals(1, Sim.callCount("Criteria::get_db_pattern"));
  }

  @Test
  void intFieldsCrossUnchangedAndTouchOnlyTheirOwnField() {
    for (IntField f : INT_FIELDS) {
      long fresh = ruvo_java_nativeJNI.new_Criteria();
      for (int value : INTS) {
        f.set.set(fresh, null, value);
        assertEquals(Integer.toString(value), Sim.lastArgument("Criteria::set_" + f.name), f.name);
        assertEquals(value, f.get.get(fresh, null), f.name);
        if (f.isSet != null) {
          assertTrue(f.isSet.get(fresh, null), f.name);
        }
      }
      for (IntField other : INT_FIELDS) {
        if (other != f && other.isSet != null) {
          assertFalse(other.isSet.get(fresh, null), f.name + " set " + other.name);
          assertEquals(0, other.get.get(fresh, null));
        }
      }
      for (TextField other : TEXT_FIELDS) {
        assertFalse(other.isSet.get(fresh, null));
      }
      ruvo_java_nativeJNI.delete_Criteria(fresh);
    }
  }

  @Test
  void textsReachTheCoreInModifiedUtf8() {
    String[] texts = {"20160212T145623", "", "  spaced  ", "Caf\u00e9", "a\0b", "\uD83D\uDE00"};
    byte[][] bytes = {Entry.utf8("20160212T145623"), {}, Entry.utf8("  spaced  "), {'C', 'a', 'f', (byte) 0xC3,
        (byte) 0xA9}, {'a', (byte) 0xC0, (byte) 0x80, 'b'},
        {(byte) 0xED, (byte) 0xA0, (byte) 0xBD, (byte) 0xED, (byte) 0xB8, (byte) 0x80}};
    for (TextField f : TEXT_FIELDS) {
      for (int i = 0; i < texts.length; i++) {
        f.set.set(criteria, null, texts[i]);
        assertArrayEquals(bytes[i], SimLogs.criteriaText(f.name, criteria), f.name + " " + i);
        assertEquals(texts[i], f.get.get(criteria, null), f.name + " " + i);
        // An empty text is a text: the field counts as set.
        assertTrue(f.isSet.get(criteria, null));
      }
    }
  }

  @Test
  void aNullTextIsRefusedAndChangesNothing() {
    for (TextField f : TEXT_FIELDS) {
      Expect.nullPointer("null string", () -> f.set.set(criteria, null, null));
      assertEquals(0, Sim.callCount("Criteria::set_" + f.name));
      assertFalse(f.isSet.get(criteria, null));
      f.set.set(criteria, null, "kept");
      Expect.nullPointer("null string", () -> f.set.set(criteria, null, null));
      assertEquals(1, Sim.callCount("Criteria::set_" + f.name));
      assertEquals("kept", f.get.get(criteria, null));
      assertTrue(f.isSet.get(criteria, null));
    }
  }

  @Test
  void aCoreTextIsCutAtItsFirstZeroByte() {
    for (TextField f : TEXT_FIELDS) {
      SimLogs.setCriteriaText(f.name, criteria, new byte[] {'1', '2', 0, '3'});
      assertEquals("12", f.get.get(criteria, null));
      SimLogs.setCriteriaText(f.name, criteria, new byte[] {0});
      assertEquals("", f.get.get(criteria, null));
    }
  }

  @Test
  void dateBoundsAreIndependentAndNeverCompared() {
    ruvo_java_nativeJNI.Criteria_setDateFrom(criteria, null, "20170101T000000");
    assertFalse(ruvo_java_nativeJNI.Criteria_isDateToSet(criteria, null));
    ruvo_java_nativeJNI.Criteria_setDateTo(criteria, null, "20160101T000000");
    assertEquals("20170101T000000", ruvo_java_nativeJNI.Criteria_getDateFrom(criteria, null));
    assertEquals("20160101T000000", ruvo_java_nativeJNI.Criteria_getDateTo(criteria, null));
    ruvo_java_nativeJNI.Criteria_setStartUniqueId(criteria, null, "900");
    ruvo_java_nativeJNI.Criteria_setEndUniqueId(criteria, null, "100");
    assertEquals("900", ruvo_java_nativeJNI.Criteria_getStartUniqueId(criteria, null));
    assertEquals("100", ruvo_java_nativeJNI.Criteria_getEndUniqueId(criteria, null));
  }

  @Test
  void photoStatusTakesAnyNonZeroByteAsTrue() {
    ruvo_java_nativeJNI.Criteria_setPhotoStatus(criteria, null, false);
    assertEquals("false", Sim.lastArgument("Criteria::set_photo_status"));
    assertTrue(ruvo_java_nativeJNI.Criteria_isPhotoStatusSet(criteria, null));
    assertEquals(0, SimConfiguration.callFlagGetter("Criteria_1getPhotoStatus", criteria));
    for (int raw : new int[] {1, 2, 255, 128}) {
      SimConfiguration.callFlagSetter("Criteria_1setPhotoStatus", criteria, 0);
      assertFalse(ruvo_java_nativeJNI.Criteria_getPhotoStatus(criteria, null));
      SimConfiguration.callFlagSetter("Criteria_1setPhotoStatus", criteria, raw);
      assertEquals("true", Sim.lastArgument("Criteria::set_photo_status"));
      assertEquals(1, SimConfiguration.callFlagGetter("Criteria_1getPhotoStatus", criteria));
      assertEquals(1, SimConfiguration.callFlagGetter("Criteria_1isPhotoStatusSet", criteria));
    }
  }

  @Test
  void databasePatternKeepsEveryByte() {
    byte[] every = new byte[256];
    for (int i = 0; i < 256; i++) {
      every[i] = (byte) i;
    }
    ruvo_java_nativeJNI.Criteria_setDbPattern(criteria, null, every);
    byte[] back = ruvo_java_nativeJNI.Criteria_getDbPattern(criteria, null);
    assertArrayEquals(every, back);
    assertEquals(-128, back[128]);
    assertEquals(-1, back[255]);
    assertTrue(ruvo_java_nativeJNI.Criteria_isDbPatternSet(criteria, null));
    assertEquals((byte) 0x80, every[128], "the Java array keeps its content");

    long fresh = ruvo_java_nativeJNI.new_Criteria();
    ruvo_java_nativeJNI.Criteria_setDbPattern(fresh, null, new byte[0]);
    assertEquals(2, Sim.callCount("Criteria::set_db_pattern"), "an empty pattern still reaches the core");
    assertTrue(ruvo_java_nativeJNI.Criteria_isDbPatternSet(fresh, null));
    assertEquals(0, ruvo_java_nativeJNI.Criteria_getDbPattern(fresh, null).length);
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.Criteria_setDbPattern(fresh, null, null));
    assertEquals(2, Sim.callCount("Criteria::set_db_pattern"));
    ruvo_java_nativeJNI.delete_Criteria(fresh);
  }

  @Test
  void coreFaultsOfEveryNativeReachJava() {
    List<String> operations = new ArrayList<>();
    List<Executable> calls = new ArrayList<>();
    for (IntField f : INT_FIELDS) {
      operations.add("Criteria::set_" + f.name);
      calls.add(() -> f.set.set(criteria, null, 3));
      operations.add("Criteria::get_" + f.name);
      calls.add(() -> f.get.get(criteria, null));
      if (f.isSet != null) {
        operations.add("Criteria::is_" + f.name + "_set");
        calls.add(() -> f.isSet.get(criteria, null));
      }
    }
    for (TextField f : TEXT_FIELDS) {
      operations.add("Criteria::set_" + f.name);
      calls.add(() -> f.set.set(criteria, null, "lost"));
      operations.add("Criteria::" + f.getter);
      calls.add(() -> f.get.get(criteria, null));
      operations.add("Criteria::is_" + f.name + "_set");
      calls.add(() -> f.isSet.get(criteria, null));
    }
    operations.add("Criteria::set_photo_status");
    calls.add(() -> ruvo_java_nativeJNI.Criteria_setPhotoStatus(criteria, null, true));
    operations.add("Criteria::get_photo_status");
    calls.add(() -> ruvo_java_nativeJNI.Criteria_getPhotoStatus(criteria, null));
    operations.add("Criteria::is_photo_status_set");
    calls.add(() -> ruvo_java_nativeJNI.Criteria_isPhotoStatusSet(criteria, null));
    operations.add("Criteria::set_db_pattern");
    calls.add(() -> ruvo_java_nativeJNI.Criteria_setDbPattern(criteria, null, new byte[] {1}));
    operations.add("Criteria::get_db_pattern");
    calls.add(() -> ruvo_java_nativeJNI.Criteria_getDbPattern(criteria, null));
    operations.add("Criteria::is_db_pattern_set");
    calls.add(() -> ruvo_java_nativeJNI.Criteria_isDbPatternSet(criteria, null));
    assertEquals(53, calls.size());
    for (int i = 0; i < calls.size(); i++) {
      if (i % 2 == 0) {
        Expect.coreFault(operations.get(i), "Security_exception", SecurityException.class, calls.get(i));
      } else {
        Expect.coreFault(operations.get(i), "Argument_null_exception", ArgumentNullException.class, calls.get(i));
      }
    }
    // The failed setters stored nothing.
    for (TextField f : TEXT_FIELDS) {
      assertFalse(f.isSet.get(criteria, null));
    }
    assertFalse(ruvo_java_nativeJNI.Criteria_isDbPatternSet(criteria, null));
    assertFalse(ruvo_java_nativeJNI.Criteria_isPhotoStatusSet(criteria, null));
  }

  @Test
  void aFailedConstructionLeavesNoObject() {
    long live = Sim.liveCount("Criteria");
    Expect.coreFault("Criteria::Criteria", "File_not_found_exception", FileNotFoundException.class,
        ruvo_java_nativeJNI::new_Criteria);
    Expect.allocationFailure("Criteria::Criteria", ruvo_java_nativeJNI::new_Criteria);
    assertEquals(live, Sim.liveCount("Criteria"));
  }

  @Test
  void aNullHandleIsRefusedBeforeTheCore() {
    String text = "velkor::ruvo::Criteria receiver is null";
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.Criteria_setFilter(0, null, 2));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.Criteria_getReadStatus(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.Criteria_isUserIdSet(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.Criteria_setDateTo(0, null, "20160212T145623"));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.Criteria_getStartUniqueId(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.Criteria_setDbPattern(0, null, new byte[] {1}));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.Criteria_getDbPattern(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.Criteria_setPhotoStatus(0, null, true));
    assertEquals(0, Sim.callCount("Criteria::set_filter"));
    assertEquals(0, Sim.callCount("Criteria::set_date_to"));
  }
}
