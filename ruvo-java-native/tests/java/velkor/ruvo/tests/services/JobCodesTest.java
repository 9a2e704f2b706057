package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.IntStream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.JobcodeCategory;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.PlainJobcodeCategory;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** Job-code categories: lists built and read by name, in order, and the removal's statuses. */
class JobCodesTest extends ConnectedTerminal {
  /** An element class without getCodes. */
  static class NoCodes {
    public long getId() {
      return 3;
    }

    public String getTitle() {
      return "no codes";
    }
  }

  /** An element whose getter throws. */
  static class Broken extends PlainJobcodeCategory {
    Broken() {
      super(4, "broken");
    }

    @Override
    public long getId() {
      throw new IllegalStateException("no id here");
    }
  }

  private long categories;

  @BeforeEach
  void count() {
    categories = Sim.liveCount("Job_code_category");
  }

  @AfterEach
  void countAgain() {
    // every category the binding built is owned by its Java object, which each test frees
    assertEquals(categories, Sim.liveCount("Job_code_category"));
  }

  @SuppressWarnings({"unchecked", "rawtypes"})
  private void add(List elements) {
    ruvo_java_nativeJNI.Terminal_addJobcodeCategories(terminal, null, elements);
  }

  private static String describe(JobcodeCategory c) {
    return c.getId() + "|" + c.getTitle() + "|"
        + Arrays.stream(c.getCodes()).mapToObj(Integer::toString).collect(Collectors.joining(","));
  }

  /** Describes the categories of a returned list and frees them. */
  private static List<String> consume(List<JobcodeCategory> list) {
    assertNotNull(list);
    assertEquals(ArrayList.class, list.getClass());
    List<String> seen = new ArrayList<>();
    for (JobcodeCategory c : list) {
      seen.add(describe(c));
      c.delete();
    }
    return seen;
  }

