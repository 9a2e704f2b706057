package velkor.ruvo.tests.lookup;

import static velkor.ruvo.tests.lookup.Row.CANNOT_CREATE;
import static velkor.ruvo.tests.lookup.Row.NO_CLASS;
import static velkor.ruvo.tests.lookup.Row.NO_METHOD;
import static velkor.ruvo.tests.lookup.Row.fails;
import static velkor.ruvo.tests.lookup.Row.succeeds;
import static velkor.ruvo.tests.lookup.Row.vmFails;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Supplier;
import velkor.ruvo.testing.SimTerminal;

/**
 * The table: one row per look-up of each native, named by the variant (the Java side lacking the
 * member looked up; the variants file says what each lacks). Where a native's look-up has no text
 * of its own, the row holds what the binding raises: the virtual machine's own error of the failed
 * look-up, left pending with no further Java call. Variants named "A+B" lack two members, where the
 * order of the look-ups decides which failure is reported. The platform's own classes (ArrayList,
 * HashMap, Long, Object) cannot be taken from a Java side, so their look-ups have no rows.
 */
final class Rows {
  private static final String UNABLE = "Unable to create a new object";

  private Rows() {
  }

  static List<Row> all() {
    List<Row> rows = new ArrayList<>();
    desfire(rows);
    terminal(rows);
    database(rows);
    configuration(rows);
    logs(rows);
    schedules(rows);
    cards(rows);
    keys(rows);
    return rows;
  }

  @SafeVarargs
  private static void each(List<Row> rows, String variant, String exception, String text,
      Supplier<Scenario>... scenarios) {
    for (Supplier<Scenario> s : scenarios) {
      rows.add(fails(variant, s, exception, text));
    }
  }

  @SafeVarargs
  private static void eachVm(List<Row> rows, String variant, String method, Supplier<Scenario>... scenarios) {
    for (Supplier<Scenario> s : scenarios) {
      rows.add(vmFails(variant, s, method));
    }
  }

  private static void desfire(List<Row> rows) {
    Supplier<Scenario> applications = Desfire::applications;
    Supplier<Scenario> files = Desfire::files;
    Supplier<Scenario> keys = Desfire::accessKeys;
    each(rows, "DesfireApplication", NO_METHOD, "velkor/ruvo/api/DesfireApplication not found", applications);
    each(rows, "DesfireApplication.new", NO_METHOD, "DesfireApplication constructor not found", applications);
    eachVm(rows, "DesfireApplication.addFile", "addFile", applications);
    eachVm(rows, "DesfireApplication.addAccessKey", "addAccessKey", applications);
    each(rows, "DesfireFile", NO_METHOD, "velkor/ruvo/api/DesfireFile not found", applications, files);
    each(rows, "DesfireFile.new", NO_METHOD, "desfireFile constructor not found", applications, files);
    // Each Java file made for an application is dropped once the application holds its copy; without
    // delete() its native file cannot be freed, which is no reason to fail the call.
    rows.add(succeeds("DesfireFile.delete", applications, "Desfire_file"));
    each(rows, "ContactlessCipherAlgo", NO_CLASS, "velkor.ruvo.api.ContactlessCipherAlgo not found", applications);
    each(rows, "ContactlessCipherAlgo.swigToEnum", NO_METHOD,
        "velkor.ruvo.api.ContactlessCipherAlgo.swigToEnum not found", applications);
    each(rows, "ContactlessDiversifyAlgo", NO_CLASS, "velkor.ruvo.api.ContactlessDiversifyAlgo not found",
        applications);
    each(rows, "ContactlessDiversifyAlgo.swigToEnum", NO_METHOD,
        "velkor.ruvo.api.ContactlessDiversifyAlgo.swigToEnum not found", applications);
    each(rows, "ContactlessDesfireAppKeyNumber", NO_CLASS,
        "velkor.ruvo.api.ContactlessDesfireAppKeyNumber not found", applications, files, keys);
    each(rows, "ContactlessDesfireAppKeyNumber.swigToEnum", NO_METHOD,
        "velkor.ruvo.api.ContactlessDesfireAppKeyNumber.swigToEnum not found", applications, files, keys);
    each(rows, "ContactlessDesfireFileSecurity", NO_CLASS,
        "velkor.ruvo.api.ContactlessDesfireFileSecurity not found", applications, files);
    each(rows, "ContactlessDesfireFileSecurity.swigToEnum", NO_METHOD,
        "velkor.ruvo.api.ContactlessDesfireFileSecurity.swigToEnum not found", applications, files);
    // Every look-up comes before any file or application is read: a core read that would fail
    // loses to a missing member.
    each(rows, "ContactlessDesfireFileSecurity.swigToEnum", NO_METHOD,
        "velkor.ruvo.api.ContactlessDesfireFileSecurity.swigToEnum not found", Desfire::applicationsWithFailingRead);
    each(rows, "DesfireFile.new", NO_METHOD, "desfireFile constructor not found", Desfire::filesWithFailingRead);
    each(rows, "ContactlessDesfireFileSecurity+ContactlessCipherAlgo", NO_CLASS,
        "velkor.ruvo.api.ContactlessCipherAlgo not found", applications);
    each(rows, "ContactlessDesfireAppKeyNumber+ContactlessDesfireFileSecurity", NO_CLASS,
        "velkor.ruvo.api.ContactlessDesfireFileSecurity not found", files);
  }

