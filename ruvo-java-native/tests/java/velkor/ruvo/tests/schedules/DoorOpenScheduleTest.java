package velkor.ruvo.tests.schedules;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimSchedules;

class DoorOpenScheduleTest {
  private static final String RETRIEVE = "Schedule_manager::retrieve_door_open_schedule";
  private static final String STORE = "Schedule_manager::store_door_open_schedule";
  private static final String DELETE = "Schedule_manager::delete_door_open_schedule";

  private Schedules s;
  private long weeksBefore;

  @BeforeEach
  void open() {
    s = Schedules.fresh();
    weeksBefore = Sim.liveCount("Week_schedule");
  }

  @AfterEach
  void close() {
    s.close();
    assertEquals(weeksBefore, Sim.liveCount("Week_schedule"));
  }

  private List<String> day(long week, int day) {
    return Schedules.texts(ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(week, null, day));
  }

  @Test
  void storeRetrieveAndDelete() {
    long week = ruvo_java_nativeJNI.new_WeekSchedule();
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 1, Schedules.ranges("07:00-08:00"));
    ruvo_java_nativeJNI.ScheduleManager_storeDoorOpenSchedule(s.manager, null, week, null);
    ruvo_java_nativeJNI.delete_WeekSchedule(week);
    assertTrue(SimSchedules.hasDoorOpenSchedule(s.device));

    long first = ruvo_java_nativeJNI.ScheduleManager_retrieveDoorOpenSchedule(s.manager, null);
    long second = ruvo_java_nativeJNI.ScheduleManager_retrieveDoorOpenSchedule(s.manager, null);
    assertNotEquals(first, second);
    ruvo_java_nativeJNI.delete_WeekSchedule(first);
    assertEquals(List.of("07:00-08:00"), day(second, 1));
    assertEquals(List.of(), day(second, 0));
    ruvo_java_nativeJNI.delete_WeekSchedule(second);

    ruvo_java_nativeJNI.ScheduleManager_deleteDoorOpenSchedule(s.manager, null);
    assertEquals(1, Sim.callCount(DELETE));
    assertFalse(SimSchedules.hasDoorOpenSchedule(s.device));
    long empty = ruvo_java_nativeJNI.ScheduleManager_retrieveDoorOpenSchedule(s.manager, null);
    assertEquals(List.of(), day(empty, 1));
    ruvo_java_nativeJNI.delete_WeekSchedule(empty);
  }

  @Test
  void anAccessScheduleIsStoredAsItsWeek() {
    long access = ruvo_java_nativeJNI.new_AccessSchedule();
    ruvo_java_nativeJNI.AccessSchedule_setScheduleName(access, null, "not part of a week");
    long week = ruvo_java_nativeJNI.AccessSchedule_SWIGUpcast(access);
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 6, Schedules.ranges("10:00-11:00"));
    ruvo_java_nativeJNI.ScheduleManager_storeDoorOpenSchedule(s.manager, null, week, null);
    assertEquals("not part of a week", ruvo_java_nativeJNI.AccessSchedule_getScheduleName(access, null));
    ruvo_java_nativeJNI.delete_AccessSchedule(access);
    long back = ruvo_java_nativeJNI.ScheduleManager_retrieveDoorOpenSchedule(s.manager, null);
    assertEquals(List.of("10:00-11:00"), day(back, 6));
    ruvo_java_nativeJNI.delete_WeekSchedule(back);
  }

  @Test
  void aNullScheduleIsRefusedWithoutACoreCall() {
    Expect.nullPointer("velkor::ruvo::Week_schedule const & is null",
        () -> ruvo_java_nativeJNI.ScheduleManager_storeDoorOpenSchedule(s.manager, null, 0, null));
    assertEquals(0, Sim.callCount(STORE));
    assertFalse(SimSchedules.hasDoorOpenSchedule(s.device));
  }

  @Test
  void coreFaultsReachJavaAndLeaveNothingAllocated() {
    Expect.coreFault(RETRIEVE, "Not_connected_exception", NotConnectedException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.ScheduleManager_retrieveDoorOpenSchedule(s.manager, null)));
    assertEquals(weeksBefore, Sim.liveCount("Week_schedule"));
    long week = ruvo_java_nativeJNI.new_WeekSchedule();
    Expect.coreFault(STORE, "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ScheduleManager_storeDoorOpenSchedule(s.manager, null, week, null));
    ruvo_java_nativeJNI.delete_WeekSchedule(week);
    Expect.coreFault(DELETE, "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ScheduleManager_deleteDoorOpenSchedule(s.manager, null));
  }
}
