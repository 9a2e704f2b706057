package velkor.ruvo.tests.lookup;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.List;
import java.util.Map;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/** The DESFire natives that build Java applications, files and access-key maps. */
final class Desfire {
  private Desfire() {
  }

  /** An application with two files (one with data) and two access keys. */
  static long fullApplication(long id) {
    long application = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_2(id, 15, 2, 1);
    long withData = ruvo_java_nativeJNI.new_DesfireFile__SWIG_2(1, 2, 1, 2, 3, 0, new byte[] {1, 2});
    long plain = ruvo_java_nativeJNI.new_DesfireFile__SWIG_1(2, 0, 14, 15, 0, 4);
    ruvo_java_nativeJNI.DesfireApplication_addFile(application, null, withData, null);
    ruvo_java_nativeJNI.DesfireApplication_addFile(application, null, plain, null);
    ruvo_java_nativeJNI.DesfireApplication_addAccessKey(application, null, 3, 33);
    ruvo_java_nativeJNI.DesfireApplication_addAccessKey(application, null, 1, 4294967295L);
    ruvo_java_nativeJNI.delete_DesfireFile(withData);
    ruvo_java_nativeJNI.delete_DesfireFile(plain);
    return application;
  }

  /** A profile of a full application and an empty one. */
  static Scenario applications() {
    return new Scenario("DesfireProfile_getApplications", "Desfire_profile::get_applications", false) {
      long profile;

      @Override
      void arrange() {
        profile = ruvo_java_nativeJNI.new_DesfireProfile();
        long full = fullApplication(7);
        long empty = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_1(8);
        ruvo_java_nativeJNI.DesfireProfile_addApplication(profile, null, full, null);
        ruvo_java_nativeJNI.DesfireProfile_addApplication(profile, null, empty, null);
        ruvo_java_nativeJNI.delete_DesfireApplication(full);
        ruvo_java_nativeJNI.delete_DesfireApplication(empty);
      }

      @Override
      Object call() {
        return ruvo_java_nativeJNI.DesfireProfile_getApplications(profile, null);
      }

      @Override
      void checkResult(Object result) {
        List<?> applications = (List<?>) result;
        assertEquals(2, applications.size());
        assertEquals(7L, Api.call(applications.get(0), "getApplicationId"));
        assertEquals(8L, Api.call(applications.get(1), "getApplicationId"));
        long first = (Long) Api.call(applications.get(0), "getCPtr", applications.get(0));
        List<?> files = ruvo_java_nativeJNI.DesfireApplication_getFiles(first, null);
        assertEquals(2, files.size());
        Api.deleteAll(files);
        Map<?, ?> keys = ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(first, null);
        assertEquals(2, keys.size());
      }

      @Override
      void release(Object result) {
        Api.deleteAll((List<?>) result);
      }

      @Override
      void close() {
        ruvo_java_nativeJNI.delete_DesfireProfile(profile);
      }
    };
  }

  /**
   * A native whose result holds a file whose data the core fails to read: it raises the core's
   * exception once every look-up it makes has succeeded, and hands back nothing.
   */
  abstract static class UnreadableFile extends Scenario {
    UnreadableFile(String nativeName, String coreCall) {
      super(nativeName, coreCall, false);
    }

    /** The native's call, once the fault is armed. */
    abstract Object read();

    @Override
    Object call() {
      Sim.armFault("Desfire_file::get_data", "Security_exception", "unreadable", "card", 9);
      return read();
    }

    @Override
    String raisesWhenComplete() {
      return "velkor.ruvo.api.SecurityException";
    }

    @Override
    void checkResult(Object result) {
    }

    @Override
    void release(Object result) {
    }

    @Override
    public String toString() {
      return nativeName + " with a file the core cannot read";
    }
  }

  /**
   * A profile of an application without files and one with files, whose first file's data the
   * core fails to read: the first application is built and dropped when the second fails.
   */
  static Scenario applicationsWithFailingRead() {
    return new UnreadableFile("DesfireProfile_getApplications", "Desfire_profile::get_applications") {
      long profile;

      @Override
      void arrange() {
        profile = ruvo_java_nativeJNI.new_DesfireProfile();
        long empty = ruvo_java_nativeJNI.new_DesfireApplication__SWIG_1(5);
        long full = fullApplication(6);
        ruvo_java_nativeJNI.DesfireProfile_addApplication(profile, null, empty, null);
        ruvo_java_nativeJNI.DesfireProfile_addApplication(profile, null, full, null);
        ruvo_java_nativeJNI.delete_DesfireApplication(full);
        ruvo_java_nativeJNI.delete_DesfireApplication(empty);
      }

      @Override
      Object read() {
        return ruvo_java_nativeJNI.DesfireProfile_getApplications(profile, null);
      }

      @Override
      void close() {
        ruvo_java_nativeJNI.delete_DesfireProfile(profile);
      }
    };
  }

  /** An application whose first file's data the core fails to read. */
  static Scenario filesWithFailingRead() {
    return new UnreadableFile("DesfireApplication_getFiles", "Desfire_application::get_files") {
      long application;

      @Override
      void arrange() {
        application = fullApplication(9);
      }

      @Override
      Object read() {
        return ruvo_java_nativeJNI.DesfireApplication_getFiles(application, null);
      }

      @Override
      void close() {
        ruvo_java_nativeJNI.delete_DesfireApplication(application);
      }
    };
  }

  /** An application's two files. */
  static Scenario files() {
    return new Scenario("DesfireApplication_getFiles", "Desfire_application::get_files", false) {
      long application;

      @Override
      void arrange() {
        application = fullApplication(9);
      }

      @Override
      Object call() {
        return ruvo_java_nativeJNI.DesfireApplication_getFiles(application, null);
      }

      @Override
      void checkResult(Object result) {
        List<?> files = (List<?>) result;
        assertEquals(2, files.size());
        assertEquals(1L, Api.call(files.get(0), "getIdentifier"));
        assertEquals(2L, Api.call(files.get(1), "getIdentifier"));
      }

      @Override
      void release(Object result) {
        Api.deleteAll((List<?>) result);
      }

      @Override
      void close() {
        ruvo_java_nativeJNI.delete_DesfireApplication(application);
      }
    };
  }

  /** An application's two access keys. */
  static Scenario accessKeys() {
    return new Scenario("DesfireApplication_getAccessKeys", "Desfire_application::get_access_keys", false) {
      long application;

      @Override
      void arrange() {
        application = fullApplication(10);
      }

      @Override
      Object call() {
        return ruvo_java_nativeJNI.DesfireApplication_getAccessKeys(application, null);
      }

      @Override
      void checkResult(Object result) {
        Map<?, ?> keys = (Map<?, ?>) result;
        assertEquals(Map.of(Api.constant("ContactlessDesfireAppKeyNumber", 1), 4294967295L,
            Api.constant("ContactlessDesfireAppKeyNumber", 3), 33L), keys);
      }

      @Override
      void release(Object result) {
      }

      @Override
      void close() {
        ruvo_java_nativeJNI.delete_DesfireApplication(application);
      }
    };
  }
}
