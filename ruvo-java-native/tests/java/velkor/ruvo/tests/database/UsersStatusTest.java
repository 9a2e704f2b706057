package velkor.ruvo.tests.database;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.TolmUsersDetailedStatus;
import velkor.ruvo.api.UsersDetailedStatus;
import velkor.ruvo.api.VexaUsersDetailedStatus;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimDatabase;

/** Occupancy statuses of both families: counters, family, holders, upcasts and release order. */
class UsersStatusTest {
  /** The nine counters of the newer family, with their native and core names. */
  private static final String[][] VEXA_COUNTERS = {
      {"getEnrolledDbCapacity", "get_enrolled_users_db_capacity"},
      {"getEnrolledUsersDbSize", "get_enrolled_users_db_size"},
      {"getEnrolledUsersDbFree", "get_enrolled_users_db_free"},
      {"getVipUsersDbCapacity", "get_vip_users_db_capacity"},
      {"getVipUsersDbSize", "get_vip_users_db_size"},
      {"getVipUsersDbFree", "get_vip_users_db_free"},
      {"getWhiteListUsersDbCapacity", "get_white_list_users_db_capacity"},
      {"getWhiteListUsersDbSize", "get_white_list_users_db_size"},
      {"getWhiteListUsersDbFree", "get_white_list_users_db_free"}};

  private LiveCounts live;

  @BeforeEach
  void reset() {
    Sim.reset();
    live = LiveCounts.of("Users_detailed_status", "Tolm_users_detailed_status", "Vexa_users_detailed_status");
  }

  @AfterEach
  void nothingLeft() {
    ruvo_java_nativeJNI.delete_UsersDetailedStatus(0);
    ruvo_java_nativeJNI.delete_TolmUsersDetailedStatus(0);
    ruvo_java_nativeJNI.delete_VexaUsersDetailedStatus(0);
    live.assertUnchanged();
  }

  /** "capacity size free type" through a base holder. */
  private static String common(long base) {
    return ruvo_java_nativeJNI.UsersDetailedStatus_getAllUsersDbCapacity(base, null) + " "
        + ruvo_java_nativeJNI.UsersDetailedStatus_getAllUsersDbSize(base, null) + " "
        + ruvo_java_nativeJNI.UsersDetailedStatus_getAllUsersDbFree(base, null) + " "
        + ruvo_java_nativeJNI.UsersDetailedStatus_getUsersDetailedStatusType(base, null);
  }

  private static long vexaCounter(String nativeName, long holder) {
    Object[] outcome = Faults.call("VexaUsersDetailedStatus_" + nativeName, "J:JL", holder, null);
    if (outcome[1] != null) {
      throw new AssertionError(nativeName + " raised", (Throwable) outcome[1]);
    }
    return (Long) outcome[0];
  }

  @Test
  void newStatusesAreDistinctEmptyObjectsOfTheirFamily() {
    long tolm1 = ruvo_java_nativeJNI.new_TolmUsersDetailedStatus();
    long tolm2 = ruvo_java_nativeJNI.new_TolmUsersDetailedStatus();
    long vexa = ruvo_java_nativeJNI.new_VexaUsersDetailedStatus();
    assertNotEquals(0, tolm1);
    assertNotEquals(tolm1, tolm2);
    assertEquals(live.at("Tolm_users_detailed_status") + 2, Sim.liveCount("Tolm_users_detailed_status"));
    long[] bases = {ruvo_java_nativeJNI.TolmUsersDetailedStatus_SWIGSmartPtrUpcast(tolm1),
        ruvo_java_nativeJNI.TolmUsersDetailedStatus_SWIGSmartPtrUpcast(tolm2),
        ruvo_java_nativeJNI.VexaUsersDetailedStatus_SWIGSmartPtrUpcast(vexa)};
    assertEquals("0 0 0 1", common(bases[0]));
    assertEquals("0 0 0 1", common(bases[1]));
    assertEquals("0 0 0 2", common(bases[2]));
    for (String[] c : VEXA_COUNTERS) {
      assertEquals(0, vexaCounter(c[0], vexa), c[0]);
    }
    for (long b : bases) {
      ruvo_java_nativeJNI.delete_UsersDetailedStatus(b);
    }
    ruvo_java_nativeJNI.delete_TolmUsersDetailedStatus(tolm1);
    ruvo_java_nativeJNI.delete_TolmUsersDetailedStatus(tolm2);
    ruvo_java_nativeJNI.delete_VexaUsersDetailedStatus(vexa);
  }

  @Test
  void countersAreZeroExtended() {
    long[][] tolm = {{100, 0, 100}, {4294967295L, 0, 4294967295L}, {2147483648L, 1, 2147483647L},
        {10, 4294967295L, 0}};
    for (long[] c : tolm) {
      long holder = SimDatabase.newTolmStatus(c[0], c[1]);
      long base = ruvo_java_nativeJNI.TolmUsersDetailedStatus_SWIGSmartPtrUpcast(holder);
      assertEquals(c[0] + " " + c[1] + " " + c[2] + " 1", common(base));
      ruvo_java_nativeJNI.delete_UsersDetailedStatus(base);
      ruvo_java_nativeJNI.delete_TolmUsersDetailedStatus(holder);
    }

    long holder = SimDatabase.newVexaStatus(new long[] {4294967295L, 1, 2147483648L, 0, 7, 9});
    long[] expected = {4294967295L, 1, 4294967294L, 2147483648L, 0, 2147483648L, 7, 9, 0};
    for (int i = 0; i < VEXA_COUNTERS.length; i++) {
      assertEquals(expected[i], vexaCounter(VEXA_COUNTERS[i][0], holder), VEXA_COUNTERS[i][0]);
    }
    long base = ruvo_java_nativeJNI.VexaUsersDetailedStatus_SWIGSmartPtrUpcast(holder);
    assertEquals("4294967295 1 4294967294 2", common(base));
    ruvo_java_nativeJNI.delete_VexaUsersDetailedStatus(holder);
    assertEquals("4294967295 1 4294967294 2", common(base));
    ruvo_java_nativeJNI.delete_UsersDetailedStatus(base);
  }

