package velkor.ruvo.tests.databaseproxy;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.nio.charset.StandardCharsets;
import java.util.List;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** Retrieving users into a record set, public fields, all public fields, and finding a record. */
class ReadingUsersTest extends Users {
  private static byte[] bytes(String text) {
    return text.getBytes(StandardCharsets.UTF_8);
  }

  /** Three newer-family users: 1 Ann, 2 Bob, 3 Ann. */
  private long filled() {
    long first = open(VEXA);
    long third = vexaUser("3", "Ann");
    field(third, "first_name", "Third");
    add(first, vexaUser("1", "Ann"), vexaUser("2", "Bob"), third);
    return first;
  }

  @Test
  void retrievedUsersFillTheCallersSetInPlace() {
    long first = filled();
    long set = set(ruvo_java_nativeJNI.new_Record__SWIG_1("2"), ruvo_java_nativeJNI.new_Record__SWIG_1("7"));
    long report = ruvo_java_nativeJNI.DatabaseProxy_retrieveUsers(first, null, set, null);
    assertEquals(ERROR + "|2:0,7:" + NOT_FOUND, statuses(report, false));
    long bob = ruvo_java_nativeJNI.RecordSet_getRecord(set, null, "2");
    assertEquals("Bob", field(bob, "name"));
    assertEquals(1, ruvo_java_nativeJNI.Record_getBioDataListSize(bob, null));
    ruvo_java_nativeJNI.delete_Record(bob);
    long missing = ruvo_java_nativeJNI.RecordSet_getRecord(set, null, "7");
    assertEquals(0, ruvo_java_nativeJNI.Record_getUserDataNamesList(missing, null).length);
    ruvo_java_nativeJNI.delete_Record(missing);
    // the report and the set are separate objects
    ruvo_java_nativeJNI.delete_RecordSet(set);
    assertEquals(ERROR + "|2:0,7:" + NOT_FOUND, statuses(report, true));
  }

  @Test
  void aNullSetIsRefusedBeforeTheCore() {
    long first = open(VEXA);
    Object[] outcome =
        SimServices.callBinding("DatabaseProxy_retrieveUsers", "J:JLJL", new Object[] {first, null, 0L, null});
    assertEquals(0L, outcome[0]);
    assertEquals("velkor::ruvo::Record_set & is null", ((Throwable) outcome[1]).getMessage());
    assertEquals(NullPointerException.class, outcome[1].getClass());
    assertEquals(0, Sim.callCount("Database_proxy::retrieve_users"));
  }

