package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;

import java.util.List;
import java.util.function.Supplier;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.PlainJobcodeCategory;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;
import velkor.ruvo.testing.SimStress;

/**
 * Lists whose elements own native objects: should adding an element to the list fail, as it does
 * when the virtual machine runs out of memory, every element made so far is freed, those in the
 * list and the one not yet added alike, and no list comes back.
 */
class ListsOfNativeObjectsTest extends ConnectedTerminal {
  private static final int ELEMENTS = 3;

  /** One list native, called on what was made ready for it, and the class each element owns one of. */
  private static final class Case {
    final String nativeName;
    final String coreClass;
    final Supplier<List<?>> call;
    final Runnable close;

    Case(String nativeName, String coreClass, Supplier<List<?>> call, Runnable close) {
      this.nativeName = nativeName;
      this.coreClass = coreClass;
      this.call = call;
      this.close = close;
    }
  }

  /** Every case with ELEMENTS elements to list. */
  @SuppressWarnings({"unchecked", "rawtypes"})
  private List<Case> cases() {
    List categories = List.of(new PlainJobcodeCategory(1, "a", 1), new PlainJobcodeCategory(2, "b"),
        new PlainJobcodeCategory(3, "c", 3, 4));
    ruvo_java_nativeJNI.Terminal_addJobcodeCategories(terminal, null, categories);
    for (int i = 0; i < ELEMENTS; i++) {
      SimServices.addFile(device, FileTransferTest.VIDEO, 0, ("f" + i).getBytes(), new byte[] {1}, true, true);
    }
    long proxy = ruvo_java_nativeJNI.Terminal_createConfigProxy(terminal, null);
    long profile = ruvo_java_nativeJNI.new_DesfireProfile();
    long application = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_1(9);
    for (int i = 1; i <= ELEMENTS; i++) {
      long range = ruvo_java_nativeJNI.new_IpRange__SWIG_1("192.0.2." + i, "198.51.100." + i);
      ruvo_java_nativeJNI.ConfigProxy_addAuthorizedIpRanges(proxy, null, range, null);
      ruvo_java_nativeJNI.delete_IpRange(range);
      long app = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_1(i);
      ruvo_java_nativeJNI.DesfireProfile_addApplication(profile, null, app, null);
      ruvo_java_nativeJNI.delete_DesfireApplication(app);
      long file = ruvo_java_nativeJNI.new_DesfireFile__SWIG_1(i, 0, 14, 15, 0, 4);
      ruvo_java_nativeJNI.DesfireApplication_addFile(application, null, file, null);
      ruvo_java_nativeJNI.delete_DesfireFile(file);
    }
    Runnable none = () -> { };
    return List.of(
        new Case("Terminal_retrieveJobcodeCategories", "Job_code_category",
            () -> ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategories(terminal, null, new int[] {1, 2, 3}), none),
        new Case("Terminal_retrieveJobcodeCategoriesIndexes", "Job_code_category",
            () -> ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategoriesIndexes(terminal, null), none),
        new Case("Terminal_retrieveAvailableFiles", "Vexa_file_details",
            () -> ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, FileTransferTest.VIDEO), none),
        new Case("ConfigProxy_retrieveAuthorizedIpRanges", "Ip_range",
            () -> ruvo_java_nativeJNI.ConfigProxy_retrieveAuthorizedIpRanges(proxy, null, 1),
            () -> ruvo_java_nativeJNI.delete_ConfigProxy(proxy)),
        new Case("DesfireProfile_getApplications", "Desfire_application",
            () -> ruvo_java_nativeJNI.DesfireProfile_getApplications(profile, null),
            () -> ruvo_java_nativeJNI.delete_DesfireProfile(profile)),
        new Case("DesfireApplication_getFiles", "Desfire_file",
            () -> ruvo_java_nativeJNI.DesfireApplication_getFiles(application, null),
            () -> ruvo_java_nativeJNI.delete_DesfireApplication(application)));
  }

  private static void deleteAll(List<?> elements) {
    for (Object element : elements) {
      try {
        element.getClass().getMethod("delete").invoke(element);
      } catch (ReflectiveOperationException e) {
        throw new AssertionError(e);
      }
    }
  }

  @Test
  void aFailedAddFreesEveryElementMadeSoFar() {
    for (Case c : cases()) {
      long live = Sim.liveCount(c.coreClass);
      // the adds are the only boolean calls: the one past the last fails nothing
      for (int failAt = 1; failAt <= ELEMENTS + 1; failAt++) {
        String where = c.nativeName + ", add " + failAt + " failing";
        List<?>[] result = new List<?>[1];
        Throwable thrown = SimStress.withFailingBooleanCall(failAt, () -> result[0] = c.call.get());
        if (failAt <= ELEMENTS) {
          assertEquals(OutOfMemoryError.class, thrown == null ? null : thrown.getClass(), where);
          assertEquals("no room for the call", thrown.getMessage(), where);
          assertNull(result[0], where);
        } else {
          assertNull(thrown, where);
          assertEquals(ELEMENTS, result[0].size(), where);
          assertEquals(live + ELEMENTS, Sim.liveCount(c.coreClass), where);
          deleteAll(result[0]);
        }
        assertEquals(live, Sim.liveCount(c.coreClass), where);
      }
      c.close.run();
    }
  }
}
