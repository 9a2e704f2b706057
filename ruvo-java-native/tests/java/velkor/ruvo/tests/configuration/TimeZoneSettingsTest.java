package velkor.ruvo.tests.configuration;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.CustomTimeZoneSettings;
import velkor.ruvo.api.FileNotFoundException;
import velkor.ruvo.api.OperationNotSupportedException;
import velkor.ruvo.api.PredefinedTimeZoneSettings;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.TimeZoneSettings;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;
import velkor.ruvo.testing.Expect;

/** Predefined and custom time zones, their holders and the upcasts to the base class. */
class TimeZoneSettingsTest {
  private static final int PREDEFINED = 1;
  private static final int CUSTOM = 2;

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  /** Live time zones: all, predefined, custom. */
  private static long[] live() {
    return new long[] {Sim.liveCount("Time_zone_settings"), Sim.liveCount("Predefined_time_zone_settings"),
        Sim.liveCount("Custom_time_zone_settings")};
  }

  @Test
  void eachKindAnswersItsTypeThroughItsBaseHolder() {
    long[] before = live();
    long predefined = ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings();
    long custom = ruvo_java_nativeJNI.new_CustomTimeZoneSettings();
    long predefinedBase = ruvo_java_nativeJNI.PredefinedTimeZoneSettings_SWIGSmartPtrUpcast(predefined);
    long customBase = ruvo_java_nativeJNI.CustomTimeZoneSettings_SWIGSmartPtrUpcast(custom);
    assertEquals(PREDEFINED, ruvo_java_nativeJNI.TimeZoneSettings_GetTimeZoneType(predefinedBase, null));
    assertEquals(CUSTOM, ruvo_java_nativeJNI.TimeZoneSettings_GetTimeZoneType(customBase, null));
    long foreign = SimConfiguration.newForeignTimeZone();
    assertEquals(9, ruvo_java_nativeJNI.TimeZoneSettings_GetTimeZoneType(foreign, null));
    for (long holder : new long[] {predefinedBase, customBase, foreign}) {
      ruvo_java_nativeJNI.delete_TimeZoneSettings(holder);
    }
    ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(predefined);
    ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(custom);
    assertEquals(before[0], live()[0]);
    assertEquals(before[1], live()[1]);
    assertEquals(before[2], live()[2]);
  }

  @Test
  void upcastHoldersShareTheObjectUntilTheLastHolderGoes() {
    long[] before = live();
    assertEquals(0, ruvo_java_nativeJNI.PredefinedTimeZoneSettings_SWIGSmartPtrUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.CustomTimeZoneSettings_SWIGSmartPtrUpcast(0));
    ruvo_java_nativeJNI.delete_TimeZoneSettings(0);
    ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(0);
    ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(0);

    long first = ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings();
    long second = ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings();
    assertNotEquals(first, second);
    assertEquals(1, SimConfiguration.useCount("predefined", first));
    ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(second);

    long base1 = ruvo_java_nativeJNI.PredefinedTimeZoneSettings_SWIGSmartPtrUpcast(first);
    long base2 = ruvo_java_nativeJNI.PredefinedTimeZoneSettings_SWIGSmartPtrUpcast(first);
    assertNotEquals(0, base1);
    assertNotEquals(first, base1);
    assertNotEquals(base1, base2);
    assertEquals(3, SimConfiguration.useCount("predefined", first));
    ruvo_java_nativeJNI.PredefinedTimeZoneSettings_setPredefinedTimeZone(first, null, "Africa/Casablanca");
    ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(first);
    assertEquals(before[1] + 1, live()[1]);
    assertEquals(2, SimConfiguration.useCount("base", base1));
    assertEquals(PREDEFINED, ruvo_java_nativeJNI.TimeZoneSettings_GetTimeZoneType(base2, null));
    ruvo_java_nativeJNI.delete_TimeZoneSettings(base1);
    ruvo_java_nativeJNI.delete_TimeZoneSettings(base2);
    assertEquals(before[1], live()[1]);

    long custom = ruvo_java_nativeJNI.new_CustomTimeZoneSettings();
    long customBase = ruvo_java_nativeJNI.CustomTimeZoneSettings_SWIGSmartPtrUpcast(custom);
    ruvo_java_nativeJNI.delete_TimeZoneSettings(customBase);
    assertEquals(1, SimConfiguration.useCount("custom", custom));
    ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(custom);
    assertEquals(before[2], live()[2]);
  }

