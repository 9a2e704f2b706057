package velkor.ruvo.tests.schedules;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.AccessSchedule;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.ScheduleDay;
import velkor.ruvo.api.TimeRange;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimSchedules;

class AccessSchedulesTest {
  private static final String RETRIEVE = "Schedule_manager::retrieve_access_schedule_by_index";
  private static final String STORE = "Schedule_manager::store_access_schedule";
  private static final String DELETE = "Schedule_manager::delete_access_schedule";

  private Schedules s;
  private long accessBefore;

  @BeforeEach
  void open() {
    s = Schedules.fresh();
    accessBefore = Sim.liveCount("Access_schedule");
  }

  @AfterEach
  void close() {
    s.close();
    assertEquals(accessBefore, Sim.liveCount("Access_schedule"));
  }

  private static AccessSchedule schedule(long index, String name, ScheduleDay day, String... ranges) {
    AccessSchedule a = new AccessSchedule();
    a.setScheduleIndex(index);
    a.setScheduleName(name);
    a.setDaySchedule(day, Schedules.ranges(ranges));
    return a;
  }

  private void store(AccessSchedule... schedules) {
    ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.manager, null, new ArrayList<>(List.of(schedules)));
    for (AccessSchedule a : schedules) {
      a.delete();
    }
  }

  @SuppressWarnings("unchecked")
  private List<AccessSchedule> retrieve(int... indexes) {
    Object list = ruvo_java_nativeJNI.ScheduleManager_retrieveAccessScheduleByIndex(s.manager, null, indexes);
    assertEquals(ArrayList.class, list.getClass());
    return (List<AccessSchedule>) list;
  }

  /** "index name" and the seven days of a schedule, then frees it. */
  private static String describe(AccessSchedule a) {
    List<String> days = new ArrayList<>();
    for (ScheduleDay d : ScheduleDay.values()) {
      days.add(String.join(",", Schedules.texts(a.getDaySchedule(d))));
    }
    String text = a.getScheduleIndex() + " " + a.getScheduleName() + " " + String.join("|", days);
    a.delete();
    return text;
  }

  private List<String> describeAll(List<AccessSchedule> list) {
    List<String> texts = new ArrayList<>();
    for (AccessSchedule a : list) {
      texts.add(describe(a));
    }
    return texts;
  }

  @Test
  void storedSchedulesComeBackInTheCoresOrderWithEveryDay() {
    store(schedule(1, "office", ScheduleDay.MONDAY, "08:00-12:00", "13:00-18:00"),
        schedule(2, "night", ScheduleDay.SUNDAY, "22:00-23:59"));
    assertEquals("1=office,2=night", Sim.lastArgument(STORE));
    assertEquals(List.of("2 night ||||||22:00-23:59", "1 office 08:00-12:00,13:00-18:00||||||",
        "2 night ||||||22:00-23:59"), describeAll(retrieve(2, 1, 99, 2)));
    assertEquals("2,1,99,2", Sim.lastArgument(RETRIEVE));
  }

  @Test
  void manySchedulesCrossWithoutHoldingReferences() {
    ArrayList<AccessSchedule> list = new ArrayList<>();
    int[] indexes = new int[60];
    for (int i = 0; i < indexes.length; i++) {
      indexes[i] = i;
      AccessSchedule a = schedule(i, "s" + i, ScheduleDay.THURSDAY, "01:00-02:00", "03:00-04:00", "05:00-06:00");
      a.setDaySchedule(ScheduleDay.SATURDAY, Schedules.ranges("07:00-08:00"));
      list.add(a);
    }
    ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.manager, null, list);
    for (AccessSchedule a : list) {
      a.delete();
    }
    List<String> back = describeAll(retrieve(indexes));
    assertEquals(indexes.length, back.size());
    assertEquals("59 s59 |||01:00-02:00,03:00-04:00,05:00-06:00||07:00-08:00|", back.get(59));
  }

  @Test
  void emptyArraysAndListsStillReachTheCore() {
    assertEquals(List.of(), retrieve());
    assertEquals(1, Sim.callCount(RETRIEVE));
    assertEquals("", Sim.lastArgument(RETRIEVE));
    ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.manager, null, new ArrayList<AccessSchedule>());
    assertEquals(1, Sim.callCount(STORE));
    ruvo_java_nativeJNI.ScheduleManager_deleteAccessSchedule(s.manager, null, new int[0]);
    assertEquals(1, Sim.callCount(DELETE));
  }

  @Test
  void indexesCrossAsUnsigned32Bits() {
    store(schedule(-1, "last", ScheduleDay.MONDAY), schedule(4294967296L + 4, "wrapped", ScheduleDay.MONDAY));
    assertEquals("4294967295=last,4=wrapped", Sim.lastArgument(STORE));
    List<AccessSchedule> back = retrieve(-1, 4);
    assertEquals("4294967295,4", Sim.lastArgument(RETRIEVE));
    assertEquals(List.of("4294967295 last ||||||", "4 wrapped ||||||"), describeAll(back));
  }

  @Test
  void deleteRemovesByIndexInArrayOrder() {
    store(schedule(1, "a", ScheduleDay.MONDAY), schedule(2, "b", ScheduleDay.MONDAY),
        schedule(3, "c", ScheduleDay.MONDAY));
    ruvo_java_nativeJNI.ScheduleManager_deleteAccessSchedule(s.manager, null, new int[] {3, -1, 1, 3});
    assertEquals("3,4294967295,1,3", Sim.lastArgument(DELETE));
    assertEquals(List.of("2 b ||||||"), describeAll(retrieve(1, 2, 3)));
  }

  @Test
  void aNameHeldWithAZeroByteComesBackCut() {
    SimSchedules.putRawAccessSchedule(s.device, 5, "gate\0b".getBytes(StandardCharsets.ISO_8859_1));
    assertEquals(List.of("5 gate ||||||"), describeAll(retrieve(5)));
  }

  @Test
  void anEmptyDayIsLeftAsTheNewScheduleHoldsIt() {
    AccessSchedule a = schedule(8, "one day", ScheduleDay.WEDNESDAY, "09:00-10:00");
    long before = Sim.callCount("Week_schedule::set_day_schedule");
    store(a);
    assertEquals(1, Sim.callCount("Week_schedule::set_day_schedule") - before);
  }

  @Test
  void aListWithRemovedElementsIsReadByItsCurrentCount() {
    ArrayList<AccessSchedule> list = new ArrayList<>();
    for (int i = 1; i <= 4; i++) {
      list.add(schedule(i, "s" + i, ScheduleDay.MONDAY));
    }
    AccessSchedule removed = list.remove(1);
    AccessSchedule removedToo = list.remove(2);
    ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.manager, null, list);
    assertEquals("1=s1,3=s3", Sim.lastArgument(STORE));
    for (AccessSchedule a : list) {
      a.delete();
    }
    removed.delete();
    removedToo.delete();
  }

  public static class Days extends Elements.NameAndIndex {
    final ArrayList<TimeRange> monday;

    Days(List<String> calls, ArrayList<TimeRange> monday) {
      super(calls, 1);
      this.monday = monday;
    }

    public ArrayList<TimeRange> getDaySchedule(ScheduleDay day) {
      calls.add(day.name());
      return day == ScheduleDay.MONDAY ? monday : new ArrayList<>();
    }
  }

  public static class NullDays extends Elements.NameAndIndex {
    NullDays(List<String> calls) {
      super(calls, 1);
    }

    public ArrayList<TimeRange> getDaySchedule(ScheduleDay day) {
      return day == ScheduleDay.TUESDAY ? null : new ArrayList<>();
    }
  }

  private void expectRefused(String text, Object element) {
    AccessSchedule good = schedule(1, "good", ScheduleDay.MONDAY, "08:00-09:00");
    ArrayList<Object> list = new ArrayList<>(List.of(good, element));
    long calls = Sim.callCount(STORE);
    NoSuchMethodException e = assertThrows(NoSuchMethodException.class,
        () -> ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.manager, null, list));
    assertEquals(text, e.getMessage());
    assertEquals(calls, Sim.callCount(STORE));
    assertEquals(0, SimSchedules.storedCount(s.device, false));
    good.delete();
  }

  @Test
  void aFailingElementStoresNothing() {
    List<String> calls = new ArrayList<>();
    expectRefused("AccessSchedule.getScheduleName not found", "not a schedule");
    expectRefused("AccessSchedule.getScheduleIndex not found", new Elements.NameOnly(calls));
    assertEquals(List.of("name"), calls);
    expectRefused("AccessSchedule.getDaySchedule not found", new Elements.NameAndIndex(calls, 1));
    expectRefused("scheduleDay is null", new NullDays(calls));
    ArrayList<TimeRange> withNull = Schedules.ranges("01:00-02:00", "03:00-04:00");
    withNull.add(null);
    expectRefused("timeRangeObject is null", new Days(calls, withNull));
    ArrayList<Object> notRanges = new ArrayList<>(List.of("x"));
    @SuppressWarnings("unchecked")
    ArrayList<TimeRange> raw = (ArrayList<TimeRange>) (ArrayList<?>) notRanges;
    expectRefused("getStartTimeMethodId is null", new Days(calls, raw));
  }

  @Test
  void elementsAreReadInOrderThroughTheirGetters() {
    List<String> calls = new ArrayList<>();
    ArrayList<Object> list = new ArrayList<>(List.of(new Days(calls, Schedules.ranges("05:00-06:00"))));
    ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.manager, null, list);
    assertEquals(List.of("name", "index", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY",
        "SUNDAY"), calls);
    assertEquals(List.of("1 n 05:00-06:00||||||"), describeAll(retrieve(1)));
  }

  @Test
  void nullArgumentsAreRefused() {
    Expect.nullPointer("null list",
        () -> ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.manager, null, null));
    Expect.nullPointer("null array",
        () -> ruvo_java_nativeJNI.ScheduleManager_retrieveAccessScheduleByIndex(s.manager, null, null));
    Expect.nullPointer("null array",
        () -> ruvo_java_nativeJNI.ScheduleManager_deleteAccessSchedule(s.manager, null, null));
    ArrayList<Object> withNull = new ArrayList<>();
    withNull.add(null);
    Expect.nullPointer("null list element",
        () -> ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.manager, null, withNull));
    assertEquals(0, Sim.callCount(STORE) + Sim.callCount(RETRIEVE) + Sim.callCount(DELETE));
  }

  @Test
  void coreFaultsReachJava() {
    store(schedule(1, "a", ScheduleDay.MONDAY));
    Executable[] calls = {
        () -> assertEquals(null, ruvo_java_nativeJNI.ScheduleManager_retrieveAccessScheduleByIndex(s.manager, null,
            new int[] {1})),
        () -> ruvo_java_nativeJNI.ScheduleManager_storeAccessSchedule(s.manager, null, new ArrayList<>()),
        () -> ruvo_java_nativeJNI.ScheduleManager_deleteAccessSchedule(s.manager, null, new int[] {1})};
    String[] operations = {RETRIEVE, STORE, DELETE};
    for (int i = 0; i < calls.length; i++) {
      Expect.coreFault(operations[i], "Command_exception", CommandException.class, calls[i]);
    }
    // A failure while the result is built drops it, native objects included.
    long live = Sim.liveCount("Access_schedule");
    for (String op : new String[] {"Access_schedule::get_schedule_name", "Week_schedule::get_day_schedule"}) {
      Expect.coreFault(op, "Command_exception", CommandException.class, calls[0]);
      assertEquals(live, Sim.liveCount("Access_schedule"));
    }
    assertEquals(1, SimSchedules.storedCount(s.device, false));
  }

  @Test
  void aDisconnectedTerminalGivesNoManager() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long managers = Sim.liveCount("Schedule_manager");
    assertThrows(NotConnectedException.class,
        () -> ruvo_java_nativeJNI.Terminal_createScheduleManager(terminal, null));
    assertEquals(managers, Sim.liveCount("Schedule_manager"));
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    ruvo_java_nativeJNI.delete_ScheduleManager(0);
    assertEquals(managers, Sim.liveCount("Schedule_manager"));
  }
}
