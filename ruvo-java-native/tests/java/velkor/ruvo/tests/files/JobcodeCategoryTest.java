package velkor.ruvo.tests.files;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.JobcodeCategory;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimFiles;
import velkor.ruvo.testing.Expect;

/** Job-code categories: identifier, title and codes. */
class JobcodeCategoryTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static int[] range(int from, int to) {
    int[] codes = new int[to - from + 1];
    for (int i = 0; i < codes.length; i++) {
      codes[i] = from + i;
    }
    return codes;
  }

  @Test
  void categoryIsBuiltAndReadBackInOrder() {
    long before = Sim.liveCount("Job_code_category");
    int[] codes = range(1, 43);
    long c = ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(1, "Officials and Managers", codes);
    assertEquals(1, ruvo_java_nativeJNI.JobcodeCategory_getId(c, null));
    assertEquals("Officials and Managers", ruvo_java_nativeJNI.JobcodeCategory_getTitle(c, null));
    assertArrayEquals(range(1, 43), ruvo_java_nativeJNI.JobcodeCategory_getCodes(c, null));
    assertArrayEquals(range(1, 43), codes);
    ruvo_java_nativeJNI.delete_JobcodeCategory(c);
    ruvo_java_nativeJNI.delete_JobcodeCategory(0);
    assertEquals(before, Sim.liveCount("Job_code_category"));
  }

  @Test
  void defaultCategoryIsEmpty() {
    long c = ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_0();
    assertEquals(0, ruvo_java_nativeJNI.JobcodeCategory_getId(c, null));
    assertEquals("", ruvo_java_nativeJNI.JobcodeCategory_getTitle(c, null));
    assertArrayEquals(new int[0], ruvo_java_nativeJNI.JobcodeCategory_getCodes(c, null));
    ruvo_java_nativeJNI.delete_JobcodeCategory(c);
  }

  @Test
  void identifiersAreCutToUnsignedThirtyTwoBits() {
    long[][] cases = {{-1, 4294967295L}, {4294967296L, 0}, {4294967295L, 4294967295L}, {2147483648L, 2147483648L},
        {Long.MAX_VALUE, 4294967295L}, {7, 7}};
    for (long[] c : cases) {
      long category = ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(c[0], "t", new int[0]);
      assertEquals(Long.toString(c[1]) + "|t|", Sim.lastArgument("Job_code_category::Job_code_category"));
      assertEquals(c[1], ruvo_java_nativeJNI.JobcodeCategory_getId(category, null));
      ruvo_java_nativeJNI.JobcodeCategory_setId(category, null, c[0]);
      assertEquals(Long.toString(c[1]), Sim.lastArgument("Job_code_category::set_id"));
      assertEquals(c[1], ruvo_java_nativeJNI.JobcodeCategory_getId(category, null));
      ruvo_java_nativeJNI.delete_JobcodeCategory(category);
    }
  }

  @Test
  void codesCrossBitForBitKeepingOrderAndDuplicates() {
    long c = ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_0();
    int[][] lists = {{5, 3, 5}, {-1, Integer.MIN_VALUE, 0, Integer.MAX_VALUE}, {}, range(50, 54)};
    String[] seen = {"5,3,5", "4294967295,2147483648,0,2147483647", "", "50,51,52,53,54"};
    for (int i = 0; i < lists.length; i++) {
      int[] given = lists[i].clone();
      ruvo_java_nativeJNI.JobcodeCategory_setCodes(c, null, given);
      assertEquals(seen[i], Sim.lastArgument("Job_code_category::set_codes"));
      assertArrayEquals(lists[i], given);
      assertArrayEquals(lists[i], ruvo_java_nativeJNI.JobcodeCategory_getCodes(c, null));
    }
    ruvo_java_nativeJNI.delete_JobcodeCategory(c);
  }

  @Test
  void codeArraysAreCopiesBothWays() {
    int[] given = {1, 2, 3};
    long c = ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(2, "Professionals", given);
    given[0] = 99;
    int[] first = ruvo_java_nativeJNI.JobcodeCategory_getCodes(c, null);
    assertArrayEquals(new int[] {1, 2, 3}, first);
    first[1] = 77;
    int[] second = ruvo_java_nativeJNI.JobcodeCategory_getCodes(c, null);
    assertNotSame(first, second);
    assertArrayEquals(new int[] {1, 2, 3}, second);
    ruvo_java_nativeJNI.delete_JobcodeCategory(c);
  }

  @Test
  void titlesPassAsModifiedUtf8AndStopAtACoreZeroByte() {
    long c = ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(1, "", new int[] {1});
    assertEquals("", ruvo_java_nativeJNI.JobcodeCategory_getTitle(c, null));
    String title = "M\u00E9tiers\u0000\uD83D\uDE00";
    ruvo_java_nativeJNI.JobcodeCategory_setTitle(c, null, title);
    assertEquals(title, ruvo_java_nativeJNI.JobcodeCategory_getTitle(c, null));
    SimFiles.setRawCategoryTitle(c, new byte[] {'a', 'b', 0, 'c'});
    assertEquals("ab", ruvo_java_nativeJNI.JobcodeCategory_getTitle(c, null));
    ruvo_java_nativeJNI.delete_JobcodeCategory(c);
  }

  @Test
  void nullArgumentsAreRefusedBeforeTheCore() {
    long before = Sim.liveCount("Job_code_category");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(1, null, new int[] {1}));
    // The title is checked first: a null array is never reached.
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(1, null, null));
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(1, "t", null));
    assertEquals(0, Sim.callCount("Job_code_category::Job_code_category"));
    assertEquals(before, Sim.liveCount("Job_code_category"));

    long c = ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(3, "keep", new int[] {4});
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.JobcodeCategory_setTitle(c, null, null));
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.JobcodeCategory_setCodes(c, null, null));
    assertEquals(0, Sim.callCount("Job_code_category::set_title"));
    assertEquals(0, Sim.callCount("Job_code_category::set_codes"));
    assertEquals("keep", ruvo_java_nativeJNI.JobcodeCategory_getTitle(c, null));
    assertArrayEquals(new int[] {4}, ruvo_java_nativeJNI.JobcodeCategory_getCodes(c, null));
    Expect.nullPointer("velkor::ruvo::Job_code_category receiver is null",
        () -> ruvo_java_nativeJNI.JobcodeCategory_getCodes(0, null));
    ruvo_java_nativeJNI.delete_JobcodeCategory(c);
  }

  @Test
  void coreFailuresGiveTheNullValueAndLeakNothing() {
    long before = Sim.liveCount("Job_code_category");
    Expect.coreFault("Job_code_category::Job_code_category", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(1, "t", new int[] {1}));
    Expect.allocationFailure("Job_code_category::Job_code_category",
        () -> ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_0());
    assertEquals(before, Sim.liveCount("Job_code_category"));
    long c = ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(1, "t", new int[] {1});
    String[] operations = {"get_id", "set_id", "get_title", "set_title", "get_codes", "set_codes"};
    Runnable[] calls = {
        () -> ruvo_java_nativeJNI.JobcodeCategory_getId(c, null),
        () -> ruvo_java_nativeJNI.JobcodeCategory_setId(c, null, 5),
        () -> ruvo_java_nativeJNI.JobcodeCategory_getTitle(c, null),
        () -> ruvo_java_nativeJNI.JobcodeCategory_setTitle(c, null, "u"),
        () -> ruvo_java_nativeJNI.JobcodeCategory_getCodes(c, null),
        () -> ruvo_java_nativeJNI.JobcodeCategory_setCodes(c, null, new int[] {2})};
    for (int i = 0; i < calls.length; i++) {
      Expect.coreFault("Job_code_category::" + operations[i], "Database_exception", velkor.ruvo.api.DatabaseException.class, calls[i]::run);
    }
    assertEquals(1, ruvo_java_nativeJNI.JobcodeCategory_getId(c, null));
    assertEquals("t", ruvo_java_nativeJNI.JobcodeCategory_getTitle(c, null));
    assertArrayEquals(new int[] {1}, ruvo_java_nativeJNI.JobcodeCategory_getCodes(c, null));
    ruvo_java_nativeJNI.delete_JobcodeCategory(c);
  }

  @Test
  void javaCategoryValueKeepsItsOwnCopyOfTheCodes() {
    int[] codes = {1, 2};
    JobcodeCategory category = new JobcodeCategory(4294967295L, "Crafts", codes);
    codes[0] = 9;
    assertEquals(4294967295L, category.getId());
    assertEquals("Crafts", category.getTitle());
    category.getCodes()[1] = 9;
    assertArrayEquals(new int[] {1, 2}, category.getCodes());
    JobcodeCategory empty = new JobcodeCategory();
    assertEquals(0, empty.getId());
    assertEquals("", empty.getTitle());
    assertArrayEquals(new int[0], empty.getCodes());
    category.delete();
    empty.delete();
  }
}
