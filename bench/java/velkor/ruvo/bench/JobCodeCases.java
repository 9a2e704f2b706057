package velkor.ruvo.bench;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import velkor.ruvo.api.JobcodeCategory;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Floor;
import velkor.ruvo.testing.SimTerminal;

/** Lists of Java objects built by a native: a terminal's job-code categories, fetched by id. */
final class JobCodeCases {
  private static final String TITLE = "job category";
  private static final int[] CODES = {101, 102, 103};

  private JobCodeCases() {
  }

  static void addAll(CallOverhead bench, int[] counts) {
    for (int count : counts) {
      add(bench, count);
    }
  }

  /** Each category object owns a native category, freed outside the timing. */
  private static void release(Object list) {
    for (Object category : (List<?>) list) {
      ((JobcodeCategory) category).delete();
    }
  }

  /** The values of the categories of a list, which is released. */
  private static List<String> values(Object list) {
    List<String> values = new ArrayList<>();
    for (Object element : (List<?>) list) {
      JobcodeCategory c = (JobcodeCategory) element;
      values.add(c.getId() + " " + c.getTitle() + " " + Arrays.toString(c.getCodes()));
    }
    release(list);
    return values;
  }

  private static void add(CallOverhead bench, int count) {
    final long terminal = BindingCases.connectedTerminal(new byte[0][], new byte[0][]);
    final int[] ids = new int[count];
    final long[] longIds = new long[count];
    List<JobcodeCategory> categories = new ArrayList<>(count);
    for (int i = 0; i < count; i++) {
      ids[i] = i + 1;
      longIds[i] = i + 1;
      categories.add(new JobcodeCategory(i + 1, TITLE, CODES));
    }
    ruvo_java_nativeJNI.Terminal_addJobcodeCategories(terminal, null, categories);
    release(categories);
    final long held = Floor.newCategories(longIds, TITLE, CODES);
    Object expected = values(Floor.categories(held, null, ids));
    BindingCases.same("categories", values(ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, ids)),
        expected);
    BindingCases.same("categories", values(Floor.coreCategories(terminal, null, ids)), expected);
    bench.add(String.format("ArrayList: Terminal_retrieveJobcodeCategories (%,d)", count),
        () -> (Object) ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, ids),
        () -> Floor.categories(held, null, ids), () -> Floor.coreCategories(terminal, null, ids),
        JobCodeCases::release, BindingCases.GOAL, "Terminal_retrieveJobcodeCategories", count, () -> {
          ruvo_java_nativeJNI.delete_Terminal(terminal);
          Floor.deleteCategories(held);
          SimTerminal.forgetAllDevices();
        });
  }
}
