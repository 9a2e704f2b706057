package velkor.ruvo.tests.lookup;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.nio.charset.StandardCharsets;
import java.util.List;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.SimSchedules;

/** The schedule natives that read or build Java objects. */
final class ScheduleCalls {
  private ScheduleCalls() {
  }

  /** A time range as the binding reads one, with no class of the Java side behind it. */
  public static final class Range {
    private final String start;
    private final String end;

    Range(String start, String end) {
      this.start = start;
      this.end = end;
    }

    public String getStartTime() {
      return start;
    }

    public String getEndTime() {
      return end;
    }
  }

  /** A TimeRange of the Java side. */
  private static Object timeRange(String start, String end) {
    try {
      return Api.type("TimeRange").getConstructor(String.class, String.class).newInstance(start, end);
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(e);
    }
  }

  /** Day 0 of a week schedule holds two ranges. */
  private static void fillMonday(long week) {
    ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(week, null, 0,
        List.of(new Range("08:00", "12:00"), new Range("13:00", "17:00")));
  }

  static Scenario daySchedule() {
    Scenario.State s = new Scenario.State();
    return new Scenario("WeekSchedule_getDaySchedule", "Week_schedule::get_day_schedule", false)
        .arrange(() -> {
          s.a = ruvo_java_nativeJNI.new_WeekSchedule();
          fillMonday(s.a);
        })
        .call(() -> ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(s.a, null, 0))
        .check(result -> {
          List<?> ranges = (List<?>) result;
          assertEquals(2, ranges.size());
          assertEquals("17:00", Api.call(ranges.get(1), "getEndTime"));
        })
        .close(() -> ruvo_java_nativeJNI.delete_WeekSchedule(s.a));
  }

  /** Two TimeRange objects of the Java side. */
  static Scenario setDaySchedule() {
    Scenario.State s = new Scenario.State();
    return new Scenario("WeekSchedule_setDaySchedule", "Week_schedule::set_day_schedule", true)
        .arrange(() -> {
          s.a = ruvo_java_nativeJNI.new_WeekSchedule();
          s.objects.add(timeRange("06:00", "07:00"));
          s.objects.add(timeRange("19:00", "20:00"));
        })
        .call(() -> {
          ruvo_java_nativeJNI.WeekSchedule_setDaySchedule(s.a, null, 3, Api.listOf(s.objects));
          return null;
        })
        .check(result -> assertEquals(2, ((List<?>) ruvo_java_nativeJNI.WeekSchedule_getDaySchedule(s.a, null, 3))
            .size()))
        .close(() -> ruvo_java_nativeJNI.delete_WeekSchedule(s.a));
  }

  /** A device with its schedule manager in `a`. */
  private static void open(Scenario.State s) {
    s.device = Device.vexa();
    s.a = ruvo_java_nativeJNI.Terminal_createScheduleManager(s.device.terminal, null);
  }

  private static void close(Scenario.State s) {
    ruvo_java_nativeJNI.delete_ScheduleManager(s.a);
    s.device.close();
  }

  /** Two stored access schedules. */
  static Scenario retrieveAccess() {
    Scenario.State s = new Scenario.State();
    return new Scenario("ScheduleManager_retrieveAccessScheduleByIndex",
        "Schedule_manager::retrieve_access_schedule_by_index", false)
        .arrange(() -> {
          open(s);
          SimSchedules.putRawAccessSchedule(s.device.id, 1, "gate".getBytes(StandardCharsets.US_ASCII));
          SimSchedules.putRawAccessSchedule(s.device.id, 2, "door".getBytes(StandardCharsets.US_ASCII));
        })
        .call(() -> ruvo_java_nativeJNI.ScheduleManager_retrieveAccessScheduleByIndex(s.a, null, new int[] {1, 2}))
        .check(result -> {
          List<?> schedules = (List<?>) result;
          assertEquals(2, schedules.size());
          assertEquals("door", Api.call(schedules.get(1), "getScheduleName"));
        })
        .release(result -> Api.deleteAll((List<?>) result))
        .close(() -> close(s));
  }

  /** Two AccessSchedule objects of the Java side, each with ranges on Monday. */
  static Scenario storeAccess() {
    Scenario.State s = new Scenario.State();
    return new Scenario("ScheduleManager_storeAccessSchedule", "Schedule_manager::store_access_schedule", true)
        .arrange(() -> {
          open(s);
          for (int index = 3; index <= 4; index++) {
            long schedule = ruvo_java_nativeJNI.new_AccessSchedule();
            ruvo_java_nativeJNI.AccessSchedule_setScheduleIndex(schedule, null, index);
            ruvo_java_nativeJNI.AccessSchedule_setScheduleName(schedule, null, "access " + index);
            fillMonday(ruvo_java_nativeJNI.AccessSchedule_SWIGUpcast(schedule));
            s.objects.add(Api.wrap("AccessSchedule", schedule));
          }
        })
        .call(() -> {
          ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.a, null, Api.listOf(s.objects));
          return null;
        })
        .check(result -> assertEquals(2, SimSchedules.storedCount(s.device.id, false)))
        .close(() -> {
          Api.deleteAll(s.objects);
          close(s);
        });
  }

  /** Two stored holiday schedules. */
  static Scenario retrieveHoliday() {
    Scenario.State s = new Scenario.State();
    return new Scenario("ScheduleManager_retrieveHolidayScheduleByIndex",
        "Schedule_manager::retrieve_holiday_schedule_by_index", false)
        .arrange(() -> {
          open(s);
          SimSchedules.putRawHolidaySchedule(s.device.id, 1, "may".getBytes(StandardCharsets.US_ASCII), "0501",
              "0502");
          SimSchedules.putRawHolidaySchedule(s.device.id, 2, "june".getBytes(StandardCharsets.US_ASCII), "0601",
              "0602");
        })
        .call(() -> ruvo_java_nativeJNI.ScheduleManager_retrieveHolidayScheduleByIndex(s.a, null, new int[] {1, 2}))
        .check(result -> {
          List<?> schedules = (List<?>) result;
          assertEquals(2, schedules.size());
          assertEquals("june", Api.call(schedules.get(1), "getScheduleName"));
        })
        .release(result -> Api.deleteAll((List<?>) result))
        .close(() -> close(s));
  }

  /** Two HolidaySchedule objects of the Java side. */
  static Scenario storeHoliday() {
    Scenario.State s = new Scenario.State();
    return new Scenario("ScheduleManager_storeHolidaySchedule", "Schedule_manager::store_holiday_schedule", true)
        .arrange(() -> {
          open(s);
          for (int index = 5; index <= 6; index++) {
            long schedule = ruvo_java_nativeJNI.new_HolidaySchedule();
            ruvo_java_nativeJNI.HolidaySchedule_setScheduleIndex(schedule, null, index);
            ruvo_java_nativeJNI.HolidaySchedule_setScheduleName(schedule, null, "holiday " + index);
            long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_1("1224", "1226");
            ruvo_java_nativeJNI.HolidaySchedule_setTimeRange(schedule, null, range, null);
            ruvo_java_nativeJNI.delete_TimeRange(range);
            s.objects.add(Api.wrap("HolidaySchedule", schedule));
          }
        })
        .call(() -> {
          ruvo_java_nativeJNI.ScheduleManager_storeHolidaySchedule(s.a, null, Api.listOf(s.objects));
          return null;
        })
        .check(result -> assertEquals(2, SimSchedules.storedCount(s.device.id, true)))
        .close(() -> {
          Api.deleteAll(s.objects);
          close(s);
        });
  }
}
