package velkor.ruvo.tests.schedules;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.HolidaySchedule;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.TimeRange;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimSchedules;

class HolidaySchedulesTest {
  private static final String RETRIEVE = "Schedule_manager::retrieve_holiday_schedule_by_index";
  private static final String STORE = "Schedule_manager::store_holiday_schedule";
  private static final String DELETE = "Schedule_manager::delete_holiday_schedule";

  private Schedules s;
  private long holidaysBefore;
  private long rangesBefore;

  @BeforeEach
  void open() {
    s = Schedules.fresh();
    holidaysBefore = Sim.liveCount("Holiday_schedule");
    rangesBefore = Sim.liveCount("Time_range");
  }

  @AfterEach
  void close() {
    s.close();
    assertEquals(holidaysBefore, Sim.liveCount("Holiday_schedule"));
    assertEquals(rangesBefore, Sim.liveCount("Time_range"));
  }

  private static HolidaySchedule holiday(long index, String name, String start, String end) {
    HolidaySchedule h = new HolidaySchedule();
    h.setScheduleIndex(index);
    h.setScheduleName(name);
    h.setTimeRange(new TimeRange(start, end));
    return h;
  }

  private void store(HolidaySchedule... holidays) {
    ruvo_java_nativeJNI.ScheduleManager_storeHolidaySchedule(s.manager, null, new ArrayList<>(List.of(holidays)));
    for (HolidaySchedule h : holidays) {
      h.delete();
    }
  }

  /** "index name start-end" of each retrieved schedule, which is then freed. */
  private List<String> retrieve(int... indexes) {
    Object list = ruvo_java_nativeJNI.ScheduleManager_retrieveHolidayScheduleByIndex(s.manager, null, indexes);
    assertEquals(ArrayList.class, list.getClass());
    List<String> texts = new ArrayList<>();
    for (Object element : (ArrayList<?>) list) {
      HolidaySchedule h = (HolidaySchedule) element;
      TimeRange range = h.getTimeRange();
      texts.add(h.getScheduleIndex() + " " + h.getScheduleName() + " " + range.getStartTime() + "-"
          + range.getEndTime());
      h.delete();
    }
    return texts;
  }

  @Test
  void storedSchedulesComeBackInTheCoresOrder() {
    store(holiday(1, "new year", "0101", "0101"), holiday(2, "xmas", "1224", "1226"));
    assertEquals("1=new year,2=xmas", Sim.lastArgument(STORE));
    assertEquals(List.of("2 xmas 1224-1226", "1 new year 0101-0101", "2 xmas 1224-1226"), retrieve(2, 1, 42, 2));
    assertEquals("2,1,42,2", Sim.lastArgument(RETRIEVE));
  }

  @Test
  void emptyArraysAndListsStillReachTheCore() {
    assertEquals(List.of(), retrieve());
    assertEquals(1, Sim.callCount(RETRIEVE));
    ruvo_java_nativeJNI.ScheduleManager_storeHolidaySchedule(s.manager, null, new ArrayList<HolidaySchedule>());
    assertEquals(1, Sim.callCount(STORE));
    assertEquals("", Sim.lastArgument(STORE));
    ruvo_java_nativeJNI.ScheduleManager_deleteHolidaySchedule(s.manager, null, new int[0]);
    assertEquals(1, Sim.callCount(DELETE));
  }

  @Test
  void indexesCrossAsUnsigned32Bits() {
    store(holiday(-1, "last", "a", "b"), holiday(4294967296L, "zero", "c", "d"));
    assertEquals("4294967295=last,0=zero", Sim.lastArgument(STORE));
    assertEquals(List.of("4294967295 last a-b", "0 zero c-d"), retrieve(-1, 0));
    ruvo_java_nativeJNI.ScheduleManager_deleteHolidaySchedule(s.manager, null, new int[] {-1, -1});
    assertEquals("4294967295,4294967295", Sim.lastArgument(DELETE));
    assertEquals(List.of("0 zero c-d"), retrieve(-1, 0));
  }

  @Test
  void aNameHeldWithAZeroByteComesBackCut() {
    SimSchedules.putRawHolidaySchedule(s.device, 3, "may\0day".getBytes(StandardCharsets.ISO_8859_1), "0501",
        "0501");
    assertEquals(List.of("3 may 0501-0501"), retrieve(3));
  }

  /** A range that notes when its getters are called. */
  public static class NotedRange extends TimeRange {
    final List<String> calls;

