package velkor.ruvo.tests.lookup;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.List;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLookup;
import velkor.ruvo.testing.SimTerminal;

/** The database proxy's natives that read or build Java objects, and the date-time settings' time zone. */
final class DatabaseCalls {
  private DatabaseCalls() {
  }

  /** A native message with every part set. */
  private static long nativeMessage(String id, int type, String text, String file, String start, String end) {
    long m = ruvo_java_nativeJNI.new_DynamicMessage__SWIG_1(id, type);
    ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_0(m, null, text);
    ruvo_java_nativeJNI.DynamicMessage_setFilename(m, null, file);
    long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_1(start, end);
    ruvo_java_nativeJNI.DynamicMessage_setTimeRange(m, null, range, null);
    ruvo_java_nativeJNI.delete_TimeRange(range);
    return m;
  }

  /** A DynamicMessage of the Java side over a native message with every part set. */
  private static Object message(String id, int type, String text, String file, String start, String end) {
    return Api.wrap("DynamicMessage", nativeMessage(id, type, text, file, start, end));
  }

  private static List<Object> messages() {
    return List.of(message("0048", 1, "Hello", "", "20130807T160000", "20130807T170000"),
        message("7", 2, "", "m.jpg", "a", "b"));
  }

  /** Two DynamicMessage objects of the Java side. */
  static Scenario addMessages() {
    Scenario.State s = new Scenario.State();
    return new Scenario("DatabaseProxy_addDynamicMessages", "Database_proxy::add_dynamic_messages", true)
        .arrange(() -> {
          s.device = Device.vexa();
          s.a = ruvo_java_nativeJNI.Terminal_createDatabaseProxy(s.device.terminal, null, 0);
          s.objects.addAll(messages());
        })
        .call(() -> {
          ruvo_java_nativeJNI.DatabaseProxy_addDynamicMessages(s.a, null, Api.listOf(s.objects));
          return null;
        })
        .check(result -> assertEquals("2:[0048|1|Hello||20130807T160000|20130807T170000][7|2||m.jpg|a|b]",
            Sim.lastArgument("Database_proxy::add_dynamic_messages")))
        .close(() -> {
          Api.deleteAll(s.objects);
          ruvo_java_nativeJNI.delete_DatabaseProxy(s.a);
          s.device.close();
        });
  }

  /** The messages of two users, stored without reading any Java object. */
  static Scenario retrieveMessages() {
    Scenario.State s = new Scenario.State();
    return new Scenario("DatabaseProxy_retrieveDynamicMessages", "Database_proxy::retrieve_dynamic_messages", false)
        .arrange(() -> {
          s.device = Device.vexa();
          s.a = ruvo_java_nativeJNI.Terminal_createDatabaseProxy(s.device.terminal, null, 0);
          long[] made = {nativeMessage("0048", 1, "Hello", "", "20130807T160000", "20130807T170000"),
              nativeMessage("7", 2, "", "m.jpg", "a", "b")};
          SimLookup.addDynamicMessages(s.a, made);
          for (long m : made) {
            ruvo_java_nativeJNI.delete_DynamicMessage(m);
          }
        })
        .call(() -> ruvo_java_nativeJNI.DatabaseProxy_retrieveDynamicMessages(s.a, null, new String[] {"0048", "7"}))
        .check(result -> {
          List<?> list = (List<?>) result;
          assertEquals(2, list.size());
          assertEquals("m.jpg", Api.call(list.get(1), "getFilename"));
        })
        .release(result -> Api.deleteAll((List<?>) result))
        .close(() -> {
          ruvo_java_nativeJNI.delete_DatabaseProxy(s.a);
          s.device.close();
        });
  }

  static Scenario usersStatus(int family) {
    Scenario.State s = new Scenario.State();
    return new Scenario("DatabaseProxy_getUsersDetailedStatus", "Database_proxy::get_users_detailed_status", false)
        .label(family == SimTerminal.TOLM ? "of an older terminal" : "of a newer terminal")
        .arrange(() -> {
          s.device = Device.connected(family);
          s.a = ruvo_java_nativeJNI.Terminal_createDatabaseProxy(s.device.terminal, null, 0);
        })
        .call(() -> ruvo_java_nativeJNI.DatabaseProxy_getUsersDetailedStatus(s.a, null))
        .check(result -> assertEquals(family == SimTerminal.TOLM ? "velkor.ruvo.api.TolmUsersDetailedStatus"
            : "velkor.ruvo.api.VexaUsersDetailedStatus", result.getClass().getName()))
        .release(Api::delete)
        .close(() -> {
          ruvo_java_nativeJNI.delete_DatabaseProxy(s.a);
          s.device.close();
        });
  }

  /** Date-time settings holding a predefined or a custom time zone. */
  static Scenario timeZone(boolean predefined) {
    Scenario.State s = new Scenario.State();
    return new Scenario("DateTimeSettings_getTimeZone", "Date_time_settings::get_time_zone", false)
        .label(predefined ? "of a predefined zone" : "of a custom zone")
        .arrange(() -> {
          s.a = ruvo_java_nativeJNI.new_DateTimeSettings();
          long zone = predefined ? ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings()
              : ruvo_java_nativeJNI.new_CustomTimeZoneSettings();
          long base = predefined ? ruvo_java_nativeJNI.PredefinedTimeZoneSettings_SWIGSmartPtrUpcast(zone)
              : ruvo_java_nativeJNI.CustomTimeZoneSettings_SWIGSmartPtrUpcast(zone);
          ruvo_java_nativeJNI.DateTimeSettings_setTimeZone(s.a, null, base, null);
          ruvo_java_nativeJNI.delete_TimeZoneSettings(base);
          if (predefined) {
            ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(zone);
          } else {
            ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(zone);
          }
        })
        .call(() -> ruvo_java_nativeJNI.DateTimeSettings_getTimeZone(s.a, null))
        .check(result -> assertEquals(predefined ? "velkor.ruvo.api.PredefinedTimeZoneSettings"
            : "velkor.ruvo.api.CustomTimeZoneSettings", result.getClass().getName()))
        .release(Api::delete)
        .close(() -> ruvo_java_nativeJNI.delete_DateTimeSettings(s.a));
  }
}