  @Test
  void predefinedZonesKeepTheirNameAndFlag() {
    long zone = ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings();
    assertEquals("", ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getPredefinedTimeZone(zone, null));
    assertFalse(ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getObserveDaylightSavingTime(zone, null));
    ruvo_java_nativeJNI.PredefinedTimeZoneSettings_setPredefinedTimeZone(zone, null, "Africa/Casablanca");
    assertEquals("Africa/Casablanca", Sim.lastArgument("Predefined_time_zone_settings::set_predefined_time_zone"));
    Fields.text(zone, ruvo_java_nativeJNI::PredefinedTimeZoneSettings_getPredefinedTimeZone,
        ruvo_java_nativeJNI::PredefinedTimeZoneSettings_setPredefinedTimeZone,
        "Predefined_time_zone_settings::set_predefined_time_zone");
    Fields.flag(zone, ruvo_java_nativeJNI::PredefinedTimeZoneSettings_getObserveDaylightSavingTime,
        ruvo_java_nativeJNI::PredefinedTimeZoneSettings_setObserveDaylightSavingTime, "PredefinedTimeZoneSettings",
        "ObserveDaylightSavingTime", "Predefined_time_zone_settings::set_observe_daylight_saving_time");
    SimConfiguration.setRawText("Predefined_time_zone_settings.name", zone, new byte[] {'U', 'T', 'C', 0, '+'});
    assertEquals("UTC", ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getPredefinedTimeZone(zone, null));
    Expect.nullPointer("velkor::ruvo::Predefined_time_zone_settings receiver is null",
        () -> ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getPredefinedTimeZone(0, null));
    ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(zone);
  }