    NotedRange(List<String> calls, String start, String end) {
      super(start, end);
      this.calls = calls;
    }

    @Override
    public String getStartTime() {
      calls.add("start");
      return super.getStartTime();
    }

    @Override
    public String getEndTime() {
      calls.add("end");
      return super.getEndTime();
    }
  }

  public static class WithRange extends Elements.NameAndIndex {
    final TimeRange range;

    WithRange(List<String> calls, TimeRange range) {
      super(calls, 6);
      this.range = range;
    }

    public TimeRange getTimeRange() {
      calls.add("range");
      return range;
    }
  }

  @Test
  void gettersAreCalledInOrderElementByElement() {
    List<String> calls = new ArrayList<>();
    ArrayList<Object> list = new ArrayList<>(List.of(new WithRange(calls, new NotedRange(calls, "s1", "e1")),
        new WithRange(calls, new NotedRange(calls, "s2", "e2"))));
    ruvo_java_nativeJNI.ScheduleManager_storeHolidaySchedule(s.manager, null, list);
    assertEquals(List.of("name", "index", "range", "start", "end", "name", "index", "range", "start", "end"),
        calls);
    assertEquals(List.of("6 n s2-e2"), retrieve(6));
  }

  private void expectRefused(String text, Object third) {
    ArrayList<Object> list = new ArrayList<>();
    list.add(holiday(1, "one", "a", "b"));
    list.add(holiday(2, "two", "c", "d"));
    list.add(third);
    long calls = Sim.callCount(STORE);
    NoSuchMethodException e = assertThrows(NoSuchMethodException.class,
        () -> ruvo_java_nativeJNI.ScheduleManager_storeHolidaySchedule(s.manager, null, list));
    assertEquals(text, e.getMessage());
    assertEquals(calls, Sim.callCount(STORE));
    assertEquals(0, SimSchedules.storedCount(s.device, true));
    ((HolidaySchedule) list.get(0)).delete();
    ((HolidaySchedule) list.get(1)).delete();
  }

  @Test
  void aFailingElementStoresNothing() {
    List<String> calls = new ArrayList<>();
    expectRefused("timeRangeObject is null", new WithRange(calls, null));
    expectRefused("HolidaySchedule.getScheduleName not found", 17);
    calls.clear();
    expectRefused("Holidaychedule.getScheduleIndex not found", new Elements.NameOnly(calls));
    assertEquals(List.of("name"), calls);
    expectRefused("Holidaychedule.getTimeRange not found", new Elements.NameAndIndex(calls, 6));
  }

  @Test
  void nullArgumentsAreRefused() {
    Expect.nullPointer("null list",
        () -> ruvo_java_nativeJNI.ScheduleManager_storeHolidaySchedule(s.manager, null, null));
    Expect.nullPointer("null array",
        () -> ruvo_java_nativeJNI.ScheduleManager_retrieveHolidayScheduleByIndex(s.manager, null, null));
    Expect.nullPointer("null array",
        () -> ruvo_java_nativeJNI.ScheduleManager_deleteHolidaySchedule(s.manager, null, null));
    List<String> calls = new ArrayList<>();
    ArrayList<Object> list = new ArrayList<>(List.of(new WithRange(calls, new TimeRange("a", null))));
    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.ScheduleManager_storeHolidaySchedule(s.manager, null, list));
    assertEquals(0, Sim.callCount(STORE) + Sim.callCount(RETRIEVE) + Sim.callCount(DELETE));
  }

  @Test
  void coreFaultsReachJava() {
    store(holiday(1, "a", "b", "c"));
    Expect.coreFault(RETRIEVE, "Command_exception", CommandException.class,
        () -> assertNull(ruvo_java_nativeJNI.ScheduleManager_retrieveHolidayScheduleByIndex(s.manager, null,
            new int[] {1})));
    Expect.coreFault(STORE, "Not_connected_exception", NotConnectedException.class,
        () -> ruvo_java_nativeJNI.ScheduleManager_storeHolidaySchedule(s.manager, null, new ArrayList<>()));
    Expect.coreFault(DELETE, "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ScheduleManager_deleteHolidaySchedule(s.manager, null, new int[] {1}));
    Expect.coreFault("Holiday_schedule::get_time_range", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.ScheduleManager_retrieveHolidayScheduleByIndex(s.manager, null, new int[] {1}));
    assertEquals(List.of("1 a b-c"), retrieve(1));
  }
}
