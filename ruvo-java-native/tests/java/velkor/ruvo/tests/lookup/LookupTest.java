package velkor.ruvo.tests.lookup;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Assertions.fail;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import java.util.stream.Collectors;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.TestFactory;
import velkor.ruvo.testing.Sim;

/**
 * Every look-up by name of the natives that read or build Java objects, against a Java side that
 * lacks the member looked up. Each such Java side (a variant) is its own jar and runs in its own
 * virtual machine, named by the property "ruvo.lookup.variant"; the rows of that variant run
 * there. Without the property the complete Java side runs every row's call, which must then
 * succeed, so each row is known to reach its look-up.
 */
class LookupTest {
  private static final String COMPLETE = "complete";
  private static final String VARIANT = System.getProperty("ruvo.lookup.variant", COMPLETE);

  @TestFactory
  List<DynamicTest> lookUps() throws IOException {
    List<DynamicTest> tests = new ArrayList<>();
    Map<String, List<String>> variants = variants();
    if (VARIANT.equals(COMPLETE)) {
      tests.add(DynamicTest.dynamicTest("every variant has rows and every row a variant", () -> {
        Set<String> used = Rows.all().stream().map(Row::variant).collect(Collectors.toCollection(TreeSet::new));
        assertEquals(new TreeSet<>(variants.keySet()), used);
      }));
      tests.add(DynamicTest.dynamicTest("the complete Java side has every member a variant lacks", () -> {
        for (List<String> lacking : variants.values()) {
          for (String member : lacking) {
            assertTrue(has(member), member);
          }
        }
      }));
      for (Row row : Rows.all()) {
        tests.add(DynamicTest.dynamicTest("without " + row.variant() + ", complete: " + row.scenario().get(),
            () -> runComplete(row.scenario().get())));
      }
      return tests;
    }
    List<String> lacking = variants.get(VARIANT);
    if (lacking == null) {
      fail("no variant " + VARIANT);
    }
    tests.add(DynamicTest.dynamicTest("the Java side lacks " + lacking, () -> {
      for (String member : lacking) {
        assertFalse(has(member), member);
      }
    }));
    for (Row row : Rows.all()) {
      if (row.variant().equals(VARIANT)) {
        tests.add(DynamicTest.dynamicTest(row.name(), () -> runVariant(row)));
      }
    }
    return tests;
  }

  /** With the complete Java side the call succeeds, makes its core call once and leaves nothing behind. */
  private static void runComplete(Scenario s) {
    Sim.reset();
    s.arrange();
    try {
      Map<String, Long> before = Live.counts();
      long calls = Sim.callCount(s.coreCall);
      if (s.raisesWhenComplete() == null) {
        Object result = s.call();
        s.checkResult(result);
        s.release(result);
      } else {
        Throwable t = assertThrows(Throwable.class, s::call);
        assertEquals(s.raisesWhenComplete(), t.getClass().getName(), () -> "raised " + t);
      }
      assertEquals(calls + 1, Sim.callCount(s.coreCall), s.coreCall);
      if (!s.readsJava) {
        // A native that reads Java objects hands the core values it keeps.
        assertEquals(Map.of(), Live.changes(before, Live.counts()), "live core objects");
      }
    } finally {
      s.close();
    }
  }

  private static void runVariant(Row row) {
    Scenario s = row.scenario().get();
    Sim.reset();
    s.arrange();
    try {
      Map<String, Long> before = Live.counts();
      long calls = Sim.callCount(s.coreCall);
      if (row.exception() == null) {
        Object result = s.call();
        s.checkResult(result);
        s.release(result);
      } else {
        row.check(assertThrows(Throwable.class, s::call));
      }
      // A native that reads Java objects reaches the core only with all of them read; one that
      // builds Java objects looks its members up after its core call.
      long expectedCalls = row.exception() != null && (s.readsJava || row.beforeCoreCall()) ? 0 : 1;
      assertEquals(calls + expectedCalls, Sim.callCount(s.coreCall), s.coreCall);
      Map<String, Long> after = Live.counts();
      if (row.unfreed() != null) {
        before.remove(row.unfreed());
        after.remove(row.unfreed());
      }
      assertEquals(Map.of(), Live.changes(before, after), "live core objects");
    } finally {
      s.close();
    }
  }

  /** Whether this Java side has a class ("DesfireFile") or member ("DesfireFile.delete()V"). */
  private static boolean has(String member) {
    int dot = member.indexOf('.');
    if (dot < 0) {
      return Api.hasClass(member);
    }
    int paren = member.indexOf('(');
    return Api.hasMember(member.substring(0, dot), member.substring(dot + 1, paren), member.substring(paren));
  }

  /** The variants file: each variant's name and what its Java side lacks. */
  private static Map<String, List<String>> variants() throws IOException {
    String file = System.getProperty("ruvo.lookup.variants");
    if (file == null) {
      fail("no variants file given (ruvo.lookup.variants)");
    }
    Map<String, List<String>> variants = new LinkedHashMap<>();
    for (String line : Files.readAllLines(Path.of(file))) {
      int comment = line.indexOf('#');
      String text = (comment >= 0 ? line.substring(0, comment) : line).trim();
      if (!text.isEmpty()) {
        String[] words = text.split("\\s+");
        variants.put(words[0], List.of(words).subList(1, words.length));
      }
    }
    return variants;
  }
}
