package velkor.ruvo.tests.logs;

import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.SimLogs;

/** The two read-only sets of user-control flags, described once so that both are tested alike. */
final class Controls {
  interface Flag {
    boolean get(long handle, Object proxy);
  }

  interface Fields {
    String[] get(long handle, Object proxy);
  }

  interface Maker {
    long make(boolean[] flags, byte[][] fields);
  }

  interface Handle {
    long get();
  }

  interface Free {
    void free(long handle);
  }

  final String coreClass;
  final String[] exportNames;
  final String[] operations;
  final Flag[] flags;
  final Handle create;
  final Free delete;
  final Fields availableFields;
  final Maker make;

  private Controls(String coreClass, String javaClass, String[] getters, String[] accessors, Flag[] flags,
      Handle create, Free delete, Fields availableFields, Maker make) {
    this.coreClass = coreClass;
    this.flags = flags;
    this.create = create;
    this.delete = delete;
    this.availableFields = availableFields;
    this.make = make;
    exportNames = new String[getters.length];
    operations = new String[getters.length];
    for (int i = 0; i < getters.length; i++) {
      exportNames[i] = javaClass + "_1get" + getters[i];
      operations[i] = coreClass + "::" + accessors[i];
    }
  }

  int count() {
    return flags.length;
  }

  /** A core set with exactly the flag at `index` on (none for -1). */
  long withOnly(int index, byte[][] fields) {
    boolean[] values = new boolean[count()];
    if (index >= 0) {
      values[index] = true;
    }
    return make.make(values, fields);
  }

  static final Controls CHECK = new Controls("User_control_check", "UserControlCheck",
      new String[] {"IdCheckDB", "IdCheckSC", "BioCheck", "PinCheck", "UsrRuleCheck", "BiopinCheck",
          "FaceDetectionCheck", "FaceDetectionMandatory", "FaceDetectionPhotoCheck", "WhiteListCheck",
          "VIPListCheck", "StolenSCListCheck", "MultiUsrCheck", "DuressCheck", "AccessScheduleCheck",
          "HolidayScheduleCheck", "ExpiryDateCheck", "TnaExtModeCheck", "JobCodeListCheck",
          "TimedAntiPassbackCheck"},
      new String[] {"get_id_check_DB", "get_id_check_SC", "get_bio_check", "get_pin_check", "get_usr_rule_check",
          "get_biopin_check", "get_face_detection_check", "get_face_detection_mandatory",
          "get_face_detection_photo_check", "get_white_list_check", "get_VIP_list_check",
          "get_stolen_SC_list_check", "get_multi_usr_check", "get_duress_check", "get_access_schedule_check",
          "get_holiday_schedule_check", "get_expiry_date_check", "get_tna_ext_mode_check",
          "get_job_code_list_check", "get_timed_anti_passback_check"},
      new Flag[] {ruvo_java_nativeJNI::UserControlCheck_getIdCheckDB, ruvo_java_nativeJNI::UserControlCheck_getIdCheckSC,
          ruvo_java_nativeJNI::UserControlCheck_getBioCheck, ruvo_java_nativeJNI::UserControlCheck_getPinCheck,
          ruvo_java_nativeJNI::UserControlCheck_getUsrRuleCheck, ruvo_java_nativeJNI::UserControlCheck_getBiopinCheck,
          ruvo_java_nativeJNI::UserControlCheck_getFaceDetectionCheck,
          ruvo_java_nativeJNI::UserControlCheck_getFaceDetectionMandatory,
          ruvo_java_nativeJNI::UserControlCheck_getFaceDetectionPhotoCheck,
          ruvo_java_nativeJNI::UserControlCheck_getWhiteListCheck, ruvo_java_nativeJNI::UserControlCheck_getVIPListCheck,
          ruvo_java_nativeJNI::UserControlCheck_getStolenSCListCheck,
          ruvo_java_nativeJNI::UserControlCheck_getMultiUsrCheck, ruvo_java_nativeJNI::UserControlCheck_getDuressCheck,
          ruvo_java_nativeJNI::UserControlCheck_getAccessScheduleCheck,
          ruvo_java_nativeJNI::UserControlCheck_getHolidayScheduleCheck,
          ruvo_java_nativeJNI::UserControlCheck_getExpiryDateCheck,
          ruvo_java_nativeJNI::UserControlCheck_getTnaExtModeCheck,
          ruvo_java_nativeJNI::UserControlCheck_getJobCodeListCheck,
          ruvo_java_nativeJNI::UserControlCheck_getTimedAntiPassbackCheck},
      ruvo_java_nativeJNI::new_UserControlCheck, ruvo_java_nativeJNI::delete_UserControlCheck,
      ruvo_java_nativeJNI::UserControlCheck_getAvailableFields, SimLogs::newUserControlCheck);

  static final Controls REFERENCE = new Controls("User_control_reference", "UserControlReference",
      new String[] {"ControlModeRefInDB", "UserRecordRefInDB", "IdCheckRefInDB", "IdCheckRefOnSC", "FingerRefInDB",
          "PinRefInDB", "ExpiryDateRefInDB", "AccessScheduleRefInDB", "HolidayScheduleRefInDB"},
      new String[] {"get_control_mode_ref_in_DB", "get_user_record_ref_in_DB", "get_id_check_ref_in_DB",
          "get_id_check_ref_on_SC", "get_finger_ref_in_DB", "get_pin_ref_in_DB", "get_expiry_date_ref_in_DB",
          "get_access_schedule_ref_in_DB", "get_holiday_schedule_ref_in_DB"},
      new Flag[] {ruvo_java_nativeJNI::UserControlReference_getControlModeRefInDB,
          ruvo_java_nativeJNI::UserControlReference_getUserRecordRefInDB,
          ruvo_java_nativeJNI::UserControlReference_getIdCheckRefInDB,
          ruvo_java_nativeJNI::UserControlReference_getIdCheckRefOnSC,
          ruvo_java_nativeJNI::UserControlReference_getFingerRefInDB,
          ruvo_java_nativeJNI::UserControlReference_getPinRefInDB,
          ruvo_java_nativeJNI::UserControlReference_getExpiryDateRefInDB,
          ruvo_java_nativeJNI::UserControlReference_getAccessScheduleRefInDB,
          ruvo_java_nativeJNI::UserControlReference_getHolidayScheduleRefInDB},
      ruvo_java_nativeJNI::new_UserControlReference, ruvo_java_nativeJNI::delete_UserControlReference,
      ruvo_java_nativeJNI::UserControlReference_getAvailableFields, SimLogs::newUserControlReference);

  /** The flags a set reports, read through the binding. */
  boolean[] read(long handle) {
    boolean[] values = new boolean[count()];
    for (int i = 0; i < count(); i++) {
      values[i] = flags[i].get(handle, null);
    }
    return values;
  }

  static byte[][] bytes(String... texts) {
    byte[][] result = new byte[texts.length][];
    for (int i = 0; i < texts.length; i++) {
      result[i] = texts[i].getBytes(java.nio.charset.StandardCharsets.ISO_8859_1);
    }
    return result;
  }
}
