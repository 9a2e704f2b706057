package velkor.ruvo.tests.files;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimFiles;
import velkor.ruvo.testing.Expect;

/** Database fields and the field list of a database format. */
class DatabaseFormatTest {
  private final List<Long> formats = new ArrayList<>();

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @AfterEach
  void freeFormats() {
    formats.forEach(ruvo_java_nativeJNI::delete_DatabaseFormat);
  }

  private long newFormat() {
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    formats.add(format);
    return format;
  }

  private static void addField(long format, String name, long size) {
    long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1(name, size);
    ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, field, null);
    ruvo_java_nativeJNI.delete_DatabaseField(field);
  }

  private static List<String> names(long format) {
    List<String> names = new ArrayList<>();
    long count = ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(format, null);
    for (long i = 0; i < count; i++) {
      long field = ruvo_java_nativeJNI.DatabaseFormat_getField(format, null, i);
      names.add(ruvo_java_nativeJNI.DatabaseField_getName(field, null) + ":"
          + ruvo_java_nativeJNI.DatabaseField_getSize(field, null));
      ruvo_java_nativeJNI.delete_DatabaseField(field);
    }
    return names;
  }

  @Test
  void sizesAreCutToUnsignedThirtyTwoBits() {
    long[][] cases = {
        {0, 0}, {20, 20}, {-1, 4294967295L}, {4294967296L + 20, 20}, {4294967295L, 4294967295L},
        {2147483648L, 2147483648L}, {Long.MIN_VALUE, 0}, {-4294967296L + 7, 7}};
    for (long[] c : cases) {
      long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1("F", c[0]);
      assertEquals(c[1], ruvo_java_nativeJNI.DatabaseField_getSize(field, null), "size " + c[0]);
      ruvo_java_nativeJNI.DatabaseField_setDatabaseField__SWIG_1(field, null, "G", c[0] + 1, true);
      assertEquals((c[1] + 1) & 0xFFFFFFFFL, ruvo_java_nativeJNI.DatabaseField_getSize(field, null));
      ruvo_java_nativeJNI.delete_DatabaseField(field);
    }
  }

  @Test
  void constructorsAndSettersCarryNameSizeAndPrivateFlag() {
    long before = Sim.liveCount("Database_field");
    long plain = ruvo_java_nativeJNI.new_DatabaseField__SWIG_0();
    assertEquals("", ruvo_java_nativeJNI.DatabaseField_getName(plain, null));
    assertEquals(0, ruvo_java_nativeJNI.DatabaseField_getSize(plain, null));
    assertFalse(ruvo_java_nativeJNI.DatabaseField_isPrivate(plain, null));

    long secret = ruvo_java_nativeJNI.new_DatabaseField__SWIG_2("PIN", 8, true);
    assertEquals("PIN:8:private", Sim.lastArgument("Database_field::Database_field"));
    assertTrue(ruvo_java_nativeJNI.DatabaseField_isPrivate(secret, null));
    long open = ruvo_java_nativeJNI.new_DatabaseField__SWIG_2("NAME", 20, false);
    assertFalse(ruvo_java_nativeJNI.DatabaseField_isPrivate(open, null));

    ruvo_java_nativeJNI.DatabaseField_setDatabaseField__SWIG_1(plain, null, "TMSK", 84, true);
    assertEquals("TMSK", ruvo_java_nativeJNI.DatabaseField_getName(plain, null));
    assertEquals(84, ruvo_java_nativeJNI.DatabaseField_getSize(plain, null));
    assertTrue(ruvo_java_nativeJNI.DatabaseField_isPrivate(plain, null));
    ruvo_java_nativeJNI.DatabaseField_setDatabaseField__SWIG_0(plain, null, "", 3);
    assertEquals(":3", Sim.lastArgument("Database_field::set_database_field"));
    assertEquals("", ruvo_java_nativeJNI.DatabaseField_getName(plain, null));
    assertFalse(ruvo_java_nativeJNI.DatabaseField_isPrivate(plain, null));

    for (long f : new long[] {plain, secret, open}) {
      ruvo_java_nativeJNI.delete_DatabaseField(f);
    }
    ruvo_java_nativeJNI.delete_DatabaseField(0);
    assertEquals(before, Sim.liveCount("Database_field"));
  }

  @Test
  void nullNamesAreRefusedAndLeaveTheFieldAsItWas() {
    long before = Sim.liveCount("Database_field");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_DatabaseField__SWIG_1(null, 1));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_DatabaseField__SWIG_2(null, 1, true));
    assertEquals(0, Sim.callCount("Database_field::Database_field"));
    assertEquals(before, Sim.liveCount("Database_field"));

    long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_2("ADMIN", 3, true);
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.DatabaseField_setDatabaseField__SWIG_0(field, null, null, 9));
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.DatabaseField_setDatabaseField__SWIG_1(field, null, null, 9, false));
    assertEquals(0, Sim.callCount("Database_field::set_database_field"));
    assertEquals("ADMIN", ruvo_java_nativeJNI.DatabaseField_getName(field, null));
    assertEquals(3, ruvo_java_nativeJNI.DatabaseField_getSize(field, null));
    assertTrue(ruvo_java_nativeJNI.DatabaseField_isPrivate(field, null));
    Expect.nullPointer("velkor::ruvo::Database_field receiver is null",
        () -> ruvo_java_nativeJNI.DatabaseField_getName(0, null));
    ruvo_java_nativeJNI.delete_DatabaseField(field);
  }

  @Test
  void namesReachTheCoreAsModifiedUtf8AndComeBackUnchanged() {
    String name = "a\u0000b\uD83D\uDE00\u00E9";
    long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1(name, 1);
    byte[] expected = {'a', (byte) 0xC0, (byte) 0x80, 'b', (byte) 0xED, (byte) 0xA0, (byte) 0xBD, (byte) 0xED,
        (byte) 0xB8, (byte) 0x80, (byte) 0xC3, (byte) 0xA9};
    assertArrayEquals(expected, SimFiles.fieldNameBytes(field));
    assertEquals(name, ruvo_java_nativeJNI.DatabaseField_getName(field, null));
    ruvo_java_nativeJNI.delete_DatabaseField(field);
  }

  @Test
  void fieldFailuresGiveTheNullValueAndLeakNothing() {
    long before = Sim.liveCount("Database_field");
    Expect.coreFault("Database_field::Database_field", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.new_DatabaseField__SWIG_2("X", 1, false));
    Expect.allocationFailure("Database_field::Database_field",
        () -> ruvo_java_nativeJNI.new_DatabaseField__SWIG_0());
    assertEquals(before, Sim.liveCount("Database_field"));
    long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1("X", 1);
    Expect.coreFault("Database_field::get_name", "Database_exception", velkor.ruvo.api.DatabaseException.class, () -> ruvo_java_nativeJNI.DatabaseField_getName(field, null));
    Expect.coreFault("Database_field::get_size", "Database_exception", velkor.ruvo.api.DatabaseException.class, () -> ruvo_java_nativeJNI.DatabaseField_getSize(field, null));
    Expect.coreFault("Database_field::is_private", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseField_isPrivate(field, null));
    Expect.coreFault("Database_field::set_database_field", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseField_setDatabaseField__SWIG_0(field, null, "Y", 2));
    ruvo_java_nativeJNI.delete_DatabaseField(field);
    assertEquals(before, Sim.liveCount("Database_field"));
  }

  @Test
  void fieldListKeepsItsOrderThroughAddsAndRemovals() {
    long format = newFormat();
    assertEquals(0, ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(format, null));
    assertEquals(List.of(), names(format));
    addField(format, "ADMIN", 3);
    addField(format, "TMSK", 84);
    addField(format, "NAME", 20);
    addField(format, "FNAME", 20);
    assertEquals(4, ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(format, null));
    assertEquals(List.of("ADMIN:3", "TMSK:84", "NAME:20", "FNAME:20"), names(format));
    ruvo_java_nativeJNI.DatabaseFormat_removeField(format, null, 1);
    assertEquals(List.of("ADMIN:3", "NAME:20", "FNAME:20"), names(format));
    ruvo_java_nativeJNI.DatabaseFormat_removeField(format, null, 4294967296L + 2);
    assertEquals("2", Sim.lastArgument("Database_format::remove_field"));
    assertEquals(List.of("ADMIN:3", "NAME:20"), names(format));
    ruvo_java_nativeJNI.DatabaseFormat_removeField(format, null, 0);
    ruvo_java_nativeJNI.DatabaseFormat_removeField(format, null, 0);
    assertEquals(List.of(), names(format));
  }

  @Test
  void indexesAreCutAndOutOfRangeIndexesReachTheCore() {
    long format = newFormat();
    addField(format, "ADMIN", 3);
    addField(format, "NAME", 20);
    long first = ruvo_java_nativeJNI.DatabaseFormat_getField(format, null, 4294967296L);
    assertEquals("0", Sim.lastArgument("Database_format::get_field"));
    assertEquals("ADMIN", ruvo_java_nativeJNI.DatabaseField_getName(first, null));
    ruvo_java_nativeJNI.delete_DatabaseField(first);

    long fields = Sim.liveCount("Database_field");
    Object[][] cases = {{-1L, "4294967295"}, {2L, "2"}, {4294967296L + 5, "5"}};
    for (Object[] c : cases) {
      long index = (Long) c[0];
      ArgumentOutOfRangeException e = assertThrows(ArgumentOutOfRangeException.class,
          () -> ruvo_java_nativeJNI.DatabaseFormat_getField(format, null, index));
      assertEquals("no field at index " + c[1] + " of 2", e.getMessage());
      e = assertThrows(ArgumentOutOfRangeException.class,
          () -> ruvo_java_nativeJNI.DatabaseFormat_removeField(format, null, index));
      assertEquals("no field at index " + c[1] + " of 2", e.getMessage());
      assertEquals(c[1], Sim.lastArgument("Database_format::remove_field"));
    }
    assertEquals(fields, Sim.liveCount("Database_field"));
    assertEquals(2, ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(format, null));
  }

  @Test
  void fieldsGoInAndComeOutAsCopies() {
    long format = newFormat();
    long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_2("NAME", 20, true);
    ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, field, null);
    ruvo_java_nativeJNI.DatabaseField_setDatabaseField__SWIG_0(field, null, "OTHER", 1);
    ruvo_java_nativeJNI.delete_DatabaseField(field);

    long a = ruvo_java_nativeJNI.DatabaseFormat_getField(format, null, 0);
    long b = ruvo_java_nativeJNI.DatabaseFormat_getField(format, null, 0);
    assertNotEquals(a, b);
    ruvo_java_nativeJNI.DatabaseField_setDatabaseField__SWIG_0(a, null, "CHANGED", 99);
    ruvo_java_nativeJNI.delete_DatabaseField(a);
    assertEquals("NAME", ruvo_java_nativeJNI.DatabaseField_getName(b, null));
    assertTrue(ruvo_java_nativeJNI.DatabaseField_isPrivate(b, null));
    ruvo_java_nativeJNI.delete_DatabaseField(b);
    assertEquals(List.of("NAME:20"), names(format));
  }

  @Test
  void addingRefusesANullFieldAndADuplicateName() {
    long format = newFormat();
    addField(format, "ADMIN", 3);
    Expect.nullPointer("velkor::ruvo::Database_field const & is null",
        () -> ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, 0, null));
    assertEquals(1, Sim.callCount("Database_format::add_field"));
    long duplicate = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1("ADMIN", 9);
    ArgumentException e = assertThrows(ArgumentException.class,
        () -> ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, duplicate, null));
    assertEquals("the format already has a field named ADMIN", e.getMessage());
    ruvo_java_nativeJNI.delete_DatabaseField(duplicate);
    assertEquals(List.of("ADMIN:3"), names(format));
  }

  @Test
  void formatFailuresGiveTheNullValueAndLeakNothing() {
    long before = Sim.liveCount("Database_format");
    Expect.allocationFailure("Database_format::Database_format", () -> ruvo_java_nativeJNI.new_DatabaseFormat());
    assertEquals(before, Sim.liveCount("Database_format"));
    long format = newFormat();
    addField(format, "ADMIN", 3);
    long fields = Sim.liveCount("Database_field");
    Expect.coreFault("Database_format::get_field", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseFormat_getField(format, null, 0));
    assertEquals(fields, Sim.liveCount("Database_field"));
    Expect.coreFault("Database_format::get_fields_count", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(format, null));
    long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1("NAME", 20);
    Expect.coreFault("Database_format::add_field", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, field, null));
    ruvo_java_nativeJNI.delete_DatabaseField(field);
    Expect.coreFault("Database_format::remove_field", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseFormat_removeField(format, null, 0));
    assertEquals(List.of("ADMIN:3"), names(format));
    Expect.nullPointer("velkor::ruvo::Database_format receiver is null",
        () -> ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(0, null));
  }
}
