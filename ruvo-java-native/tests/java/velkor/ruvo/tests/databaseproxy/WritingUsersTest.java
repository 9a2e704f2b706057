package velkor.ruvo.tests.databaseproxy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.List;
import java.util.function.LongBinaryOperator;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimDatabaseProxy;

/** Adding users, updating their public fields and updating the terminal from record sets. */
class WritingUsersTest extends Users {
  record Writer(String nativeName, String operation, LongBinaryOperator call) {
  }

  private static final List<Writer> WRITERS = List.of(
      new Writer("DatabaseProxy_addUsers", "Database_proxy::add_users",
          (p, s) -> ruvo_java_nativeJNI.DatabaseProxy_addUsers(p, null, s, null)),
      new Writer("DatabaseProxy_updatePublicFields", "Database_proxy::update_public_fields",
          (p, s) -> ruvo_java_nativeJNI.DatabaseProxy_updatePublicFields(p, null, s, null)),
      new Writer("DatabaseProxy_updateTerminal", "Database_proxy::update_terminal",
          (p, s) -> ruvo_java_nativeJNI.DatabaseProxy_updateTerminal(p, null, s, null)));

  @Test
  void addingAUserWhoseIdentifierIsStoredReplacesIt() {
    long first = open(VEXA);
    assertEquals("0|1:0,2:0", add(first, vexaUser("1", "Ann"), vexaUser("2", "Bob")));
    assertEquals("0|2:0", add(first, vexaUser("2", "Bea")));
    assertEquals("capacity=50000 users=1,2 messages=", stored(device, 0));
    assertEquals("Bea", new String(ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "2", 1)));
  }

  @Test
  void aBatchWithMoreNewUsersThanRoomIsRefusedWhole() {
    long first = open(TOLM);
    SimDatabaseProxy.setCapacity(device, 0, 3);
    assertEquals("0|a:0,b:0", add(first, tolmUser("a", "A"), tolmUser("b", "B")));
    long set = set(tolmUser("b", "B2"), tolmUser("c", "C"), tolmUser("d", "D"));
    DatabaseException e = assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_addUsers(first, null, set, null));
    assertEquals("users database 0: 2 new users, room for 1", e.getMessage());
    assertEquals("capacity=3 users=a,b messages=", stored(device, 0));
    // a replaced user takes no room: one new user fits
    ruvo_java_nativeJNI.RecordSet_remove(set, null, "d");
    assertEquals("0|b:0,c:0", statuses(ruvo_java_nativeJNI.DatabaseProxy_addUsers(first, null, set, null), true));
    assertEquals("B2", new String(ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "b", 3)));
    ruvo_java_nativeJNI.delete_RecordSet(set);
  }

  @Test
  void theNewerFamilysDatabaseFillsToItsCapacityInOneCall() {
    long first = open(VEXA);
    long capacity = ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(first, null);
    long set = ruvo_java_nativeJNI.new_RecordSet__SWIG_0();
    for (long i = 0; i < capacity; i++) {
      long r = vexaUser(Long.toString(i), "N" + i);
      ruvo_java_nativeJNI.RecordSet_add(set, null, r, null);
      ruvo_java_nativeJNI.delete_Record(r);
    }
    long report = ruvo_java_nativeJNI.DatabaseProxy_addUsers(first, null, set, null);
    assertEquals(0, ruvo_java_nativeJNI.StatusSet_getGlobalStatus(report, null));
    ruvo_java_nativeJNI.delete_StatusSet(report);
    ruvo_java_nativeJNI.delete_RecordSet(set);
    assertEquals(0, ruvo_java_nativeJNI.DatabaseProxy_getFreeRecords(first, null));
    long all = ruvo_java_nativeJNI.DatabaseProxy_retrieveAllPublicFields(first, null, 1);
    assertEquals(capacity - 1, ruvo_java_nativeJNI.RecordSet_count(all, null));
    ruvo_java_nativeJNI.delete_RecordSet(all);
    long more = set(vexaUser("one more", "M"));
    assertThrows(DatabaseException.class, () -> ruvo_java_nativeJNI.DatabaseProxy_addUsers(first, null, more, null));
    ruvo_java_nativeJNI.delete_RecordSet(more);
  }

  @Test
  void aCheckedUserCarryingAStoredTemplateIsRefusedAlone() {
    for (int family : new int[] {TOLM, VEXA}) {
      long first = open(family);
      byte[] shared = {9, 9, 9};
      assertEquals("0|1:0", add(first, user("1", false, shared)));
      // checked: refused; unchecked: taken; a template stored in the same batch counts too
      String report = add(first, user("2", true, shared), user("3", false, shared), user("4", true, new byte[] {4}),
          user("5", true, new byte[] {4}), user("6", true, new byte[] {1, 2}, new byte[] {3}));
      assertEquals(ERROR + "|2:" + ALREADY_EXISTS + ",3:0,4:0,5:" + ALREADY_EXISTS + ",6:0", report);
      assertEquals(4, ruvo_java_nativeJNI.DatabaseProxy_getUsedRecords(first, null), "family " + family);
    }
  }

  @Test
  void aUserThatBreaksTheFormatIsRefusedAlone() {
    long first = open(TOLM);
    long noTemplate = user("n", false);
    long tooLong = tolmUser("l", "a name much longer than twenty");
    long unknownField = tolmUser("u", "U");
    field(unknownField, "nickname", "x");
    String report = add(first, noTemplate, tooLong, unknownField, tolmUser("ok", "OK"));
    assertEquals(ERROR + "|n:" + INVALID_ARGUMENT + ",l:" + INVALID_ARGUMENT + ",u:" + INVALID_ARGUMENT + ",ok:0",
        report);
    assertEquals("capacity=3000 users=ok messages=", stored(device, 0));
  }

  @Test
  void publicFieldsAreUpdatedForStoredUsersOnly() {
    long first = open(VEXA);
    add(first, vexaUser("1", "Ann"));
    long changed = newRecord("1");
    field(changed, "first_name", "Annie");
    long unknown = newRecord("9");
    field(unknown, "first_name", "Nine");
    long set = set(changed, unknown);
    assertEquals(ERROR + "|1:0,9:" + NOT_FOUND,
        statuses(ruvo_java_nativeJNI.DatabaseProxy_updatePublicFields(first, null, set, null), true));
    ruvo_java_nativeJNI.delete_RecordSet(set);
    assertEquals("Ann", new String(ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "1", 1)));
    assertEquals("Annie",
        new String(ruvo_java_nativeJNI.DatabaseProxy_retrievePublicFieldByUserId(first, null, "1", 2)));
    assertEquals("capacity=50000 users=1 messages=", stored(device, 0));
  }

  @Test
  void updatingTheTerminalLeavesExactlyTheSetsUsers() {
    long first = open(VEXA);
    add(first, vexaUser("1", "Ann"), vexaUser("2", "Bob"));
    long set = set(vexaUser("3", "Cid"), vexaUser("2", "Bea"));
    assertEquals("0|3:0,2:0", statuses(ruvo_java_nativeJNI.DatabaseProxy_updateTerminal(first, null, set, null), true));
    ruvo_java_nativeJNI.delete_RecordSet(set);
    assertEquals("capacity=50000 users=3,2 messages=", stored(device, 0));
  }

  @Test
  void anEmptySetReachesTheCoreAndEveryReportIsANewObject() {
    long first = open(VEXA);
    long set = ruvo_java_nativeJNI.new_RecordSet__SWIG_0();
    long live = Sim.liveCount("Status_set");
    for (Writer w : WRITERS) {
      long a = w.call().applyAsLong(first, set);
      long b = w.call().applyAsLong(first, set);
      assertNotEquals(a, b, w.nativeName());
      assertEquals(2, Sim.callCount(w.operation()), w.nativeName());
      assertEquals("0|", statuses(a, true), w.nativeName());
      assertEquals("0|", statuses(b, true), w.nativeName());
    }
    assertEquals(live, Sim.liveCount("Status_set"));
    ruvo_java_nativeJNI.delete_RecordSet(set);
  }

  @Test
  void aNullSetIsRefusedBeforeTheCore() {
    long first = open(VEXA);
    for (Writer w : WRITERS) {
      Object[] outcome = velkor.ruvo.testing.SimServices.callBinding(w.nativeName(), "J:JLJL",
          new Object[] {first, null, 0L, null});
      assertEquals(0L, outcome[0], w.nativeName());
      assertEquals(NullPointerException.class, outcome[1].getClass(), w.nativeName());
      assertEquals("velkor::ruvo::Record_set const & is null", ((Throwable) outcome[1]).getMessage());
      assertEquals(0, Sim.callCount(w.operation()), w.nativeName());
    }
  }

  @Test
  void coreFaultsGiveZeroAndLeaveNoReport() {
    long first = open(VEXA);
    long set = set(vexaUser("1", "Ann"));
    long live = Sim.liveCount("Status_set");
    for (Writer w : WRITERS) {
      expectFault(0L, w.operation(), "Database_exception", DatabaseException.class, w.nativeName(), "J:JLJL", first,
          null, set, null);
      expectFault(0L, w.operation(), "std::bad_alloc", RuntimeException.class, w.nativeName(), "J:JLJL", first, null,
          set, null);
    }
    assertEquals(live, Sim.liveCount("Status_set"));
    assertEquals("capacity=50000 users= messages=", stored(device, 0));
    ruvo_java_nativeJNI.delete_RecordSet(set);
  }

  private static long newRecord(String id) {
    return ruvo_java_nativeJNI.new_Record__SWIG_1(id);
  }
}