  @Test
  void publicFieldsByIdentifierOrIndex() {
    long first = filled();
    // field 0 is the identifier; fields count from 1 in the format's order (1 name, 2 first_name)
    assertArrayEquals(bytes("Bob"), ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "2", 1));
    assertArrayEquals(bytes("2"), ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "2", 0));
    assertArrayEquals(bytes("Third"),
        ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserIndex(first, null, 2, 2));
    // a field the user lacks is empty, not null
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "1", 2));
    // numbers are cut to their low 32 bits
    assertArrayEquals(bytes("Bob"),
        ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserIndex(first, null, 1 + (1L << 32), 1));
    assertEquals("1|1", Sim.lastArgument("Database_proxy::retrieve_public_field_by_user_index"));
    assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserIndex(first, null, -1, 1));
    assertEquals("4294967295|1", Sim.lastArgument("Database_proxy::retrieve_public_field_by_user_index"));
    DatabaseException unknown = assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "9", 1));
    assertEquals(NOT_FOUND, unknown.getErrorCode());
    assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "1", 17));
  }

  @Test
  void aPrivateFieldIsNotPublic() {
    open(TOLM);
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    long secret = ruvo_java_nativeJNI.new_DatabaseField__SWIG_2("secret", 8, true);
    long shown = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1("shown", 8);
    ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, secret, null);
    ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, shown, null);
    ruvo_java_nativeJNI.delete_DatabaseField(secret);
    ruvo_java_nativeJNI.delete_DatabaseField(shown);
    long db = proxy(1);
    ruvo_java_nativeJNI.DatabaseProxy_createDatabase(db, null, format, null, 5);
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
    long user = user("u", false);
    field(user, "secret", "s3");
    field(user, "shown", "hi");
    assertEquals("0|u:0", add(db, user));
    DatabaseException hidden = assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(db, null, "u", 1));
    assertEquals(7, hidden.getErrorCode());
    assertEquals("users database 1: field secret is private", hidden.getMessage());
    assertArrayEquals(bytes("hi"), ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(db, null, "u", 2));
    long all = ruvo_java_nativeJNI.DatabaseProxy_retrieveAllPublicFields(db, null, 0);
    long copy = ruvo_java_nativeJNI.RecordSet_getRecord(all, null, "u");
    assertArrayEquals(new String[] {"shown"}, ruvo_java_nativeJNI.Record_getUserDataNamesList(copy, null));
    ruvo_java_nativeJNI.delete_Record(copy);
    ruvo_java_nativeJNI.delete_RecordSet(all);
  }

  @Test
  void aNullIdentifierIsRefusedBeforeTheCore() {
    long first = open(VEXA);
    expectNull("null string", () -> ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, null, 1));
    assertEquals(0, Sim.callCount("Database_proxy::retrieve_public_field_by_user_id"));
  }

  @Test
  void allPublicFieldsFromAUserOnAreANewSetEachTime() {
    long first = filled();
    long live = Sim.liveCount("Record_set");
    long all = ruvo_java_nativeJNI.DatabaseProxy_retrieveAllPublicFields(first, null, 0);
    long fromSecond = ruvo_java_nativeJNI.DatabaseProxy_retrieveAllPublicFields(first, null, 1);
    assertNotEquals(all, fromSecond);
    assertEquals(List.of("1", "2", "3"), ids(all));
    assertEquals(List.of("2", "3"), ids(fromSecond));
    long past = ruvo_java_nativeJNI.DatabaseProxy_retrieveAllPublicFields(first, null, 3);
    assertEquals(List.of(), ids(past));
    // public fields only: no templates
    long one = ruvo_java_nativeJNI.RecordSet_getRecord(all, null, "1");
    assertEquals(0, ruvo_java_nativeJNI.Record_getBioDataListSize(one, null));
    assertEquals("Ann", field(one, "name"));
    ruvo_java_nativeJNI.delete_Record(one);
    ruvo_java_nativeJNI.delete_RecordSet(all);
    assertEquals(List.of("2", "3"), ids(fromSecond));
    ruvo_java_nativeJNI.delete_RecordSet(fromSecond);
    ruvo_java_nativeJNI.delete_RecordSet(past);
    assertEquals(live, Sim.liveCount("Record_set"));
  }

  @Test
  void findingARecordByAFieldsValue() {
    long first = filled();
    byte[] ann = bytes("Ann");
    long found = ruvo_java_nativeJNI.DatabaseProxy_findRecord(first, null, 1, 0, ann);
    assertEquals("1", ruvo_java_nativeJNI.Record_getRecordId(found, null));
    long next = ruvo_java_nativeJNI.DatabaseProxy_findRecord(first, null, 1, 1, ann);
    assertEquals("3", ruvo_java_nativeJNI.Record_getRecordId(next, null));
    assertNotEquals(found, next);
    ruvo_java_nativeJNI.delete_Record(found);
    assertEquals("Third", field(next, "first_name"));
    ruvo_java_nativeJNI.delete_Record(next);
    assertArrayEquals(bytes("Ann"), ann);
    assertEquals("1|1|Ann", Sim.lastArgument("Database_proxy::find_record"));
    // an empty value is passed on as it is; no user has an empty name
    assertThrows(DatabaseException.class, () -> ruvo_java_nativeJNI.DatabaseProxy_findRecord(first, null, 1, 0,
        new byte[0]));
    assertEquals("1|0|", Sim.lastArgument("Database_proxy::find_record"));
    assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_findRecord(first, null, -1, 4294967296L, ann));
    assertEquals("4294967295|0|Ann", Sim.lastArgument("Database_proxy::find_record"));
    expectNull("null array", () -> ruvo_java_nativeJNI.DatabaseProxy_findRecord(first, null, 1, 0, null));
  }

  @Test
  void coreFaultsGiveTheNullValueAndLeaveNothing() {
    long first = filled();
    long sets = Sim.liveCount("Record_set");
    long records = Sim.liveCount("Record");
    long reports = Sim.liveCount("Status_set");
    expectFault(0L, "Database_proxy::retrieve_all_public_fields", "Database_exception", DatabaseException.class,
        "DatabaseProxy_retrieveAllPublicFields", "J:JLJ", first, null, 0L);
    long set = set(ruvo_java_nativeJNI.new_Record__SWIG_1("1"));
    expectFault(0L, "Database_proxy::retrieve_users", "Database_exception", DatabaseException.class,
        "DatabaseProxy_retrieveUsers", "J:JLJL", first, null, set, null);
    ruvo_java_nativeJNI.delete_RecordSet(set);
    arm("Database_proxy::find_record", "Database_exception");
    check("Database_proxy::find_record", DatabaseException.class, assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_findRecord(first, null, 1, 0, bytes("Ann"))));
    arm("Database_proxy::retrieve_public_field_by_user_id", "Database_exception");
    check("Database_proxy::retrieve_public_field_by_user_id", DatabaseException.class,
        assertThrows(DatabaseException.class,
            () -> ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "1", 1)));
    arm("Database_proxy::retrieve_public_field_by_user_index", "Database_exception");
    check("Database_proxy::retrieve_public_field_by_user_index", DatabaseException.class,
        assertThrows(DatabaseException.class,
            () -> ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserIndex(first, null, 0, 1)));
    assertEquals(sets, Sim.liveCount("Record_set"));
    assertEquals(records, Sim.liveCount("Record"));
    assertEquals(reports, Sim.liveCount("Status_set"));
  }
}
