package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.ArgumentNullException;
import velkor.ruvo.api.CustomTimeZoneSettings;
import velkor.ruvo.api.DistantSessionException;
import velkor.ruvo.api.PredefinedTimeZoneSettings;
import velkor.ruvo.api.TimeZoneSettings;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;
import velkor.ruvo.testing.Expect;

/** Date-time settings: the clock text, the display formats and the time zone of either kind. */
class DateTimeSettingsTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static long zones() {
    return Sim.liveCount("Time_zone_settings");
  }

  @Test
  void textAndFormatsAreHeldAsGiven() {
    long before = Sim.liveCount("Date_time_settings");
    long settings = ruvo_java_nativeJNI.new_DateTimeSettings();
    assertEquals("", ruvo_java_nativeJNI.DateTimeSettings_getDateTime(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.DateTimeSettings_getDateDisplayFormat(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.DateTimeSettings_getTimeDisplayFormat(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.DateTimeSettings_getHourDisplayFormat(settings, null));

    ruvo_java_nativeJNI.DateTimeSettings_setDateTime(settings, null, "20160212T145623");
    assertEquals("20160212T145623", Sim.lastArgument("Date_time_settings::set_date_time"));
    Fields.text(settings, ruvo_java_nativeJNI::DateTimeSettings_getDateTime,
        ruvo_java_nativeJNI::DateTimeSettings_setDateTime, "Date_time_settings::set_date_time");
    ruvo_java_nativeJNI.DateTimeSettings_setDateTime(settings, null, "f\u00E9vrier");
    assertEquals("f\u00E9vrier", ruvo_java_nativeJNI.DateTimeSettings_getDateTime(settings, null));
    SimConfiguration.setRawText("Date_time_settings.date_time", settings, new byte[] {'2', '0', 0, '1'});
    assertEquals("20", ruvo_java_nativeJNI.DateTimeSettings_getDateTime(settings, null));

    Fields.value(settings, ruvo_java_nativeJNI::DateTimeSettings_getDateDisplayFormat,
        ruvo_java_nativeJNI::DateTimeSettings_setDateDisplayFormat, "Date_time_settings::set_date_display_format");
    Fields.value(settings, ruvo_java_nativeJNI::DateTimeSettings_getTimeDisplayFormat,
        ruvo_java_nativeJNI::DateTimeSettings_setTimeDisplayFormat, "Date_time_settings::set_time_display_format");
    Fields.value(settings, ruvo_java_nativeJNI::DateTimeSettings_getHourDisplayFormat,
        ruvo_java_nativeJNI::DateTimeSettings_setHourDisplayFormat, "Date_time_settings::set_hour_display_format");

    // The three formats are distinct fields.
    ruvo_java_nativeJNI.DateTimeSettings_setDateDisplayFormat(settings, null, 3);
    ruvo_java_nativeJNI.DateTimeSettings_setTimeDisplayFormat(settings, null, 2);
    ruvo_java_nativeJNI.DateTimeSettings_setHourDisplayFormat(settings, null, 1);
    assertEquals(3, ruvo_java_nativeJNI.DateTimeSettings_getDateDisplayFormat(settings, null));
    assertEquals(2, ruvo_java_nativeJNI.DateTimeSettings_getTimeDisplayFormat(settings, null));
    assertEquals(1, ruvo_java_nativeJNI.DateTimeSettings_getHourDisplayFormat(settings, null));
    Expect.nullPointer("velkor::ruvo::Date_time_settings receiver is null",
        () -> ruvo_java_nativeJNI.DateTimeSettings_getDateTime(0, null));
    Expect.nullPointer("velkor::ruvo::Date_time_settings receiver is null",
        () -> ruvo_java_nativeJNI.DateTimeSettings_setTimeZone(0, null, 0, null));
    ruvo_java_nativeJNI.delete_DateTimeSettings(settings);
    ruvo_java_nativeJNI.delete_DateTimeSettings(0);
    assertEquals(before, Sim.liveCount("Date_time_settings"));
  }

  @Test
  void timeZoneComesBackAsAnObjectOfItsKindSharingTheZone() {
    long zonesBefore = zones();
    long settings = ruvo_java_nativeJNI.new_DateTimeSettings();
    long predefined = ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings();
    ruvo_java_nativeJNI.PredefinedTimeZoneSettings_setPredefinedTimeZone(predefined, null, "Africa/Casablanca");
    long base = ruvo_java_nativeJNI.PredefinedTimeZoneSettings_SWIGSmartPtrUpcast(predefined);
    ruvo_java_nativeJNI.DateTimeSettings_setTimeZone(settings, null, base, null);
    assertEquals("time zone", Sim.lastArgument("Date_time_settings::set_time_zone"));
    // The settings share the caller's zone: holder, upcast holder and the settings' own pointer.
    assertEquals(3, SimConfiguration.useCount("predefined", predefined));

    TimeZoneSettings first = ruvo_java_nativeJNI.DateTimeSettings_getTimeZone(settings, null);
    TimeZoneSettings second = ruvo_java_nativeJNI.DateTimeSettings_getTimeZone(settings, null);
    assertEquals(PredefinedTimeZoneSettings.class, first.getClass());
    assertNotSame(first, second);
    long firstHolder = PredefinedTimeZoneSettings.getCPtr((PredefinedTimeZoneSettings) first);
    assertNotEquals(firstHolder, PredefinedTimeZoneSettings.getCPtr((PredefinedTimeZoneSettings) second));
    assertEquals("Africa/Casablanca",
        ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getPredefinedTimeZone(firstHolder, first));
    // Shared, not copied: a change through the caller's handle shows through the returned one.
    ruvo_java_nativeJNI.PredefinedTimeZoneSettings_setPredefinedTimeZone(predefined, null, "Europe/Paris");
    assertEquals("Europe/Paris", ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getPredefinedTimeZone(firstHolder, first));
    assertEquals(zonesBefore + 1, zones());

    // The returned zone outlives the settings and the caller's holders.
    ruvo_java_nativeJNI.delete_DateTimeSettings(settings);
    ruvo_java_nativeJNI.delete_TimeZoneSettings(base);
    ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(predefined);
    second.delete();
    assertEquals(1, first.GetTimeZoneType());
    assertEquals("Europe/Paris", ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getPredefinedTimeZone(firstHolder, first));
    first.delete();
    assertEquals(zonesBefore, zones());
  }

  @Test
  void customZonesComeBackAsCustomObjects() {
    long zonesBefore = zones();
    long settings = ruvo_java_nativeJNI.new_DateTimeSettings();
    CustomTimeZoneSettings custom = new CustomTimeZoneSettings();
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setUtcOffsetInQuarter(CustomTimeZoneSettings.getCPtr(custom), custom, 4);
    ruvo_java_nativeJNI.DateTimeSettings_setTimeZone(settings, null, TimeZoneSettings.getCPtr(custom), custom);
    custom.delete();
    TimeZoneSettings back = ruvo_java_nativeJNI.DateTimeSettings_getTimeZone(settings, null);
    assertEquals(CustomTimeZoneSettings.class, back.getClass());
    assertEquals(2, back.GetTimeZoneType());
    assertEquals(4, ruvo_java_nativeJNI.CustomTimeZoneSettings_getUtcOffsetInQuarter(
        CustomTimeZoneSettings.getCPtr((CustomTimeZoneSettings) back), back));
    back.delete();
    ruvo_java_nativeJNI.delete_DateTimeSettings(settings);
    assertEquals(zonesBefore, zones());
  }

  @Test
  void noTimeZoneOrOneOfAnUnknownKindIsReported() {
    long zonesBefore = zones();
    long settings = ruvo_java_nativeJNI.new_DateTimeSettings();
    Exception none = assertThrows(Exception.class, () -> ruvo_java_nativeJNI.DateTimeSettings_getTimeZone(settings, null));
    assertEquals(Exception.class, none.getClass());
    assertEquals("Unknown TimeZoneSettings type", none.getMessage());

    long foreign = SimConfiguration.newForeignTimeZone();
    ruvo_java_nativeJNI.DateTimeSettings_setTimeZone(settings, null, foreign, null);
    Exception unknown =
        assertThrows(Exception.class, () -> ruvo_java_nativeJNI.DateTimeSettings_getTimeZone(settings, null));
    assertEquals(Exception.class, unknown.getClass());
    assertEquals("Unknown TimeZoneSettings type", unknown.getMessage());
    assertEquals(2, SimConfiguration.useCount("base", foreign));

    // A handle of 0 takes the time zone away.
    ruvo_java_nativeJNI.DateTimeSettings_setTimeZone(settings, null, 0, null);
    assertEquals("none", Sim.lastArgument("Date_time_settings::set_time_zone"));
    assertEquals(1, SimConfiguration.useCount("base", foreign));
    assertThrows(Exception.class, () -> ruvo_java_nativeJNI.DateTimeSettings_getTimeZone(settings, null));
    ruvo_java_nativeJNI.delete_TimeZoneSettings(foreign);
    ruvo_java_nativeJNI.delete_DateTimeSettings(settings);
    assertEquals(zonesBefore, zones());
  }

  @Test
  void settingsOfTheScenarioAreAcceptedAsValues() {
    long settings = ruvo_java_nativeJNI.new_DateTimeSettings();
    ruvo_java_nativeJNI.DateTimeSettings_setDateDisplayFormat(settings, null, 6);
    ruvo_java_nativeJNI.DateTimeSettings_setTimeDisplayFormat(settings, null, 3);
    ruvo_java_nativeJNI.DateTimeSettings_setHourDisplayFormat(settings, null, 0);
    assertEquals(6, ruvo_java_nativeJNI.DateTimeSettings_getDateDisplayFormat(settings, null));
    assertEquals(3, ruvo_java_nativeJNI.DateTimeSettings_getTimeDisplayFormat(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.DateTimeSettings_getHourDisplayFormat(settings, null));
    ruvo_java_nativeJNI.delete_DateTimeSettings(settings);
  }

  @Test
  void coreFailuresBecomeTheirJavaExceptionsAndLeakNothing() {
    long before = Sim.liveCount("Date_time_settings");
    long zonesBefore = zones();
    Expect.coreFault("Date_time_settings::Date_time_settings", "Distant_session_exception",
        DistantSessionException.class, () -> ruvo_java_nativeJNI.new_DateTimeSettings());
    Expect.allocationFailure("Date_time_settings::Date_time_settings", () -> ruvo_java_nativeJNI.new_DateTimeSettings());
    assertEquals(before, Sim.liveCount("Date_time_settings"));

    long settings = ruvo_java_nativeJNI.new_DateTimeSettings();
    ruvo_java_nativeJNI.DateTimeSettings_setDateTime(settings, null, "20240101T000000");
    long zone = ruvo_java_nativeJNI.new_CustomTimeZoneSettings();
    long base = ruvo_java_nativeJNI.CustomTimeZoneSettings_SWIGSmartPtrUpcast(zone);
    String[] operations = {"Date_time_settings::get_date_time", "Date_time_settings::set_date_time",
        "Date_time_settings::get_time_zone", "Date_time_settings::set_time_zone",
        "Date_time_settings::get_date_display_format", "Date_time_settings::set_date_display_format",
        "Date_time_settings::get_time_display_format", "Date_time_settings::set_time_display_format",
        "Date_time_settings::get_hour_display_format", "Date_time_settings::set_hour_display_format"};
    Executable[] calls = {
        () -> ruvo_java_nativeJNI.DateTimeSettings_getDateTime(settings, null),
        () -> ruvo_java_nativeJNI.DateTimeSettings_setDateTime(settings, null, "lost"),
        () -> ruvo_java_nativeJNI.DateTimeSettings_getTimeZone(settings, null),
        () -> ruvo_java_nativeJNI.DateTimeSettings_setTimeZone(settings, null, base, null),
        () -> ruvo_java_nativeJNI.DateTimeSettings_getDateDisplayFormat(settings, null),
        () -> ruvo_java_nativeJNI.DateTimeSettings_setDateDisplayFormat(settings, null, 3),
        () -> ruvo_java_nativeJNI.DateTimeSettings_getTimeDisplayFormat(settings, null),
        () -> ruvo_java_nativeJNI.DateTimeSettings_setTimeDisplayFormat(settings, null, 2),
        () -> ruvo_java_nativeJNI.DateTimeSettings_getHourDisplayFormat(settings, null),
        () -> ruvo_java_nativeJNI.DateTimeSettings_setHourDisplayFormat(settings, null, 2)};
    for (int i = 0; i < calls.length; i++) {
      Expect.coreFault(operations[i], "Distant_session_exception", DistantSessionException.class, calls[i]);
      Expect.coreFault(operations[i], "Argument_null_exception", ArgumentNullException.class, calls[i]);
    }
    assertEquals("20240101T000000", ruvo_java_nativeJNI.DateTimeSettings_getDateTime(settings, null));
    assertEquals(0, ruvo_java_nativeJNI.DateTimeSettings_getDateDisplayFormat(settings, null));
    // The failed set kept no share of the zone: its two holders are all its owners.
    assertEquals(2, SimConfiguration.useCount("custom", zone));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.DateTimeSettings_setDateTime(settings, null, null));
    assertEquals("20240101T000000", ruvo_java_nativeJNI.DateTimeSettings_getDateTime(settings, null));
    ruvo_java_nativeJNI.delete_TimeZoneSettings(base);
    ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(zone);
    ruvo_java_nativeJNI.delete_DateTimeSettings(settings);
    assertEquals(before, Sim.liveCount("Date_time_settings"));
    assertEquals(zonesBefore, zones());
  }
}