  @Test
  void theObjectLivesUntilItsLastHolderIsReleasedInEitherOrder() {
    for (boolean familyFirst : new boolean[] {true, false}) {
      long family = SimDatabase.newTolmStatus(100, 40);
      long base = ruvo_java_nativeJNI.TolmUsersDetailedStatus_SWIGSmartPtrUpcast(family);
      long second = ruvo_java_nativeJNI.TolmUsersDetailedStatus_SWIGSmartPtrUpcast(family);
      assertNotEquals(base, second);
      assertEquals(3, SimDatabase.statusUseCount(base));
      ruvo_java_nativeJNI.delete_UsersDetailedStatus(second);
      assertEquals(2, SimDatabase.statusUseCount(base));
      if (familyFirst) {
        ruvo_java_nativeJNI.delete_TolmUsersDetailedStatus(family);
        assertEquals(live.at("Tolm_users_detailed_status") + 1, Sim.liveCount("Tolm_users_detailed_status"));
        assertEquals("100 40 60 1", common(base));
        ruvo_java_nativeJNI.delete_UsersDetailedStatus(base);
      } else {
        ruvo_java_nativeJNI.delete_UsersDetailedStatus(base);
        assertEquals(live.at("Tolm_users_detailed_status") + 1, Sim.liveCount("Tolm_users_detailed_status"));
        ruvo_java_nativeJNI.delete_TolmUsersDetailedStatus(family);
      }
      assertEquals(live.at("Tolm_users_detailed_status"), Sim.liveCount("Tolm_users_detailed_status"));
      assertEquals(live.at("Users_detailed_status"), Sim.liveCount("Users_detailed_status"));
    }
    assertEquals(0, ruvo_java_nativeJNI.TolmUsersDetailedStatus_SWIGSmartPtrUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.VexaUsersDetailedStatus_SWIGSmartPtrUpcast(0));
  }

  @Test
  void javaProxiesOfBothFamiliesShareOneObjectAndReleaseIt() {
    TolmUsersDetailedStatus tolm = new TolmUsersDetailedStatus(SimDatabase.newTolmStatus(3000, 12), true);
    VexaUsersDetailedStatus vexa =
        new VexaUsersDetailedStatus(SimDatabase.newVexaStatus(new long[] {50000, 5, 10, 1, 20, 2}), true);
    for (UsersDetailedStatus s : new UsersDetailedStatus[] {tolm, vexa}) {
      assertEquals(2, SimDatabase.statusUseCount(UsersDetailedStatus.getCPtr(s)));
    }
    assertEquals("3000 12 2988 1", common(UsersDetailedStatus.getCPtr(tolm)));
    assertEquals("50000 5 49995 2", common(UsersDetailedStatus.getCPtr(vexa)));
    assertEquals(49995, vexaCounter("getEnrolledUsersDbFree", VexaUsersDetailedStatus.getCPtr(vexa)));
    tolm.delete();
    vexa.delete();
    tolm.delete();
  }

  @Test
  void failuresGiveTheNullValueAndLeaveNothing() {
    Faults.expect("Tolm_users_detailed_status::Tolm_users_detailed_status", Faults.DATABASE,
        () -> ruvo_java_nativeJNI.new_TolmUsersDetailedStatus());
    Faults.expect("Vexa_users_detailed_status::Vexa_users_detailed_status", Faults.ALLOCATION,
        () -> ruvo_java_nativeJNI.new_VexaUsersDetailedStatus());
    live.assertUnchanged();

    long vexa = SimDatabase.newVexaStatus(new long[] {9, 1, 9, 1, 9, 1});
    long base = ruvo_java_nativeJNI.VexaUsersDetailedStatus_SWIGSmartPtrUpcast(vexa);
    for (String counter : new String[] {"Capacity", "Size", "Free"}) {
      Faults.expectReturning(0L, "Users_detailed_status::get_all_users_db_" + counter.toLowerCase(), Faults.DATABASE,
          "UsersDetailedStatus_getAllUsersDb" + counter, "J:JL", base, null);
    }
    Faults.expect("Users_detailed_status::get_type", Faults.ARGUMENT,
        () -> ruvo_java_nativeJNI.UsersDetailedStatus_getUsersDetailedStatusType(base, null));
    for (String[] c : VEXA_COUNTERS) {
      Faults.expectReturning(0L, "Vexa_users_detailed_status::" + c[1], Faults.DATABASE,
          "VexaUsersDetailedStatus_" + c[0], "J:JL", vexa, null);
    }
    assertEquals(2, SimDatabase.statusUseCount(base));
    assertEquals("9 1 8 2", common(base));

    Faults.expectNull("velkor::ruvo::Users_detailed_status receiver is null",
        () -> ruvo_java_nativeJNI.UsersDetailedStatus_getAllUsersDbSize(0, null));
    Faults.expectNull("velkor::ruvo::Users_detailed_status receiver is null",
        () -> ruvo_java_nativeJNI.UsersDetailedStatus_getUsersDetailedStatusType(0, null));
    Faults.expectNull("velkor::ruvo::Vexa_users_detailed_status receiver is null",
        () -> ruvo_java_nativeJNI.VexaUsersDetailedStatus_getVipUsersDbFree(0, null));
    ruvo_java_nativeJNI.delete_UsersDetailedStatus(base);
    ruvo_java_nativeJNI.delete_VexaUsersDetailedStatus(vexa);
  }
}