  @Test
  void addedCategoriesComeBackAsJobcodeCategoryObjectsInTheOrderAsked() {
    int[] officials = IntStream.rangeClosed(1, 43).toArray();
    JobcodeCategory first = new JobcodeCategory(1, "Officials and Managers", officials);
    add(List.of(first, new PlainJobcodeCategory(2, "Professionals", 50, 51, 52, 53, 54)));
    first.delete();
    String officialCodes = IntStream.rangeClosed(1, 43).mapToObj(Integer::toString).collect(Collectors.joining(","));
    assertEquals("1|Officials and Managers|" + officialCodes + ";2|Professionals|50,51,52,53,54",
        SimServices.jobCodes(device));

    assertEquals(List.of("2|Professionals|50,51,52,53,54", "1|Officials and Managers|" + officialCodes),
        consume(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, new int[] {2, 45, 1})));
    assertEquals("2,45,1", Sim.lastArgument("Terminal::retrieve_job_code_categories"));
    assertEquals(List.of("1|Officials and Managers|", "2|Professionals|"),
        consume(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategoriesIndexes(terminal, null)));
    // a category with the same identifier replaces the stored one
    add(List.of(new PlainJobcodeCategory(2, "Renamed")));
    assertEquals(List.of("2|Renamed|"),
        consume(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, new int[] {2})));
  }

  @Test
  void identifiersAndCodesKeepTheirBits() {
    add(List.of(new PlainJobcodeCategory(4294967295L, "max", -1, 0, Integer.MIN_VALUE),
        new PlainJobcodeCategory(4294967297L, "wraps", 7), new PlainJobcodeCategory(-1L, "minus one")));
    assertEquals("1|wraps|7;4294967295|minus one|", SimServices.jobCodes(device));
    add(List.of(new PlainJobcodeCategory(4294967295L, "max", -1, 0, Integer.MIN_VALUE)));
    assertEquals(List.of("4294967295|max|-1,0,-2147483648"),
        consume(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, new int[] {-1})));
    assertEquals("4294967295", Sim.lastArgument("Terminal::retrieve_job_code_categories"));
    assertEquals("1|wraps|7;4294967295|max|4294967295,0,2147483648", SimServices.jobCodes(device));
  }

  @Test
  void longListsKeepTheirOrderBothWays() {
    List<Object> many = new ArrayList<>();
    for (int i = 3000; i > 0; i--) {
      many.add(new PlainJobcodeCategory(i, "c" + i, i, -i));
    }
    add(many);
    int[] ids = IntStream.rangeClosed(1, 3000).map(i -> 3001 - i).toArray();
    List<String> back = consume(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, ids));
    assertEquals(3000, back.size());
    assertEquals("3000|c3000|3000,-3000", back.get(0));
    assertEquals("1|c1|1,-1", back.get(2999));
    List<String> indexes = consume(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategoriesIndexes(terminal, null));
    assertEquals("1|c1|", indexes.get(0));
    assertEquals("3000|c3000|", indexes.get(2999));
  }

  @Test
  void titlesCrossAsTheVirtualMachinesBytesBothWays() {
    String title = "M\u00E9tiers\u0000\uD83D\uDE00";
    add(List.of(new PlainJobcodeCategory(9, title, 1)));
    List<JobcodeCategory> back = ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, new int[] {9});
    assertEquals(title, back.get(0).getTitle());
    consume(back);
  }

  @Test
  void emptyListsAndArraysStillReachTheCore() {
    assertEquals(List.of(), consume(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategoriesIndexes(terminal, null)));
    assertEquals(List.of(),
        consume(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, new int[0])));
    assertEquals(1, Sim.callCount("Terminal::retrieve_job_code_categories"));
    assertEquals("", Sim.lastArgument("Terminal::retrieve_job_code_categories"));
    add(List.of());
    assertEquals(1, Sim.callCount("Terminal::add_job_code_categories"));
    long set = ruvo_java_nativeJNI.Terminal_removeJobcodeCategories(terminal, null, new int[0]);
    assertEquals(List.of("global=0"), Terminals.statuses(set));
    ruvo_java_nativeJNI.delete_StatusSet(set);
  }

  @Test
  void aRemovalReportsEveryIdentifierInOrder() {
    add(List.of(new PlainJobcodeCategory(1, "a"), new PlainJobcodeCategory(2, "b"),
        new PlainJobcodeCategory(3, "c")));
    long set = ruvo_java_nativeJNI.Terminal_removeJobcodeCategories(terminal, null, new int[] {1, 7, 1, -1, 2});
    assertEquals(List.of("1=0", "7=5", "1=5", "4294967295=5", "2=0", "global=3"), Terminals.statuses(set));
    ruvo_java_nativeJNI.delete_StatusSet(set);
    assertEquals("3|c|", SimServices.jobCodes(device));
    set = ruvo_java_nativeJNI.Terminal_removeJobcodeCategories(terminal, null, new int[] {3});
    assertEquals(List.of("3=0", "global=0"), Terminals.statuses(set));
    ruvo_java_nativeJNI.delete_StatusSet(set);
    Terminals.expectNull("null array",
        () -> ruvo_java_nativeJNI.Terminal_removeJobcodeCategories(terminal, null, null));
    Terminals.expectNull("null array",
        () -> ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, null));
  }

  @Test
  void erasingRemovesEveryCategory() {
    add(List.of(new PlainJobcodeCategory(1, "a"), new PlainJobcodeCategory(2, "b")));
    ruvo_java_nativeJNI.Terminal_eraseJobcodeCategories(terminal, null);
    assertEquals("", SimServices.jobCodes(device));
    assertEquals(List.of(), consume(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategoriesIndexes(terminal, null)));
  }

  @Test
  void aListThatCannotBeReadAddsNothingAtAll() {
    // the third element's codes cannot be had: not even the first two reach the core
    PlainJobcodeCategory nullCodes = new PlainJobcodeCategory(3, "null codes", (int[]) null);
    Exception failed = assertThrows(Exception.class,
        () -> add(List.of(new PlainJobcodeCategory(1, "a", 1), new PlainJobcodeCategory(2, "b"), nullCodes)));
    assertEquals(Exception.class, failed.getClass());
    assertEquals("JobcodeCategory.getCodes has failed", failed.getMessage());

    NoSuchMethodError missing =
        assertThrows(NoSuchMethodError.class, () -> add(List.of(new PlainJobcodeCategory(1, "a"), new NoCodes())));
    assertTrue(missing.getMessage().contains("getCodes"), missing.getMessage());
    Terminals.expectNull("getTitle returned null", () -> add(List.of(new PlainJobcodeCategory(5, null, 1))));
    Terminals.expectNull("null list", () -> add(null));
    Terminals.expectNull("null list element", () -> add(Arrays.asList(new PlainJobcodeCategory(1, "a"), null)));
    IllegalStateException thrown = assertThrows(IllegalStateException.class, () -> add(List.of(new Broken())));
    assertEquals("no id here", thrown.getMessage());
    assertEquals(0, Sim.callCount("Terminal::add_job_code_categories"));
    assertEquals("", SimServices.jobCodes(device));
  }

  @Test
  void aUserHoldsAJobCodeWhenTheirJobCodeFieldHoldsIt() {
    SimServices.setUserJobCodes(device, "1", new int[] {50, 52});
    SimServices.setUserJobCodes(device, "a\u0000b", new int[] {-1});
    Object[][] cases = {{"1", 52L, true}, {"1", 53L, false}, {"2", 52L, false}, {"1", (1L << 32) + 52, true},
        {"1", -1L, false}, {"a\u0000b", 4294967295L, true}, {"a\u0000b", -1L, true}, {"", 52L, false}};
    for (Object[] c : cases) {
      assertEquals(c[2], ruvo_java_nativeJNI.Terminal_checkUserInJobcode(terminal, null, (String) c[0], (long) c[1]),
          c[0] + " " + c[1]);
    }
    ruvo_java_nativeJNI.Terminal_checkUserInJobcode(terminal, null, "1", (1L << 32) + 52);
    assertEquals("1|52", Sim.lastArgument("Terminal::check_user_in_job_code"));
    long calls = Sim.callCount("Terminal::check_user_in_job_code");
    Terminals.expectNull("null string",
        () -> ruvo_java_nativeJNI.Terminal_checkUserInJobcode(terminal, null, null, 52));
    assertEquals(calls, Sim.callCount("Terminal::check_user_in_job_code"));
  }
}
