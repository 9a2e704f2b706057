package velkor.ruvo.tests.schedules;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.nio.charset.StandardCharsets;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.AccessSchedule;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.ScheduleDay;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimSchedules;

class AccessScheduleTest {
  private long schedule;
  private long accessBefore;
  private long weeksBefore;

  @BeforeEach
  void create() {
    Sim.reset();
    accessBefore = Sim.liveCount("Access_schedule");
    weeksBefore = Sim.liveCount("Week_schedule");
    schedule = ruvo_java_nativeJNI.new_AccessSchedule();
  }

  @AfterEach
  void free() {
    ruvo_java_nativeJNI.delete_AccessSchedule(schedule);
    assertEquals(accessBefore, Sim.liveCount("Access_schedule"));
    assertEquals(weeksBefore, Sim.liveCount("Week_schedule"));
  }

  @Test
  void indexesAreCutToTheirLow32BitsAndComeBackUnsigned() {
    long[][] cases = {{0, 0}, {7, 7}, {-1, 4294967295L}, {4294967295L, 4294967295L}, {4294967296L, 0},
        {4294967297L, 1}, {2147483648L, 2147483648L}, {Long.MIN_VALUE, 0}};
    for (long[] c : cases) {
      ruvo_java_nativeJNI.AccessSchedule_setScheduleIndex(schedule, null, c[0]);
      assertEquals(String.valueOf(c[1]), Sim.lastArgument("Access_schedule::set_schedule_index"));
      assertEquals(c[1], ruvo_java_nativeJNI.AccessSchedule_getScheduleIndex(schedule, null));
    }
  }

  @Test
  void namesPassAsModifiedUtf8BothWays() {
    for (String name : new String[] {"Night shift", "", "Zürich – 東京 \uD834\uDD1E", "a\u0000b"}) {
      ruvo_java_nativeJNI.AccessSchedule_setScheduleName(schedule, null, name);
      assertArrayEquals(Schedules.modifiedUtf8(name), SimSchedules.rawAccessName(schedule));
      assertEquals(name, ruvo_java_nativeJNI.AccessSchedule_getScheduleName(schedule, null));
    }
  }

  @Test
  void aNullNameIsRefusedAndTheNameStays() {
    ruvo_java_nativeJNI.AccessSchedule_setScheduleName(schedule, null, "kept");
    long calls = Sim.callCount("Access_schedule::set_schedule_name");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.AccessSchedule_setScheduleName(schedule, null, null));
    assertEquals(calls, Sim.callCount("Access_schedule::set_schedule_name"));
    assertEquals("kept", ruvo_java_nativeJNI.AccessSchedule_getScheduleName(schedule, null));
  }

  @Test
  void aCoreNameIsCutAtItsFirstZeroByte() {
    SimSchedules.setRawAccessName(schedule, "ab\0cd".getBytes(StandardCharsets.ISO_8859_1));
    assertEquals("ab", ruvo_java_nativeJNI.AccessSchedule_getScheduleName(schedule, null));
  }

  @Test
  void theUpcastIsTheIdentity() {
    for (long handle : new long[] {0, 1, -1, Long.MAX_VALUE, schedule}) {
      assertEquals(handle, ruvo_java_nativeJNI.AccessSchedule_SWIGUpcast(handle));
    }
  }

  @Test
  void itsDaysAreReachedThroughTheWeekScheduleNatives() {
    long week = ruvo_java_nativeJNI.AccessSchedule_SWIGUpcast(schedule);
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 5, Schedules.ranges("10:00-14:00"));
    ruvo_java_nativeJNI.AccessSchedule_setScheduleName(schedule, null, "weekend");
    assertEquals(List.of("10:00-14:00"),
        Schedules.texts(ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(week, null, 5)));
    assertEquals("weekend", ruvo_java_nativeJNI.AccessSchedule_getScheduleName(schedule, null));
  }

  @Test
  void coreFaultsReachJava() {
    Expect.coreFault("Access_schedule::get_schedule_index", "Command_exception", CommandException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.AccessSchedule_getScheduleIndex(schedule, null)));
    Expect.coreFault("Access_schedule::set_schedule_index", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.AccessSchedule_setScheduleIndex(schedule, null, 3));
    Expect.coreFault("Access_schedule::get_schedule_name", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.AccessSchedule_getScheduleName(schedule, null));
    Expect.coreFault("Access_schedule::set_schedule_name", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.AccessSchedule_setScheduleName(schedule, null, "x"));
  }

  @Test
  void deletingFreesTheWholeObjectOnce() {
    long other = ruvo_java_nativeJNI.new_AccessSchedule();
    assertEquals(accessBefore + 2, Sim.liveCount("Access_schedule"));
    assertEquals(weeksBefore + 2, Sim.liveCount("Week_schedule"));
    ruvo_java_nativeJNI.delete_AccessSchedule(other);
    ruvo_java_nativeJNI.delete_AccessSchedule(0);
    assertEquals(accessBefore + 1, Sim.liveCount("Access_schedule"));
    assertEquals(weeksBefore + 1, Sim.liveCount("Week_schedule"));
  }

  @Test
  void theJavaClassFreesThroughItsOwnDeleteOnly() {
    AccessSchedule access = new AccessSchedule();
    access.setScheduleIndex(-1);
    access.setScheduleName("all week");
    access.setDaySchedule(ScheduleDay.TUESDAY, Schedules.ranges("07:00-19:00"));
    assertEquals(4294967295L, access.getScheduleIndex());
    assertEquals("all week", access.getScheduleName());
    assertEquals(List.of("07:00-19:00"), Schedules.texts(access.getDaySchedule(ScheduleDay.TUESDAY)));
    access.delete();
    access.delete();
    assertEquals(accessBefore + 1, Sim.liveCount("Access_schedule"));
    assertEquals(weeksBefore + 1, Sim.liveCount("Week_schedule"));
  }
}