  private static void terminal(List<Row> rows) {
    Supplier<Scenario> indexes = TerminalCalls::categoryIndexes;
    Supplier<Scenario> categories = TerminalCalls::categories;
    Supplier<Scenario> add = TerminalCalls::addCategories;
    each(rows, "JobcodeCategory", NO_METHOD, "JobcodeCategory class not found", indexes, categories);
    each(rows, "JobcodeCategory.new", NO_METHOD, "JobcodeCategory constructor not found", indexes, categories);
    eachVm(rows, "JobcodeCategory.getId", "getId", add);
    eachVm(rows, "JobcodeCategory.getTitle", "getTitle", add);
    eachVm(rows, "JobcodeCategory.getCodes", "getCodes", add);
    eachVm(rows, "JobcodeCategory.getTitle+getCodes", "getTitle", add);
    Supplier<Scenario> download = TerminalCalls::downloadFile;
    Supplier<Scenario> available = TerminalCalls::availableFiles;
    each(rows, "VexaFileDetails", CANNOT_CREATE, UNABLE, download, available);
    each(rows, "VexaFileDetails.new", CANNOT_CREATE, UNABLE, download, available);
    eachVm(rows, "FactoryResetSettings.swigValue", "swigValue", TerminalCalls::factoryReset);
  }

  private static void database(List<Row> rows) {
    Supplier<Scenario> add = DatabaseCalls::addMessages;
    Supplier<Scenario> retrieve = DatabaseCalls::retrieveMessages;
    each(rows, "DynamicMessage", NO_METHOD, "velkor/ruvo/api/DynamicMessage not found", retrieve);
    each(rows, "DynamicMessage.new", NO_METHOD, "DynamicMessage constructor not found", retrieve);
    each(rows, "DynamicMessage.setMessage", NO_METHOD, "DynamicMessage.setMessage not found", retrieve);
    each(rows, "DynamicMessage.setFilename", NO_METHOD, "DynamicMessage.setFilename not found", retrieve);
    each(rows, "DynamicMessage.setTimeRange", NO_METHOD, "DynamicMessage.setTimeRange not found", retrieve);
    each(rows, "DynamicMessageType", NO_CLASS, "velkor.ruvo.api.DynamicMessageType not found", retrieve);
    each(rows, "DynamicMessageType.swigToEnum", NO_METHOD, "velkor.ruvo.api.DynamicMessageType.swigToEnum not found",
        retrieve);
    each(rows, "DynamicMessage.new+DynamicMessageType.swigToEnum", NO_METHOD, "DynamicMessage constructor not found",
        retrieve);
    eachVm(rows, "DynamicMessage.getRecordId", "getRecordId", add);
    eachVm(rows, "DynamicMessage.getDynamicMessageType", "getDynamicMessageType", add);
    eachVm(rows, "DynamicMessageType.swigValue", "swigValue", add);
    eachVm(rows, "DynamicMessage.getMessage", "getMessage", add);
    eachVm(rows, "DynamicMessage.getFilename", "getFilename", add);
    eachVm(rows, "DynamicMessage.getTimeRange", "getTimeRange", add);
    eachVm(rows, "DynamicMessage.getFilename+TimeRange.getEndTime", "getFilename", add);
    each(rows, "TolmUsersDetailedStatus", CANNOT_CREATE, UNABLE, () -> DatabaseCalls.usersStatus(SimTerminal.TOLM));
    each(rows, "TolmUsersDetailedStatus.new", CANNOT_CREATE, UNABLE,
        () -> DatabaseCalls.usersStatus(SimTerminal.TOLM));
    each(rows, "VexaUsersDetailedStatus", CANNOT_CREATE, UNABLE, () -> DatabaseCalls.usersStatus(SimTerminal.VEXA));
    each(rows, "VexaUsersDetailedStatus.new", CANNOT_CREATE, UNABLE,
        () -> DatabaseCalls.usersStatus(SimTerminal.VEXA));
    each(rows, "PredefinedTimeZoneSettings", CANNOT_CREATE, UNABLE, () -> DatabaseCalls.timeZone(true));
    each(rows, "PredefinedTimeZoneSettings.new", CANNOT_CREATE, UNABLE, () -> DatabaseCalls.timeZone(true));
    each(rows, "CustomTimeZoneSettings", CANNOT_CREATE, UNABLE, () -> DatabaseCalls.timeZone(false));
    each(rows, "CustomTimeZoneSettings.new", CANNOT_CREATE, UNABLE, () -> DatabaseCalls.timeZone(false));
  }

