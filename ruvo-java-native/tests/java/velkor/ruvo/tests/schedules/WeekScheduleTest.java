package velkor.ruvo.tests.schedules;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.ScheduleDay;
import velkor.ruvo.api.TimeRange;
import velkor.ruvo.api.WeekSchedule;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

class WeekScheduleTest {
  private static final String SET = "Week_schedule::set_day_schedule";
  private static final String GET = "Week_schedule::get_day_schedule";

  private long week;
  private long weeksBefore;
  private long rangesBefore;

  @BeforeEach
  void create() {
    Sim.reset();
    weeksBefore = Sim.liveCount("Week_schedule");
    rangesBefore = Sim.liveCount("Time_range");
    week = ruvo_java_nativeJNI.new_WeekSchedule();
  }

  @AfterEach
  void free() {
    ruvo_java_nativeJNI.delete_WeekSchedule(week);
    assertEquals(weeksBefore, Sim.liveCount("Week_schedule"));
    assertEquals(rangesBefore, Sim.liveCount("Time_range"));
  }

  private List<String> day(int day) {
    return Schedules.texts(ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(week, null, day));
  }

  @Test
  void everyDayOfANewScheduleIsAnEmptyArrayList() {
    assertNotEquals(0, week);
    assertEquals(weeksBefore + 1, Sim.liveCount("Week_schedule"));
    for (ScheduleDay d : ScheduleDay.values()) {
      assertEquals(List.of(), day(d.swigValue()));
    }
    assertEquals(7, Sim.callCount(GET));
  }

