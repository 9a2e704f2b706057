// VexaTransactionLogEntry: one transaction of the newer family's log, read-only, held through a
// holder. The user-control snapshots come out as new copies that Java owns and that outlive the entry.
#include "logs/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Entry = core::Vexa_transaction_log_entry;

RUVO_NATIVE(jint, VexaTransactionLogEntry_1getActionStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    // Each getter reads the entry through Object_at<Vexa_transaction_log_entry>::get inside
    // get_field; the action status is converted by enum_result for the getter's return type.
    return get_value(env, self, &Entry::get_action_status);
}

RUVO_NATIVE(jstring, VexaTransactionLogEntry_1getDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Entry::get_date);
}

RUVO_NATIVE(jstring, VexaTransactionLogEntry_1getName)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Entry::get_name);
}

RUVO_NATIVE(jstring, VexaTransactionLogEntry_1getFirstName)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Entry::get_first_name);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getChannel)(JNIEnv* env, jclass, jlong self, jobject) {
    // The channel, like every get_uint field below, is returned to Java as a jlong through
    // uint_result.
    return get_uint(env, self, &Entry::get_channel);
}

RUVO_NATIVE(jbyteArray, VexaTransactionLogEntry_1getActionData)(JNIEnv* env, jclass, jlong self, jobject) {
    // get_bytes builds a new byte[] from the returned vector through bytes_result on every call,
    // so Java never shares the entry's buffer.
    return get_bytes(env, self, &Entry::get_action_data);
}

RUVO_NATIVE(jint, VexaTransactionLogEntry_1getAction)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Entry::get_action);
}

RUVO_NATIVE(jstring, VexaTransactionLogEntry_1getUserId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Entry::get_user_id);
}

RUVO_NATIVE(jstring, VexaTransactionLogEntry_1getCsn)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Entry::get_csn);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getJobCode)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Entry::get_job_code);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getDurationInSeconds)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Entry::get_duration_in_seconds);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getMatchBiometricId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Entry::get_match_biometric_id);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getPressedKey)(JNIEnv* env, jclass, jlong self, jobject) {
    // Unlike the older family's entries, the pressed key here goes through get_uint and comes out
    // as a jlong.
    return get_uint(env, self, &Entry::get_pressed_key);
}

RUVO_NATIVE(jbyteArray, VexaTransactionLogEntry_1getPicture)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Entry::get_picture);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getErrorCode)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Entry::get_error_code);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getMatchingScore)(JNIEnv* env, jclass, jlong self, jobject) {
    // get_long applies only a static_cast to jlong, without the uint_result step the fields around
    // it use.
    return get_long(env, self, &Entry::get_matching_score);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getUserRole)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Entry::get_user_role);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getReferencedUserControl)(JNIEnv* env, jclass, jlong self, jobject) {
    // get_copy hands the returned value to new_copy, so Java receives the handle of a separate
    // heap object, which it must free on its own after this entry is gone.
    return get_copy(env, self, &Entry::get_referenced_user_control);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getToDoUserControl)(JNIEnv* env, jclass, jlong self, jobject) {
    // The to-do and done controls are two separate copies, and each call makes a new handle.
    return get_copy(env, self, &Entry::get_to_do_user_control);
}

RUVO_NATIVE(jlong, VexaTransactionLogEntry_1getDoneUserControl)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_copy(env, self, &Entry::get_done_user_control);
}

RUVO_NATIVE(jstring, VexaTransactionLogEntry_1getUniqueId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Entry::get_unique_id);
}

RUVO_NATIVE(jint, VexaTransactionLogEntry_1getMaskPresence)(JNIEnv* env, jclass, jlong self, jobject) {
    // The mask presence is converted like the other enumerations, through get_value into a jint.
    return get_value(env, self, &Entry::get_mask_presence);
}

RUVO_NATIVE(jbyteArray, VexaTransactionLogEntry_1getPictureInfrared)(JNIEnv* env, jclass, jlong self, jobject) {
    // The infrared picture takes the same path as getPicture and yields a new byte[] each call.
    return get_bytes(env, self, &Entry::get_picture_infrared);
}

// The one virtual getter of the entry.
RUVO_AVAILABLE_FIELDS(VexaTransactionLogEntry, Vexa_transaction_log_entry)

RUVO_DELETE_HOLDER(VexaTransactionLogEntry, Vexa_transaction_log_entry)
RUVO_SMART_UPCAST(VexaTransactionLogEntry, Vexa_transaction_log_entry, Log_entry)