  private static void configuration(List<Row> rows) {
    each(rows, "IpRange", NO_METHOD, "velkor/ruvo/api/IpRange not found", ConfigCalls::ipRanges);
    each(rows, "IpRange.new", NO_METHOD, "IpRange constructor not found", ConfigCalls::ipRanges);
    Supplier<Scenario> retrieve = ConfigCalls::retrieveVideoPhone;
    Supplier<Scenario> load = ConfigCalls::loadVideoPhone;
    each(rows, "VideoPhoneParameters", NO_METHOD, "velkor/ruvo/api/VideoPhoneParameters not found", retrieve);
    each(rows, "VideoPhoneParameters.new", NO_METHOD, "VideoPhoneParameters constructor not found", retrieve);
    eachVm(rows, "VideoPhoneParameters.getProfileName", "getProfileName", load);
    eachVm(rows, "VideoPhoneParameters.getIpAddress", "getIpAddress", load);
    eachVm(rows, "VideoPhoneParameters.getPortNumber", "getPortNumber", load);
    eachVm(rows, "VideoPhoneParameters.getIpAddress+getPortNumber", "getIpAddress", load);
    Supplier<Scenario> filtered = () -> ConfigCalls.retrieveEvents(true);
    Supplier<Scenario> all = () -> ConfigCalls.retrieveEvents(false);
    Supplier<Scenario> update = ConfigCalls::updateEvents;
    each(rows, "ConfigurationEvent", NO_METHOD, "ConfigurationEvent class not found", filtered);
    each(rows, "ConfigurationEvent.new", NO_METHOD, "ConfigurationEvent constructor not found", filtered);
    each(rows, "LogAction", NO_CLASS, "velkor.ruvo.api.LogAction not found", all);
    each(rows, "LogAction.swigToEnum", NO_METHOD, "velkor.ruvo.api.LogAction.swigToEnum not found", filtered);
    each(rows, "ConfigurationEvent.new+LogAction.swigToEnum", NO_METHOD, "ConfigurationEvent constructor not found",
        filtered);
    // The filter is read before the core is asked for its events.
    rows.add(vmFails("LogAction.swigValue", filtered, "swigValue").beforeCore());
    eachVm(rows, "LogAction.swigValue", "swigValue", update);
    for (String getter : new String[] {"getEventId", "getEnable", "getSendToController", "getClockNDataId",
        "getTriggerTTL0", "getTriggerTTL1", "getTriggerTTL2"}) {
      eachVm(rows, "ConfigurationEvent." + getter, getter, update);
    }
    eachVm(rows, "ConfigurationEvent.getEnable+getTriggerTTL2", "getEnable", update);
    Supplier<Scenario> scan = ConfigCalls::scanWifi;
    each(rows, "WifiSettings", NO_METHOD, "velkor/ruvo/api/WifiSettings not found", scan);
    each(rows, "WifiSettings.new", NO_METHOD, "wifiSettings constructor not found", scan);
    each(rows, "WifiEncryptionType", NO_CLASS, "velkor.ruvo.api.WifiEncryptionType not found", scan);
    each(rows, "WifiEncryptionType.swigToEnum", NO_METHOD, "velkor.ruvo.api.WifiEncryptionType.swigToEnum not found",
        scan);
    each(rows, "WifiSettings.new+WifiEncryptionType.swigToEnum", NO_METHOD, "wifiSettings constructor not found",
        scan);
  }

