package velkor.ruvo.tests.databaseproxy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimDatabaseProxy;

/** Counters, validity, timestamp and format of a users database. */
class CountersTest extends Users {
  private static long used(long proxy) {
    return ruvo_java_nativeJNI.DatabaseProxy_getUsedRecords(proxy, null);
  }

  private static long free(long proxy) {
    return ruvo_java_nativeJNI.DatabaseProxy_getFreeRecords(proxy, null);
  }

  @Test
  void theNewerFamilysDatabaseStartsEmptyWithItsFormat() {
    long first = open(VEXA);
    assertEquals(50000, ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(first, null));
    assertEquals(0, used(first));
    assertEquals(50000, free(first));
    assertEquals(16, ruvo_java_nativeJNI.DatabaseProxy_getFieldCount(first, null));
    assertEquals(3, ruvo_java_nativeJNI.DatabaseProxy_getMaxBioDataCount(first, null));
    assertEquals("0|7:0,8:0", add(first, vexaUser("7", "Seven"), vexaUser("8", "Eight")));
    assertEquals(2, used(first));
    assertEquals(49998, free(first));
  }

  @Test
  void theOlderFamilysDatabaseZeroHasItsFourFields() {
    long first = open(TOLM);
    assertEquals(3000, ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(first, null));
    assertEquals(2, ruvo_java_nativeJNI.DatabaseProxy_getMaxBioDataCount(first, null));
    long format = ruvo_java_nativeJNI.DatabaseProxy_getFormat(first, null);
    List<String> fields = new ArrayList<>();
    for (long i = 0; i < ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(format, null); i++) {
      long field = ruvo_java_nativeJNI.DatabaseFormat_getField(format, null, i);
      fields.add(ruvo_java_nativeJNI.DatabaseField_getName(field, null) + " "
          + ruvo_java_nativeJNI.DatabaseField_getSize(field, null));
      ruvo_java_nativeJNI.delete_DatabaseField(field);
    }
    assertEquals(List.of("ADMIN 3", "TMSK 84", "NAME 20", "FNAME 20"), fields);
    assertEquals(1, ruvo_java_nativeJNI.DatabaseFormat_getBioDataMinCount(format, null));
    assertEquals(2, ruvo_java_nativeJNI.DatabaseFormat_getBioDataMaxCount(format, null));
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void countersAreUnsignedThirtyTwoBitValues() {
    long first = open(TOLM);
    long[] capacities = {0, 2147483648L, 4294967295L};
    for (long capacity : capacities) {
      SimDatabaseProxy.setCapacity(device, 0, capacity);
      assertEquals(capacity, ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(first, null));
      assertEquals(capacity, free(first));
      assertEquals(0, used(first));
    }
  }

  @Test
  void aDatabaseThatDoesNotExistIsNotValidAndHasNoCounters() {
    open(TOLM);
    long missing = proxy(9);
    assertFalse(ruvo_java_nativeJNI.DatabaseProxy_isValid(missing, null));
    assertEquals(0, used(proxy(0)));
    DatabaseException e =
        org.junit.jupiter.api.Assertions.assertThrows(DatabaseException.class, () -> used(missing));
    assertEquals(NOT_FOUND, e.getErrorCode());
    assertEquals("users database 9: does not exist", e.getMessage());
  }

  @Test
  void theTimestampMovesWithEveryChange() {
    long first = open(VEXA);
    String before = ruvo_java_nativeJNI.DatabaseProxy_getTimestamp(first, null);
    assertTrue(before.matches("\\d{8}T\\d{6}"), before);
    assertEquals(before, ruvo_java_nativeJNI.DatabaseProxy_getTimestamp(first, null));
    add(first, vexaUser("1", "One"));
    String after = ruvo_java_nativeJNI.DatabaseProxy_getTimestamp(first, null);
    assertNotEquals(before, after);
    assertTrue(after.compareTo(before) > 0);
  }

  @Test
  void everyFormatIsANewCopyThatJavaOwns() {
    long first = open(VEXA);
    ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(first, null);  // the device holds its own format from here on
    long live = Sim.liveCount("Database_format");
    long a = ruvo_java_nativeJNI.DatabaseProxy_getFormat(first, null);
    long b = ruvo_java_nativeJNI.DatabaseProxy_getFormat(first, null);
    assertNotEquals(a, b);
    assertEquals(live + 2, Sim.liveCount("Database_format"));
    ruvo_java_nativeJNI.delete_DatabaseFormat(a);
    assertEquals(16, ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(b, null));
    ruvo_java_nativeJNI.delete_DatabaseFormat(b);
    assertEquals(live, Sim.liveCount("Database_format"));
  }

  @Test
  void faultsGiveTheNullValueAndLeaveNothing() {
    long first = open(VEXA);
    String[][] counters = {{"get_max_bio_data_count", "DatabaseProxy_getMaxBioDataCount"},
        {"get_used_records", "DatabaseProxy_getUsedRecords"}, {"get_free_records", "DatabaseProxy_getFreeRecords"},
        {"get_max_records", "DatabaseProxy_getMaxRecords"}, {"get_field_count", "DatabaseProxy_getFieldCount"},
        {"get_format", "DatabaseProxy_getFormat"}};
    ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(first, null);
    long live = Sim.liveCount("Database_format");
    for (String[] c : counters) {
      expectFault(0L, "Database_proxy::" + c[0], "Database_exception", DatabaseException.class, c[1], "J:JL", first,
          null);
    }
    assertEquals(live, Sim.liveCount("Database_format"));
    arm("Database_proxy::is_valid", "Database_exception");
    check("Database_proxy::is_valid", DatabaseException.class, org.junit.jupiter.api.Assertions.assertThrows(
        DatabaseException.class, () -> ruvo_java_nativeJNI.DatabaseProxy_isValid(first, null)));
    expectFault(null, "Database_proxy::get_timestamp", "Database_exception", DatabaseException.class,
        "DatabaseProxy_getTimestamp", "L:JL", first, null);
  }
}
