// UserControlCheck: the user controls a logged transaction had to do, or did, as read-only flags.
// Its destructor is not virtual: the delete destroys exactly this class.
#include "logs/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Check = core::User_control_check;

// Makes a default-constructed check; raw_handle turns its address into the handle Java keeps.
RUVO_NATIVE(jlong, new_1UserControlCheck)(JNIEnv* env, jclass) {
    // The construction and raw_handle both run inside translated within guarded, the same frames
    // that any core call passes through.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Check()); }); });
}

// Handles from new_1UserControlCheck are released through the delete native this macro declares.
RUVO_DELETE_OBJECT(UserControlCheck, User_control_check)
RUVO_AVAILABLE_FIELDS(UserControlCheck, User_control_check)

RUVO_NATIVE(jboolean, UserControlCheck_1getIdCheckDB)(JNIEnv* env, jclass, jlong self, jobject) {
    // Every getter of this class is a get_flag: Object_at<User_control_check> reaches the object,
    // and bool_result turns the core bool into a jboolean.
    return get_flag(env, self, &Check::get_id_check_DB);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getIdCheckSC)(JNIEnv* env, jclass, jlong self, jobject) {
    // getIdCheckSC reads get_id_check_SC, a member separate from get_id_check_DB above.
    return get_flag(env, self, &Check::get_id_check_SC);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getBioCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_bio_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getPinCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_pin_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getUsrRuleCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_usr_rule_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getBiopinCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    // getBiopinCheck reads its own member, get_biopin_check, and is not built from the bio and pin
    // flags above.
    return get_flag(env, self, &Check::get_biopin_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getFaceDetectionCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    // The three face detection flags are read one member each, and none of them depends on the
    // others in this code.
    return get_flag(env, self, &Check::get_face_detection_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getFaceDetectionMandatory)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_face_detection_mandatory);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getFaceDetectionPhotoCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_face_detection_photo_check);
}

// The white, VIP and stolen SC list checks are separate flags, each read on its own.
RUVO_NATIVE(jboolean, UserControlCheck_1getWhiteListCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_white_list_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getVIPListCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_VIP_list_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getStolenSCListCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_stolen_SC_list_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getMultiUsrCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_multi_usr_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getDuressCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_duress_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getAccessScheduleCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_access_schedule_check);
}

// The holiday schedule check is its own flag, read apart from the access schedule check.
RUVO_NATIVE(jboolean, UserControlCheck_1getHolidayScheduleCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_holiday_schedule_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getExpiryDateCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_expiry_date_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getTnaExtModeCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_tna_ext_mode_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getJobCodeListCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Check::get_job_code_list_check);
}

RUVO_NATIVE(jboolean, UserControlCheck_1getTimedAntiPassbackCheck)(JNIEnv* env, jclass, jlong self, jobject) {
    // Each call re-reads the flag from the core object, so Java sees its value at the moment of
    // the call.
    return get_flag(env, self, &Check::get_timed_anti_passback_check);
}
