package velkor.ruvo.tests.schedules;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import java.nio.charset.StandardCharsets;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.HolidaySchedule;
import velkor.ruvo.api.TimeRange;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimSchedules;

class HolidayScheduleTest {
  private long schedule;
  private long holidaysBefore;
  private long rangesBefore;

  @BeforeEach
  void create() {
    Sim.reset();
    holidaysBefore = Sim.liveCount("Holiday_schedule");
    rangesBefore = Sim.liveCount("Time_range");
    schedule = ruvo_java_nativeJNI.new_HolidaySchedule();
  }

  @AfterEach
  void free() {
    ruvo_java_nativeJNI.delete_HolidaySchedule(schedule);
    assertEquals(holidaysBefore, Sim.liveCount("Holiday_schedule"));
    assertEquals(rangesBefore, Sim.liveCount("Time_range"));
  }

  private String range() {
    long range = ruvo_java_nativeJNI.HolidaySchedule_getTimeRange(schedule, null);
    try {
      return ruvo_java_nativeJNI.TimeRange_getStartTime(range, null) + "-"
          + ruvo_java_nativeJNI.TimeRange_getEndTime(range, null);
    } finally {
      ruvo_java_nativeJNI.delete_TimeRange(range);
    }
  }

  private void setRange(String start, String end) {
    long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_1(start, end);
    try {
      ruvo_java_nativeJNI.HolidaySchedule_setTimeRange(schedule, null, range, null);
    } finally {
      ruvo_java_nativeJNI.delete_TimeRange(range);
    }
  }

  @Test
  void indexesAreCutToTheirLow32BitsAndComeBackUnsigned() {
    long[][] cases = {{0, 0}, {4294967295L, 4294967295L}, {-1, 4294967295L}, {4294967296L, 0}, {4294967297L, 1}};
    for (long[] c : cases) {
      ruvo_java_nativeJNI.HolidaySchedule_setScheduleIndex(schedule, null, c[0]);
      assertEquals(String.valueOf(c[1]), Sim.lastArgument("Holiday_schedule::set_schedule_index"));
      assertEquals(c[1], ruvo_java_nativeJNI.HolidaySchedule_getScheduleIndex(schedule, null));
    }
  }

  @Test
  void namesRoundTripAndNullIsRefused() {
    for (String name : new String[] {"New year", "", "Fête nationale \uD83C\uDF89"}) {
      ruvo_java_nativeJNI.HolidaySchedule_setScheduleName(schedule, null, name);
      assertEquals(name, ruvo_java_nativeJNI.HolidaySchedule_getScheduleName(schedule, null));
    }
    ruvo_java_nativeJNI.HolidaySchedule_setScheduleName(schedule, null, "kept");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.HolidaySchedule_setScheduleName(schedule, null, null));
    assertEquals("kept", ruvo_java_nativeJNI.HolidaySchedule_getScheduleName(schedule, null));
  }

  @Test
  void aCoreNameIsCutAtItsFirstZeroByte() {
    SimSchedules.setRawHolidayName(schedule, "xmas\0eve".getBytes(StandardCharsets.ISO_8859_1));
    assertEquals("xmas", ruvo_java_nativeJNI.HolidaySchedule_getScheduleName(schedule, null));
  }

  @Test
  void aNullTimeRangeIsRefusedAndTheRangeStays() {
    setRange("20251224T000000", "20251226T235959");
    long calls = Sim.callCount("Holiday_schedule::set_time_range");
    Expect.nullPointer("Attempt to dereference null velkor::ruvo::Time_range",
        () -> ruvo_java_nativeJNI.HolidaySchedule_setTimeRange(schedule, null, 0, null));
    assertEquals(calls, Sim.callCount("Holiday_schedule::set_time_range"));
    assertEquals("20251224T000000-20251226T235959", range());
  }

  @Test
  void eachReadIsAnIndependentCopy() {
    setRange("a", "b");
    long first = ruvo_java_nativeJNI.HolidaySchedule_getTimeRange(schedule, null);
    long second = ruvo_java_nativeJNI.HolidaySchedule_getTimeRange(schedule, null);
    assertNotEquals(first, second);
    ruvo_java_nativeJNI.TimeRange_setStartTime(first, null, "changed");
    assertEquals("a-b", range());
    ruvo_java_nativeJNI.delete_TimeRange(second);
    ruvo_java_nativeJNI.HolidaySchedule_setTimeRange(schedule, null, first, null);
    assertEquals("changed-b", range());
    ruvo_java_nativeJNI.TimeRange_setEndTime(first, null, "later");
    assertEquals("changed-b", range());
    ruvo_java_nativeJNI.delete_TimeRange(first);
  }

  @Test
  void aCopyOutlivesItsSchedule() {
    long other = ruvo_java_nativeJNI.new_HolidaySchedule();
    long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_1("s", "e");
    ruvo_java_nativeJNI.HolidaySchedule_setTimeRange(other, null, range, null);
    long copy = ruvo_java_nativeJNI.HolidaySchedule_getTimeRange(other, null);
    ruvo_java_nativeJNI.delete_HolidaySchedule(other);
    ruvo_java_nativeJNI.delete_HolidaySchedule(0);
    assertEquals("s", ruvo_java_nativeJNI.TimeRange_getStartTime(copy, null));
    assertEquals("e", ruvo_java_nativeJNI.TimeRange_getEndTime(range, null));
    ruvo_java_nativeJNI.delete_TimeRange(copy);
    ruvo_java_nativeJNI.delete_TimeRange(range);
  }

  @Test
  void coreFaultsReachJavaAndLeaveNothingAllocated() {
    long ranges = Sim.liveCount("Time_range");
    Expect.coreFault("Holiday_schedule::get_time_range", "Command_exception", CommandException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.HolidaySchedule_getTimeRange(schedule, null)));
    assertEquals(ranges, Sim.liveCount("Time_range"));
    Expect.coreFault("Holiday_schedule::set_time_range", "Command_exception", CommandException.class,
        () -> setRange("a", "b"));
    Expect.coreFault("Holiday_schedule::get_schedule_index", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.HolidaySchedule_getScheduleIndex(schedule, null));
    Expect.coreFault("Holiday_schedule::set_schedule_name", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.HolidaySchedule_setScheduleName(schedule, null, "x"));
    assertEquals(ranges, Sim.liveCount("Time_range"));
  }

  @Test
  void theJavaClassCopiesRangesBothWays() {
    HolidaySchedule holiday = new HolidaySchedule();
    holiday.setScheduleIndex(4294967296L + 9);
    holiday.setScheduleName("bridge day");
    holiday.setTimeRange(new TimeRange("20250502T000000", "20250502T235959"));
    assertEquals(9, holiday.getScheduleIndex());
    assertEquals("bridge day", holiday.getScheduleName());
    TimeRange back = holiday.getTimeRange();
    assertEquals("20250502T000000", back.getStartTime());
    assertEquals("20250502T235959", back.getEndTime());
    Expect.nullPointer("Attempt to dereference null velkor::ruvo::Time_range", () -> holiday.setTimeRange(null));
    holiday.delete();
    assertEquals(holidaysBefore + 1, Sim.liveCount("Holiday_schedule"));
  }
}