  private static void logs(List<Row> rows) {
    for (int kind = 0; kind < LogCalls.ENTRY_CLASSES.length; kind++) {
      int k = kind;
      each(rows, LogCalls.ENTRY_CLASSES[k], CANNOT_CREATE, UNABLE, () -> LogCalls.next(k));
      each(rows, LogCalls.ENTRY_CLASSES[k] + ".new", CANNOT_CREATE, UNABLE, () -> LogCalls.next(k));
    }
    each(rows, "TolmLogInformation", CANNOT_CREATE, UNABLE, () -> LogCalls.information(SimTerminal.TOLM));
    each(rows, "TolmLogInformation.new", CANNOT_CREATE, UNABLE, () -> LogCalls.information(SimTerminal.TOLM));
    each(rows, "VexaLogInformation", CANNOT_CREATE, UNABLE, () -> LogCalls.information(SimTerminal.VEXA));
    each(rows, "VexaLogInformation.new", CANNOT_CREATE, UNABLE, () -> LogCalls.information(SimTerminal.VEXA));
  }

  private static void schedules(List<Row> rows) {
    Supplier<Scenario> day = ScheduleCalls::daySchedule;
    Supplier<Scenario> setDay = ScheduleCalls::setDaySchedule;
    Supplier<Scenario> retrieveAccess = ScheduleCalls::retrieveAccess;
    Supplier<Scenario> storeAccess = ScheduleCalls::storeAccess;
    Supplier<Scenario> retrieveHoliday = ScheduleCalls::retrieveHoliday;
    Supplier<Scenario> storeHoliday = ScheduleCalls::storeHoliday;
    each(rows, "TimeRange", NO_METHOD, "velkor/ruvo/api/TimeRange not found", day, retrieveAccess, retrieveHoliday,
        DatabaseCalls::retrieveMessages);
    each(rows, "TimeRange.new", NO_METHOD, "TimeRange constructor not found", day, retrieveAccess, retrieveHoliday,
        DatabaseCalls::retrieveMessages);
    each(rows, "TimeRange.getStartTime", NO_METHOD, "getStartTimeMethodId is null", setDay, storeAccess,
        storeHoliday, DatabaseCalls::addMessages);
    each(rows, "TimeRange.getEndTime", NO_METHOD, "getEndTimeMethodId is null", setDay, storeAccess, storeHoliday,
        DatabaseCalls::addMessages);
    each(rows, "TimeRange.getStartTime+getEndTime", NO_METHOD, "getStartTimeMethodId is null", setDay,
        DatabaseCalls::addMessages);

    each(rows, "AccessSchedule", NO_METHOD, "velkor/ruvo/api/AccessSchedule not found", retrieveAccess);
    each(rows, "AccessSchedule.new", NO_METHOD, "AccessSchedule constructor not found", retrieveAccess);
    each(rows, "AccessSchedule.setScheduleIndex", NO_METHOD, "AccessSchedule.setScheduleIndex method not found",
        retrieveAccess);
    each(rows, "AccessSchedule.setScheduleName", NO_METHOD, "AccessSchedule.setScheduleName method not found",
        retrieveAccess);
    // An access schedule's days are those of the week schedule it extends.
    each(rows, "WeekSchedule.setDaySchedule", NO_METHOD, "AccessSchedule.setDaySchedule method not found",
        retrieveAccess);
    each(rows, "AccessSchedule.setScheduleName+ScheduleDay.swigToEnum", NO_METHOD,
        "AccessSchedule.setScheduleName method not found", retrieveAccess);
    each(rows, "AccessSchedule.getScheduleName", NO_METHOD, "AccessSchedule.getScheduleName not found", storeAccess);
    each(rows, "AccessSchedule.getScheduleIndex", NO_METHOD, "AccessSchedule.getScheduleIndex not found",
        storeAccess);
    each(rows, "WeekSchedule.getDaySchedule", NO_METHOD, "AccessSchedule.getDaySchedule not found", storeAccess);
    each(rows, "ScheduleDay", NO_CLASS, "velkor.ruvo.api.ScheduleDay not found", retrieveAccess, storeAccess);
    each(rows, "ScheduleDay.swigToEnum", NO_METHOD, "velkor.ruvo.api.ScheduleDay.swigToEnum not found",
        retrieveAccess, storeAccess);
    each(rows, "AccessSchedule.getScheduleIndex+ScheduleDay", NO_METHOD, "AccessSchedule.getScheduleIndex not found",
        storeAccess);

    each(rows, "HolidaySchedule", NO_METHOD, "velkor/ruvo/api/HolidaySchedule not found", retrieveHoliday);
    each(rows, "HolidaySchedule.new", NO_METHOD, "HolidaySchedule constructor not found", retrieveHoliday);
    each(rows, "HolidaySchedule.setScheduleIndex", NO_METHOD, "HolidaySchedule.setScheduleIndex method not found",
        retrieveHoliday);
    each(rows, "HolidaySchedule.setScheduleName", NO_METHOD, "HolidaySchedule.setScheduleName method not found",
        retrieveHoliday);
    each(rows, "HolidaySchedule.setTimeRange", NO_METHOD, "HolidaySchedule.setTimeRange method not found",
        retrieveHoliday);
    each(rows, "HolidaySchedule.setTimeRange+TimeRange.new", NO_METHOD,
        "HolidaySchedule.setTimeRange method not found", retrieveHoliday);
    each(rows, "HolidaySchedule.getScheduleName", NO_METHOD, "HolidaySchedule.getScheduleName not found",
        storeHoliday);
    each(rows, "HolidaySchedule.getScheduleIndex", NO_METHOD, "Holidaychedule.getScheduleIndex not found",
        storeHoliday);
    each(rows, "HolidaySchedule.getTimeRange", NO_METHOD, "Holidaychedule.getTimeRange not found", storeHoliday);
    each(rows, "HolidaySchedule.getTimeRange+TimeRange.getStartTime", NO_METHOD,
        "Holidaychedule.getTimeRange not found", storeHoliday);
  }