  @Test
  void eachDayKeepsItsRangesInOrder() {
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0,
        Schedules.ranges("08:00-12:00", "13:00-17:00", "06:00-07:00"));
    assertEquals("0: 08:00-12:00 13:00-17:00 06:00-07:00", Sim.lastArgument(SET));
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 6, Schedules.ranges("22:00-23:59"));
    assertEquals(List.of("08:00-12:00", "13:00-17:00", "06:00-07:00"), day(0));
    assertEquals(List.of("22:00-23:59"), day(6));
    for (int d = 1; d < 6; d++) {
      assertEquals(List.of(), day(d));
    }
  }

  @Test
  void longDaysCrossWithoutHoldingReferences() {
    String[] texts = new String[300];
    for (int i = 0; i < texts.length; i++) {
      texts[i] = i + "-" + (i + 1);
    }
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 5, Schedules.ranges(texts));
    assertEquals(List.of(texts), day(5));
  }

  @Test
  void anEmptyListEmptiesTheDay() {
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 3, Schedules.ranges("08:00-09:00"));
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 3, new ArrayList<TimeRange>());
    assertEquals("3:", Sim.lastArgument(SET));
    assertEquals(List.of(), day(3));
  }

  @Test
  void aReturnedListIsACopyUntilWrittenBack() {
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 2, Schedules.ranges("08:00-09:00"));
    @SuppressWarnings("unchecked")
    ArrayList<TimeRange> list =
        (ArrayList<TimeRange>) ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(week, null, 2);
    list.set(0, new TimeRange("10:00", "11:00"));
    list.add(new TimeRange("12:00", "13:00"));
    assertEquals(List.of("08:00-09:00"), day(2));
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 2, list);
    assertEquals(List.of("10:00-11:00", "12:00-13:00"), day(2));
  }

  @Test
  void everyElementArrivesWhateverWayTheListWasFilled() {
    ArrayList<TimeRange> list = new ArrayList<>();
    list.addAll(Schedules.ranges("02:00-03:00", "04:00-05:00"));
    list.add(0, new TimeRange("00:00", "01:00"));
    list.remove(2);
    list.add(new TimeRange("06:00", "07:00"));
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 1, list);
    assertEquals(List.of("00:00-01:00", "02:00-03:00", "06:00-07:00"), day(1));
  }

  /** A range whose getters differ from what it was built with. */
  static final class Shifted extends TimeRange {
    Shifted(String start, String end) {
      super(start, end);
    }

    @Override
    public String getStartTime() {
      return "+" + super.getStartTime();
    }

    @Override
    public String getEndTime() {
      return "+" + super.getEndTime();
    }
  }

  @Test
  void subclassesAreReadThroughTheirOwnGetters() {
    ArrayList<TimeRange> list = Schedules.ranges("01:00-02:00");
    list.add(new Shifted("03:00", "04:00"));
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 4, list);
    assertEquals(List.of("01:00-02:00", "+03:00-+04:00"), day(4));
  }

  @Test
  void daysOutsideTheWeekReachTheCoreAndItsRefusalReachesJava() {
    for (int d : new int[] {7, -1, Integer.MIN_VALUE}) {
      assertThrows(ArgumentOutOfRangeException.class,
          () -> ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(week, null, d));
      assertEquals(String.valueOf(d), Sim.lastArgument(GET));
      assertThrows(ArgumentOutOfRangeException.class,
          () -> ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, d, Schedules.ranges("01:00-02:00")));
    }
  }

  @Test
  void coreFaultsReachJava() {
    Expect.coreFault(GET, "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(week, null, 0));
    Expect.coreFault(SET, "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0, Schedules.ranges("01:00-02:00")));
    Expect.allocationFailure(GET, () -> ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(week, null, 0));
  }

  /** A range whose getter throws. */
  static final class Broken extends TimeRange {
    Broken() {
      super("a", "b");
    }

    @Override
    public String getEndTime() {
      throw new IllegalStateException("no end");
    }
  }

  @Test
  void unreadableListsAreRefusedWithoutACoreCall() {
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0, Schedules.ranges("08:00-09:00"));
    long calls = Sim.callCount(SET);
    Expect.nullPointer("null list", () -> ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0, null));
    ArrayList<TimeRange> withNull = Schedules.ranges("01:00-02:00");
    withNull.add(null);
    NoSuchMethodException e = assertThrows(NoSuchMethodException.class,
        () -> ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0, withNull));
    assertEquals("timeRangeObject is null", e.getMessage());
    ArrayList<TimeRange> nullStart = Schedules.ranges("01:00-02:00");
    nullStart.add(new TimeRange(null, "04:00"));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0, nullStart));
    ArrayList<TimeRange> nullEnd = new ArrayList<>();
    nullEnd.add(new TimeRange("01:00", null));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0, nullEnd));
    ArrayList<Object> notRanges = new ArrayList<>();
    notRanges.add("08:00");
    e = assertThrows(NoSuchMethodException.class,
        () -> ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0, notRanges));
    assertEquals("getStartTimeMethodId is null", e.getMessage());
    ArrayList<TimeRange> broken = new ArrayList<>();
    broken.add(new Broken());
    IllegalStateException thrown = assertThrows(IllegalStateException.class,
        () -> ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0, broken));
    assertEquals("no end", thrown.getMessage());
    assertEquals(calls, Sim.callCount(SET));
    assertEquals(List.of("08:00-09:00"), day(0));
  }

  @Test
  void theJavaClassOwnsItsSchedule() {
    WeekSchedule schedule = new WeekSchedule();
    schedule.setDaySchedule(ScheduleDay.FRIDAY, Schedules.ranges("09:00-10:00"));
    assertEquals(List.of("09:00-10:00"), Schedules.texts(schedule.getDaySchedule(ScheduleDay.FRIDAY)));
    assertEquals(List.of(), Schedules.texts(schedule.getDaySchedule(ScheduleDay.MONDAY)));
    assertEquals(weeksBefore + 2, Sim.liveCount("Week_schedule"));
    schedule.delete();
    schedule.delete();
    assertEquals(weeksBefore + 1, Sim.liveCount("Week_schedule"));
  }

  @Test
  void deletingNothingDoesNothing() {
    ruvo_java_nativeJNI.delete_WeekSchedule(0);
    assertEquals(weeksBefore + 1, Sim.liveCount("Week_schedule"));
    assertTrue(week != 0);
  }
}
