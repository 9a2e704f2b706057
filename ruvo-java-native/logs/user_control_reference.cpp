// UserControlReference: where the reference data of each user control of a logged transaction lay,
// in the terminal's database or on the smart card. Its destructor is not virtual.
#include "logs/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Reference = core::User_control_reference;

RUVO_NATIVE(jlong, new_1UserControlReference)(JNIEnv* env, jclass) {
    // Returns a default-constructed reference as a handle through raw_handle, inside translated
    // and guarded.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Reference()); }); });
}

// Handles from new_1UserControlReference are released through the delete native this macro
// declares.
RUVO_DELETE_OBJECT(UserControlReference, User_control_reference)
RUVO_AVAILABLE_FIELDS(UserControlReference, User_control_reference)

RUVO_NATIVE(jboolean, UserControlReference_1getControlModeRefInDB)(JNIEnv* env, jclass, jlong self, jobject) {
    // Each getter is a get_flag over the core member with the matching snake-case name, turned
    // into a jboolean by bool_result.
    return get_flag(env, self, &Reference::get_control_mode_ref_in_DB);
}

RUVO_NATIVE(jboolean, UserControlReference_1getUserRecordRefInDB)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Reference::get_user_record_ref_in_DB);
}

RUVO_NATIVE(jboolean, UserControlReference_1getIdCheckRefInDB)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Reference::get_id_check_ref_in_DB);
}

RUVO_NATIVE(jboolean, UserControlReference_1getIdCheckRefOnSC)(JNIEnv* env, jclass, jlong self, jobject) {
    // Among this class's getters, only the id check has both an InDB and an OnSC flag; the two are
    // read separately.
    return get_flag(env, self, &Reference::get_id_check_ref_on_SC);
}

RUVO_NATIVE(jboolean, UserControlReference_1getFingerRefInDB)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Reference::get_finger_ref_in_DB);
}

RUVO_NATIVE(jboolean, UserControlReference_1getPinRefInDB)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Reference::get_pin_ref_in_DB);
}

RUVO_NATIVE(jboolean, UserControlReference_1getExpiryDateRefInDB)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Reference::get_expiry_date_ref_in_DB);
}

RUVO_NATIVE(jboolean, UserControlReference_1getAccessScheduleRefInDB)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Reference::get_access_schedule_ref_in_DB);
}

RUVO_NATIVE(jboolean, UserControlReference_1getHolidayScheduleRefInDB)(JNIEnv* env, jclass, jlong self, jobject) {
    // The holiday schedule flag, like the access schedule one, is read straight from its core
    // member.
    return get_flag(env, self, &Reference::get_holiday_schedule_ref_in_DB);
}