  private static void cards(List<Row> rows) {
    each(rows, "Iso14443CardInformation", CANNOT_CREATE, UNABLE, () -> CardCalls.cardInformation(false));
    each(rows, "Iso14443CardInformation.new", CANNOT_CREATE, UNABLE, () -> CardCalls.cardInformation(false));
    each(rows, "ProxCardInformation", CANNOT_CREATE, UNABLE, () -> CardCalls.cardInformation(true));
    each(rows, "ProxCardInformation.new", CANNOT_CREATE, UNABLE, () -> CardCalls.cardInformation(true));
  }

  private static void keys(List<Row> rows) {
    String[] validity = {"getValidityStartDate", "getValidityEndDate", "getVersion"};
    keyRows(rows, "ContactlessDesfireKey", CardCalls::desfireKeys, "getKeyId+getVersion", "getKeyId",
        "getCipherAlgo", "getKeyId", "getKeyValue", validity[0], validity[1], validity[2]);
    keyRows(rows, "ContactlessMifareKey", CardCalls::mifareKeys, "getSectorNumber+getCipherAlgo", "getCipherAlgo",
        "getCipherAlgo", "getSectorNumber", "getKeyA", "getKeyB", validity[0], validity[1], validity[2]);
    keyRows(rows, "ContactlessIclassKey", CardCalls::iclassKeys, "getKey2+getValidityEndDate", "getKey2",
        "getPageIndex", "getKey1", "getKey2", validity[0], validity[1], validity[2]);
    keyRows(rows, "ContactlessQ3Key", CardCalls::q3Keys, "getKey+getSectorIndex", "getKey", "getKey",
        "getSectorIndex");
    keyRows(rows, "RsaKey", CardCalls::rsaKeys, "getModulo+getVersion", "getModulo", "getIndex",
        "getPrivateExponent", "getPublicExponent", "getModulo", validity[0], validity[1], validity[2]);
    keyRows(rows, "UsbScriptKey", CardCalls::usbScriptKeys, null, null, "getKey");
    keyRows(rows, "AesKey", CardCalls::aesKeys, "getKeyValue+getVersion", "getKeyValue", "getKeyId", "getKeyValue",
        validity[0], validity[1], validity[2]);
    eachVm(rows, "ContactlessCipherAlgo.swigValue", "swigValue", CardCalls::desfireKeys, CardCalls::mifareKeys);
  }

  /** A loader's getters, each missing in a variant of its own, and two missing where the order decides. */
  private static void keyRows(List<Row> rows, String keyClass, Supplier<Scenario> scenario, String pair,
      String pairWinner, String... getters) {
    for (String getter : getters) {
      eachVm(rows, keyClass + "." + getter, getter, scenario);
    }
    if (pair != null) {
      eachVm(rows, keyClass + "." + pair, pairWinner, scenario);
    }
  }
}
