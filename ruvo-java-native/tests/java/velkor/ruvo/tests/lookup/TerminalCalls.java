package velkor.ruvo.tests.lookup;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.nio.charset.StandardCharsets;
import java.util.List;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.PlainJobcodeCategory;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** The terminal's natives that read or build Java objects: job-code categories, files, factory reset. */
final class TerminalCalls {
  private static final int VIDEO = 2;

  private TerminalCalls() {
  }

  /** A device that holds categories 1 and 2. */
  private static Device withCategories() {
    Device device = Device.vexa();
    ruvo_java_nativeJNI.Terminal_addJobcodeCategories(device.terminal, null,
        Api.listOf(List.of(new PlainJobcodeCategory(1, "Officials", 11, 12), new PlainJobcodeCategory(2, "Workers"))));
    return device;
  }

  private static void checkCategories(Object result) {
    List<?> categories = (List<?>) result;
    assertEquals(2, categories.size());
    assertEquals(1L, Api.call(categories.get(0), "getId"));
    assertEquals("Workers", Api.call(categories.get(1), "getTitle"));
  }

  static Scenario categoryIndexes() {
    Scenario.State s = new Scenario.State();
    return new Scenario("Terminal_retrieveJobcodeCategoriesIndexes", "Terminal::retrieve_job_code_categories_indexes",
        false)
        .arrange(() -> s.device = withCategories())
        .call(() -> ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategoriesIndexes(s.device.terminal, null))
        .check(TerminalCalls::checkCategories)
        .release(result -> Api.deleteAll((List<?>) result))
        .close(() -> s.device.close());
  }

  static Scenario categories() {
    Scenario.State s = new Scenario.State();
    return new Scenario("Terminal_retrieveJobcodeCategories", "Terminal::retrieve_job_code_categories", false)
        .arrange(() -> s.device = withCategories())
        .call(() -> ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(s.device.terminal, null, new int[] {1, 2}))
        .check(TerminalCalls::checkCategories)
        .release(result -> Api.deleteAll((List<?>) result))
        .close(() -> s.device.close());
  }

  /** Two JobcodeCategory objects of the Java side. */
  static Scenario addCategories() {
    Scenario.State s = new Scenario.State();
    return new Scenario("Terminal_addJobcodeCategories", "Terminal::add_job_code_categories", true)
        .arrange(() -> {
          s.device = Device.vexa();
          s.objects.add(Api.wrap("JobcodeCategory",
              ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(3, "Drivers", new int[] {7})));
          s.objects.add(Api.wrap("JobcodeCategory",
              ruvo_java_nativeJNI.new_JobcodeCategory__SWIG_1(4, "Guards", new int[] {8, 9})));
        })
        .call(() -> {
          ruvo_java_nativeJNI.Terminal_addJobcodeCategories(s.device.terminal, null, Api.listOf(s.objects));
          return null;
        })
        .check(result -> assertEquals("3|Drivers|7;4|Guards|8,9", SimServices.jobCodes(s.device.id)))
        .close(() -> {
          Api.deleteAll(s.objects);
          s.device.close();
        });
  }

  /** A device holding two video files. */
  private static Device withFiles() {
    Device device = Device.vexa();
    for (String name : new String[] {"a.mp4", "b.mp4"}) {
      SimServices.addFile(device.id, VIDEO, 0, name.getBytes(StandardCharsets.US_ASCII), new byte[] {1, 2}, true,
          true);
    }
    return device;
  }

  static Scenario downloadFile() {
    Scenario.State s = new Scenario.State();
    return new Scenario("Terminal_downloadFile", "Terminal::download_file", false)
        .arrange(() -> {
          s.device = withFiles();
          s.a = ruvo_java_nativeJNI.new_FileDetails__SWIG_1("b.mp4", VIDEO);
        })
        .call(() -> ruvo_java_nativeJNI.Terminal_downloadFile(s.device.terminal, null, s.a, null))
        .check(result -> assertEquals("velkor.ruvo.api.VexaFileDetails", result.getClass().getName()))
        .release(Api::delete)
        .close(() -> {
          ruvo_java_nativeJNI.delete_FileDetails(s.a);
          s.device.close();
        });
  }

  static Scenario availableFiles() {
    Scenario.State s = new Scenario.State();
    return new Scenario("Terminal_retrieveAvailableFiles", "Terminal::retrieve_available_files", false)
        .arrange(() -> s.device = withFiles())
        .call(() -> ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(s.device.terminal, null, VIDEO))
        .check(result -> assertEquals(2, ((List<?>) result).size()))
        .release(result -> Api.deleteAll((List<?>) result))
        .close(() -> s.device.close());
  }

  /** Two FactoryResetSettings constants. */
  static Scenario factoryReset() {
    Scenario.State s = new Scenario.State();
    return new Scenario("Terminal_factoryReset", "Terminal::factory_reset", true)
        .arrange(() -> s.device = Device.vexa())
        .call(() -> {
          ruvo_java_nativeJNI.Terminal_factoryReset(s.device.terminal, null,
              Api.listOf(List.of(Api.constant("FactoryResetSettings", 2), Api.constant("FactoryResetSettings", 4))));
          return null;
        })
        .check(result -> assertEquals(1, Sim.callCount("Terminal::factory_reset")))
        .close(() -> s.device.close());
  }
}