  @Test
  void customZonesKeepEachRuleInItsOwnField() {
    long zone = ruvo_java_nativeJNI.new_CustomTimeZoneSettings();
    Fields.value(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getUtcOffsetInQuarter,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setUtcOffsetInQuarter,
        "Custom_time_zone_settings::set_UTC_offset_in_quarter");
    Fields.value(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getDaylightStartMonth,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setDaylightStartMonth,
        "Custom_time_zone_settings::set_daylight_start_month");
    Fields.uint(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getDaylightStartWeekInMonth,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setDaylightStartWeekInMonth,
        "Custom_time_zone_settings::set_daylight_start_week_in_month");
    Fields.value(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getDaylightStartDayInWeek,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setDaylightStartDayInWeek,
        "Custom_time_zone_settings::set_daylight_start_day_in_week");
    Fields.uint(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getDaylightStartHourOfDay,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setDaylightStartHourOfDay,
        "Custom_time_zone_settings::set_daylight_start_hour_of_day");
    Fields.value(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getDaylightEndMonth,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setDaylightEndMonth,
        "Custom_time_zone_settings::set_daylight_end_month");
    Fields.uint(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getDaylightEndWeekInMonth,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setDaylightEndWeekInMonth,
        "Custom_time_zone_settings::set_daylight_end_week_in_month");
    Fields.value(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getDaylightEndDayInWeek,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setDaylightEndDayInWeek,
        "Custom_time_zone_settings::set_daylight_end_day_in_week");
    Fields.uint(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getDaylightEndHourOfDay,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setDaylightEndHourOfDay,
        "Custom_time_zone_settings::set_daylight_end_hour_of_day");
    Fields.flag(zone, ruvo_java_nativeJNI::CustomTimeZoneSettings_getObserveDaylightSavingTime,
        ruvo_java_nativeJNI::CustomTimeZoneSettings_setObserveDaylightSavingTime, "CustomTimeZoneSettings",
        "ObserveDaylightSavingTime", "Custom_time_zone_settings::set_observe_daylight_saving_time");

    // A full rule with distinct values, so that no two fields can be swapped unseen.
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setUtcOffsetInQuarter(zone, null, -20);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightStartMonth(zone, null, 3);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightStartWeekInMonth(zone, null, 2);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightStartDayInWeek(zone, null, 0);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightStartHourOfDay(zone, null, 7);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndMonth(zone, null, 11);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndWeekInMonth(zone, null, 1);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndDayInWeek(zone, null, 6);
    ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndHourOfDay(zone, null, 5);
    long[] read = {ruvo_java_nativeJNI.CustomTimeZoneSettings_getUtcOffsetInQuarter(zone, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartMonth(zone, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartWeekInMonth(zone, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartDayInWeek(zone, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartHourOfDay(zone, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightEndMonth(zone, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightEndWeekInMonth(zone, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightEndDayInWeek(zone, null),
        ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightEndHourOfDay(zone, null)};
    org.junit.jupiter.api.Assertions.assertArrayEquals(new long[] {-20, 3, 2, 0, 7, 11, 1, 6, 5}, read);
    Expect.nullPointer("velkor::ruvo::Custom_time_zone_settings receiver is null",
        () -> ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndHourOfDay(0, null, 1));
    Expect.nullPointer("velkor::ruvo::Time_zone_settings receiver is null",
        () -> ruvo_java_nativeJNI.TimeZoneSettings_GetTimeZoneType(0, null));
    ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(zone);
  }

  @Test
  void javaProxiesOwnTheirHolderAndTheirBaseHolder() {
    long zones = live()[0];
    PredefinedTimeZoneSettings predefined = new PredefinedTimeZoneSettings();
    CustomTimeZoneSettings custom = new CustomTimeZoneSettings();
    assertEquals(PREDEFINED, predefined.GetTimeZoneType());
    assertEquals(CUSTOM, custom.GetTimeZoneType());
    long base = TimeZoneSettings.getCPtr(predefined);
    assertNotEquals(PredefinedTimeZoneSettings.getCPtr(predefined), base);
    assertEquals(2, SimConfiguration.useCount("base", base));
    predefined.delete();
    predefined.delete();
    custom.delete();
    assertEquals(0, TimeZoneSettings.getCPtr(custom));
    assertEquals(zones, live()[0]);
  }

  @Test
  void coreFailuresBecomeTheirJavaExceptionsAndLeakNothing() {
    long zones = live()[0];
    Expect.coreFault("Predefined_time_zone_settings::Predefined_time_zone_settings",
        "Operation_not_supported_exception", OperationNotSupportedException.class,
        () -> ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings());
    Expect.allocationFailure("Custom_time_zone_settings::Custom_time_zone_settings",
        () -> ruvo_java_nativeJNI.new_CustomTimeZoneSettings());
    assertEquals(zones, live()[0]);

    long predefined = ruvo_java_nativeJNI.new_PredefinedTimeZoneSettings();
    long custom = ruvo_java_nativeJNI.new_CustomTimeZoneSettings();
    long base = ruvo_java_nativeJNI.CustomTimeZoneSettings_SWIGSmartPtrUpcast(custom);
    String[] operations = {"Time_zone_settings::get_type",
        "Predefined_time_zone_settings::get_predefined_time_zone",
        "Predefined_time_zone_settings::set_predefined_time_zone",
        "Predefined_time_zone_settings::get_observe_daylight_saving_time",
        "Predefined_time_zone_settings::set_observe_daylight_saving_time",
        "Custom_time_zone_settings::get_UTC_offset_in_quarter", "Custom_time_zone_settings::set_UTC_offset_in_quarter",
        "Custom_time_zone_settings::get_daylight_start_week_in_month",
        "Custom_time_zone_settings::set_daylight_start_week_in_month",
        "Custom_time_zone_settings::get_daylight_end_day_in_week",
        "Custom_time_zone_settings::set_daylight_end_day_in_week",
        "Custom_time_zone_settings::get_observe_daylight_saving_time",
        "Custom_time_zone_settings::set_observe_daylight_saving_time"};
    Executable[] calls = {
        () -> ruvo_java_nativeJNI.TimeZoneSettings_GetTimeZoneType(base, null),
        () -> ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getPredefinedTimeZone(predefined, null),
        () -> ruvo_java_nativeJNI.PredefinedTimeZoneSettings_setPredefinedTimeZone(predefined, null, "Europe/Paris"),
        () -> ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getObserveDaylightSavingTime(predefined, null),
        () -> ruvo_java_nativeJNI.PredefinedTimeZoneSettings_setObserveDaylightSavingTime(predefined, null, true),
        () -> ruvo_java_nativeJNI.CustomTimeZoneSettings_getUtcOffsetInQuarter(custom, null),
        () -> ruvo_java_nativeJNI.CustomTimeZoneSettings_setUtcOffsetInQuarter(custom, null, 8),
        () -> ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartWeekInMonth(custom, null),
        () -> ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightStartWeekInMonth(custom, null, 4),
        () -> ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightEndDayInWeek(custom, null),
        () -> ruvo_java_nativeJNI.CustomTimeZoneSettings_setDaylightEndDayInWeek(custom, null, 4),
        () -> ruvo_java_nativeJNI.CustomTimeZoneSettings_getObserveDaylightSavingTime(custom, null),
        () -> ruvo_java_nativeJNI.CustomTimeZoneSettings_setObserveDaylightSavingTime(custom, null, true)};
    for (int i = 0; i < calls.length; i++) {
      Expect.coreFault(operations[i], "File_not_found_exception", FileNotFoundException.class, calls[i]);
      Expect.coreFault(operations[i], "Ruvo_exception", RUVOException.class, calls[i]);
    }
    assertEquals("", ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getPredefinedTimeZone(predefined, null));
    assertFalse(ruvo_java_nativeJNI.PredefinedTimeZoneSettings_getObserveDaylightSavingTime(predefined, null));
    assertEquals(0, ruvo_java_nativeJNI.CustomTimeZoneSettings_getUtcOffsetInQuarter(custom, null));
    assertEquals(0, ruvo_java_nativeJNI.CustomTimeZoneSettings_getDaylightStartWeekInMonth(custom, null));
    assertFalse(ruvo_java_nativeJNI.CustomTimeZoneSettings_getObserveDaylightSavingTime(custom, null));
    ruvo_java_nativeJNI.delete_PredefinedTimeZoneSettings(predefined);
    ruvo_java_nativeJNI.delete_CustomTimeZoneSettings(custom);
    ruvo_java_nativeJNI.delete_TimeZoneSettings(base);
    assertEquals(zones, live()[0]);
  }
}
