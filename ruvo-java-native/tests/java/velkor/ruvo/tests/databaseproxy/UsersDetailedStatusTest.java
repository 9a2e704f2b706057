package velkor.ruvo.tests.databaseproxy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;

import org.junit.jupiter.api.Test;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.TolmUsersDetailedStatus;
import velkor.ruvo.api.UsersDetailedStatus;
import velkor.ruvo.api.VexaUsersDetailedStatus;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimDatabaseProxy;
import velkor.ruvo.testing.SimServices;

/** How full the terminal's users databases are, as the object of the terminal's family. */
class UsersDetailedStatusTest extends Users {
  private static long base(UsersDetailedStatus status) {
    return UsersDetailedStatus.getCPtr(status);
  }

  @Test
  void theNewerFamilyReportsItsThreeDatabases() {
    long first = open(VEXA);
    long vip = vexaUser("1", "Ann");
    field(vip, "VIP_list_flag", "\u0001");
    long listed = vexaUser("2", "Bob");
    field(listed, "white_list_flag", "\u0001");
    add(first, vip, listed, vexaUser("3", "Cid"));
    long live = Sim.liveCount("Users_detailed_status");
    UsersDetailedStatus status = ruvo_java_nativeJNI.DatabaseProxy_getUsersDetailedStatus(first, null);
    assertSame(VexaUsersDetailedStatus.class, status.getClass());
    long vexa = VexaUsersDetailedStatus.getCPtr((VexaUsersDetailedStatus) status);
    assertEquals(50000, ruvo_java_nativeJNI.VexaUsersDetailedStatus_getEnrolledDbCapacity(vexa, null));
    assertEquals(3, ruvo_java_nativeJNI.VexaUsersDetailedStatus_getEnrolledUsersDbSize(vexa, null));
    assertEquals(49997, ruvo_java_nativeJNI.VexaUsersDetailedStatus_getEnrolledUsersDbFree(vexa, null));
    assertEquals(1, ruvo_java_nativeJNI.VexaUsersDetailedStatus_getVipUsersDbSize(vexa, null));
    assertEquals(1, ruvo_java_nativeJNI.VexaUsersDetailedStatus_getWhiteListUsersDbSize(vexa, null));
    assertEquals(3, ruvo_java_nativeJNI.UsersDetailedStatus_getAllUsersDbSize(base(status), null));
    assertEquals(2, ruvo_java_nativeJNI.UsersDetailedStatus_getUsersDetailedStatusType(base(status), null));
    assertEquals(live + 1, Sim.liveCount("Users_detailed_status"));
    status.delete();
    assertEquals(live, Sim.liveCount("Users_detailed_status"));
  }

  @Test
  void theOlderFamilyReportsAllItsDatabasesAsOne() {
    long first = open(TOLM);
    add(first, tolmUser("1", "Ann"), tolmUser("2", "Bob"));
    UsersDetailedStatus a = ruvo_java_nativeJNI.DatabaseProxy_getUsersDetailedStatus(first, null);
    UsersDetailedStatus b = ruvo_java_nativeJNI.DatabaseProxy_getUsersDetailedStatus(first, null);
    assertSame(TolmUsersDetailedStatus.class, a.getClass());
    assertNotSame(a, b);
    assertEquals(3000, ruvo_java_nativeJNI.UsersDetailedStatus_getAllUsersDbCapacity(base(a), null));
    assertEquals(2, ruvo_java_nativeJNI.UsersDetailedStatus_getAllUsersDbSize(base(a), null));
    assertEquals(2998, ruvo_java_nativeJNI.UsersDetailedStatus_getAllUsersDbFree(base(a), null));
    assertEquals(1, ruvo_java_nativeJNI.UsersDetailedStatus_getUsersDetailedStatusType(base(a), null));
    a.delete();
    // the other object has its own holder
    assertEquals(2, ruvo_java_nativeJNI.UsersDetailedStatus_getAllUsersDbSize(base(b), null));
    b.delete();
  }

  @Test
  void aStatusOfNeitherFamilyOrNoneIsReportedAndMakesNothing() {
    long first = open(VEXA);
    long live = Sim.liveCount("Users_detailed_status");
    for (int kind : new int[] {1, 2}) {
      SimDatabaseProxy.setStatusKind(device, kind);
      Object[] outcome = SimServices.callBinding("DatabaseProxy_getUsersDetailedStatus", "L:JL",
          new Object[] {first, null});
      assertNull(outcome[0], "kind " + kind);
      assertSame(Exception.class, outcome[1].getClass(), "kind " + kind);
      assertEquals("The users detailed status is of neither terminal family", ((Exception) outcome[1]).getMessage());
      assertEquals(live, Sim.liveCount("Users_detailed_status"), "kind " + kind);
    }
  }

  @Test
  void aCoreFaultGivesNullAndMakesNothing() {
    long first = open(VEXA);
    long live = Sim.liveCount("Users_detailed_status");
    expectFault(null, "Database_proxy::get_users_detailed_status", "Database_exception", DatabaseException.class,
        "DatabaseProxy_getUsersDetailedStatus", "L:JL", first, null);
    assertEquals(live, Sim.liveCount("Users_detailed_status"));
  }
}
