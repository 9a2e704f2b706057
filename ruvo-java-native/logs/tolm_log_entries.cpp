// TolmAuthenticationLogEntry, TolmBioEventsLogEntry and TolmIdentificationLogEntry: the older
// family's decoded log entries, read field by field through their holders.
#include "logs/log_reading_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Authentication = core::Tolm_authentication_log_entry;
using Bio_events = core::Tolm_bio_events_log_entry;
using Identification = core::Tolm_identification_log_entry;

// --- TolmAuthenticationLogEntry ---

RUVO_DELETE_HOLDER(TolmAuthenticationLogEntry, Tolm_authentication_log_entry)
RUVO_SMART_UPCAST(TolmAuthenticationLogEntry, Tolm_authentication_log_entry, Log_entry)

RUVO_NATIVE(jstring, TolmAuthenticationLogEntry_1getDate)(JNIEnv* env, jclass, jlong self, jobject) {
    // Because log_reading_names.h declares this class held, Object_at sends get_text through
    // shared_receiver, so every getter in this file reaches its entry through the holder rather
    // than by address.
    return get_text(env, self, &Authentication::get_date);
}

RUVO_NATIVE(jint, TolmAuthenticationLogEntry_1getActionType)(JNIEnv* env, jclass, jlong self, jobject) {
    // The Java getActionType reads the core's get_action_type_event; get_value converts it with
    // enum_result for the getter's exact return type.
    return get_value(env, self, &Authentication::get_action_type_event);
}

RUVO_NATIVE(jint, TolmAuthenticationLogEntry_1getActionTypeAttendance)(JNIEnv* env, jclass, jlong self, jobject) {
    // Attendance is read from its own core getter and converted the same way as the event action
    // type.
    return get_value(env, self, &Authentication::get_action_type_attendance);
}

RUVO_NATIVE(jlong, TolmAuthenticationLogEntry_1getQualityThreshold)(JNIEnv* env, jclass, jlong self, jobject) {
    // get_uint hands the value to uint_result and returns a jlong, which is the path every
    // unsigned field in this file takes.
    return get_uint(env, self, &Authentication::get_quality_threshold);
}

RUVO_NATIVE(jlong, TolmAuthenticationLogEntry_1getTimeout)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Authentication::get_timeout);
}

RUVO_NATIVE(jlong, TolmAuthenticationLogEntry_1getMatchingThreshold)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Authentication::get_matching_threshold);
}

RUVO_NATIVE(jstring, TolmAuthenticationLogEntry_1getUserId)(JNIEnv* env, jclass, jlong self, jobject) {
    // get_text receives the core string as const std::string& and builds a new Java String from it
    // through string_result on each call.
    return get_text(env, self, &Authentication::get_user_id);
}

RUVO_NATIVE(jlong, TolmAuthenticationLogEntry_1getDurationInSeconds)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Authentication::get_duration_in_seconds);
}

RUVO_NATIVE(jint, TolmAuthenticationLogEntry_1getResult)(JNIEnv* env, jclass, jlong self, jobject) {
    // The result is converted by get_value, like the action types, and so reaches Java as a jint.
    return get_value(env, self, &Authentication::get_result);
}

RUVO_NATIVE(jlong, TolmAuthenticationLogEntry_1getBiometricDataCount)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Authentication::get_biometric_data_count);
}

RUVO_NATIVE(jlong, TolmAuthenticationLogEntry_1getMatchBiometricId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Authentication::get_match_biometric_id);
}

RUVO_NATIVE(jint, TolmAuthenticationLogEntry_1getPressedKey)(JNIEnv* env, jclass, jlong self, jobject) {
    // Here the pressed key comes out as a jint through get_value, whereas VexaTransactionLogEntry
    // returns its pressed key as a jlong through get_uint.
    return get_value(env, self, &Authentication::get_pressed_key);
}

// --- TolmBioEventsLogEntry ---

RUVO_DELETE_HOLDER(TolmBioEventsLogEntry, Tolm_bio_events_log_entry)
RUVO_SMART_UPCAST(TolmBioEventsLogEntry, Tolm_bio_events_log_entry, Log_entry)

RUVO_NATIVE(jint, TolmBioEventsLogEntry_1getActionType)(JNIEnv* env, jclass, jlong self, jobject) {
    // As in the other two entry classes, the Java getActionType maps to get_action_type_event.
    return get_value(env, self, &Bio_events::get_action_type_event);
}

RUVO_NATIVE(jlong, TolmBioEventsLogEntry_1getAdminDatabase)(JNIEnv* env, jclass, jlong self, jobject) {
    // The admin and user database numbers both cross through get_uint as jlong.
    return get_uint(env, self, &Bio_events::get_admin_database);
}

RUVO_NATIVE(jstring, TolmBioEventsLogEntry_1getAdminId)(JNIEnv* env, jclass, jlong self, jobject) {
    // Admin and user ids are texts, and each call yields a new Java String.
    return get_text(env, self, &Bio_events::get_admin_id);
}

RUVO_NATIVE(jstring, TolmBioEventsLogEntry_1getDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Bio_events::get_date);
}

RUVO_NATIVE(jlong, TolmBioEventsLogEntry_1getUserDatabase)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Bio_events::get_user_database);
}

RUVO_NATIVE(jstring, TolmBioEventsLogEntry_1getUserId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Bio_events::get_user_id);
}

// --- TolmIdentificationLogEntry ---

RUVO_DELETE_HOLDER(TolmIdentificationLogEntry, Tolm_identification_log_entry)
RUVO_SMART_UPCAST(TolmIdentificationLogEntry, Tolm_identification_log_entry, Log_entry)

RUVO_NATIVE(jstring, TolmIdentificationLogEntry_1getDate)(JNIEnv* env, jclass, jlong self, jobject) {
    // The identification entry is also declared held, so its getters reach the entry through the
    // holder, as the authentication getters do.
    return get_text(env, self, &Identification::get_date);
}

RUVO_NATIVE(jint, TolmIdentificationLogEntry_1getActionType)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Identification::get_action_type_event);
}

RUVO_NATIVE(jint, TolmIdentificationLogEntry_1getActionTypeAttendance)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Identification::get_action_type_attendance);
}

RUVO_NATIVE(jlong, TolmIdentificationLogEntry_1getFlashType)(JNIEnv* env, jclass, jlong self, jobject) {
    // The flash type crosses as an unsigned value in a jlong, while the action types next to it
    // are jint.
    return get_uint(env, self, &Identification::get_flash_type);
}

RUVO_NATIVE(jstring, TolmIdentificationLogEntry_1getDatabaseName)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Identification::get_database_name);
}

RUVO_NATIVE(jstring, TolmIdentificationLogEntry_1getUserId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Identification::get_user_id);
}

RUVO_NATIVE(jlong, TolmIdentificationLogEntry_1getTimeout)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Identification::get_timeout);
}

RUVO_NATIVE(jlong, TolmIdentificationLogEntry_1getDurationInSeconds)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Identification::get_duration_in_seconds);
}

RUVO_NATIVE(jlong, TolmIdentificationLogEntry_1getPersonIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    // The person index is read with get_uint, like the timeout and duration on either side of it.
    return get_uint(env, self, &Identification::get_person_index);
}

RUVO_NATIVE(jint, TolmIdentificationLogEntry_1getResult)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Identification::get_result);
}

RUVO_NATIVE(jint, TolmIdentificationLogEntry_1getPressedKey)(JNIEnv* env, jclass, jlong self, jobject) {
    // The pressed key is a jint here, as it is for the authentication entry.
    return get_value(env, self, &Identification::get_pressed_key);
}
