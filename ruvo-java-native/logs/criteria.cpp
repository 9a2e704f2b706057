// Criteria: the criteria of a log search. Every field has a setter, a getter and a test of
// whether it was set (the numeric action has no test). Java owns the object; log queries only read it.
#include <string>
#include <vector>

#include "logs/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using core::Criteria;

// Criteria is made bare, not in a holder, and RUVO_DELETE_OBJECT frees it. The handle is the raw
// pointer that every accessor below reads.
RUVO_NATIVE(jlong, new_1Criteria)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Criteria()); }); });
}

RUVO_DELETE_OBJECT(Criteria, Criteria)

RUVO_NATIVE(void, Criteria_1setFilter)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    // Each accessor here goes through a shared helper that takes a Criteria member pointer. The
    // pointer's type picks both the receiver class and the conversion.
    set_value(env, self, &Criteria::set_filter, value);
}

RUVO_NATIVE(jint, Criteria_1getFilter)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_filter);
}

RUVO_NATIVE(jboolean, Criteria_1isFilterSet)(JNIEnv* env, jclass, jlong self, jobject) {
    // A caller that must tell an unset filter from one set to its default checks this before
    // reading getFilter.
    return get_flag(env, self, &Criteria::is_filter_set);
}

RUVO_NATIVE(void, Criteria_1setActionStatus)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    // Integer fields such as the action status pass as a jint through set_value and come back
    // through get_value.
    set_value(env, self, &Criteria::set_action_status, value);
}

RUVO_NATIVE(jint, Criteria_1getActionStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_action_status);
}

RUVO_NATIVE(jboolean, Criteria_1isActionStatusSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_action_status_set);
}

RUVO_NATIVE(void, Criteria_1setDateTo)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    // Dates cross as Java strings: set_text converts the text, and get_text makes a new Java
    // string from the core's value.
    set_text(env, self, &Criteria::set_date_to, value);
}

RUVO_NATIVE(jstring, Criteria_1getDateTo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Criteria::get_date_to);
}

RUVO_NATIVE(jboolean, Criteria_1isDateToSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_date_to_set);
}

RUVO_NATIVE(void, Criteria_1setDateFrom)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Criteria::set_date_from, value);
}

RUVO_NATIVE(jstring, Criteria_1getDateFrom)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Criteria::get_date_from);
}

RUVO_NATIVE(jboolean, Criteria_1isDateFromSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_date_from_set);
}

RUVO_NATIVE(void, Criteria_1setUserId)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    // The user id is text, not a number, unlike the line offsets and counts below.
    set_text(env, self, &Criteria::set_user_id, value);
}

RUVO_NATIVE(jstring, Criteria_1getUserId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Criteria::get_user_id);
}

RUVO_NATIVE(jboolean, Criteria_1isUserIdSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_user_id_set);
}

RUVO_NATIVE(void, Criteria_1setLogAction)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Criteria::set_log_action, value);
}

RUVO_NATIVE(jint, Criteria_1getLogAction)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_log_action);
}

RUVO_NATIVE(jboolean, Criteria_1isLogActionSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_log_action_set);
}

RUVO_NATIVE(void, Criteria_1setPhotoStatus)(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    // The photo status is a boolean field of its own. get_flag serves both its getter and its set
    // test, so both return jboolean.
    set_flag(env, self, &Criteria::set_photo_status, value);
}

RUVO_NATIVE(jboolean, Criteria_1getPhotoStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::get_photo_status);
}

RUVO_NATIVE(jboolean, Criteria_1isPhotoStatusSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_photo_status_set);
}

// The pattern's bytes keep their bit patterns both ways.
RUVO_NATIVE(void, Criteria_1setDbPattern)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    // set_field gets the conversion as a lambda rather than a ready value, so set_field decides
    // when bytes_arg runs.
    set_field(env, self, &Criteria::set_db_pattern, [&] { return bytes_arg(env, value); });
}

RUVO_NATIVE(jbyteArray, Criteria_1getDbPattern)(JNIEnv* env, jclass, jlong self, jobject) {
    // get_bytes returns the pattern as a new Java byte array.
    return get_bytes(env, self, &Criteria::get_db_pattern);
}

RUVO_NATIVE(jboolean, Criteria_1isDbPatternSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_db_pattern_set);
}

// Access, db and log lines each have an offset and an nb_line field. Each one is set and tested on
// its own, and nothing here ties an offset to its count.
RUVO_NATIVE(void, Criteria_1setAccessLineOffset)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Criteria::set_access_line_offset, value);
}

RUVO_NATIVE(jint, Criteria_1getAccessLineOffset)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_access_line_offset);
}

RUVO_NATIVE(jboolean, Criteria_1isAccessLineOffsetSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_access_line_offset_set);
}

RUVO_NATIVE(void, Criteria_1setAccessNbLine)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Criteria::set_access_nb_line, value);
}

RUVO_NATIVE(jint, Criteria_1getAccessNbLine)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_access_nb_line);
}

RUVO_NATIVE(jboolean, Criteria_1isAccessNbLineSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_access_nb_line_set);
}

RUVO_NATIVE(void, Criteria_1setDbLineOffset)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Criteria::set_db_line_offset, value);
}

RUVO_NATIVE(jint, Criteria_1getDbLineOffset)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_db_line_offset);
}

RUVO_NATIVE(jboolean, Criteria_1isDbLineOffsetSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_db_line_offset_set);
}

RUVO_NATIVE(void, Criteria_1setDbNbLine)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Criteria::set_db_nb_line, value);
}

RUVO_NATIVE(jint, Criteria_1getDbNbLine)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_db_nb_line);
}

RUVO_NATIVE(jboolean, Criteria_1isDbNbLineSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_db_nb_line_set);
}

RUVO_NATIVE(void, Criteria_1setLogLineOffset)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Criteria::set_log_line_offset, value);
}

RUVO_NATIVE(jint, Criteria_1getLogLineOffset)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_log_line_offset);
}

RUVO_NATIVE(jboolean, Criteria_1isLogLineOffsetSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_log_line_offset_set);
}

RUVO_NATIVE(void, Criteria_1setLogNbLine)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Criteria::set_log_nb_line, value);
}

RUVO_NATIVE(jint, Criteria_1getLogNbLine)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_log_nb_line);
}

RUVO_NATIVE(jboolean, Criteria_1isLogNbLineSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_log_nb_line_set);
}

RUVO_NATIVE(void, Criteria_1setReadStatus)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    // The read status is a plain jint field with its own set test, like the other integer fields.
    set_value(env, self, &Criteria::set_read_status, value);
}

RUVO_NATIVE(jint, Criteria_1getReadStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Criteria::get_read_status);
}

RUVO_NATIVE(jboolean, Criteria_1isReadStatusSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_read_status_set);
}

// The numeric action has no test of whether it was set.
RUVO_NATIVE(void, Criteria_1setThriftNumericAction)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Criteria::set_thrift_numeric_action, value);
}

RUVO_NATIVE(jint, Criteria_1getThriftNumericAction)(JNIEnv* env, jclass, jlong self, jobject) {
    // Only the getter is exported for this field, so Java cannot tell a value that was set from
    // one that was not.
    return get_value(env, self, &Criteria::get_thrift_numeric_action);
}

RUVO_NATIVE(void, Criteria_1setStartUniqueId)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    // The start id is set from text. The getter reads get_start_unique_id_as_string, not a getter
    // paired by name with the setter, so whether the text read back equals the text set depends on
    // that core getter.
    set_text(env, self, &Criteria::set_start_unique_id, value);
}

RUVO_NATIVE(jstring, Criteria_1getStartUniqueId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Criteria::get_start_unique_id_as_string);
}

RUVO_NATIVE(jboolean, Criteria_1isStartUniqueIdSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Criteria::is_start_unique_id_set);
}

RUVO_NATIVE(void, Criteria_1setEndUniqueId)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    // As with the start id, this is set from text and read back through
    // get_end_unique_id_as_string.
    set_text(env, self, &Criteria::set_end_unique_id, value);
}

RUVO_NATIVE(jstring, Criteria_1getEndUniqueId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Criteria::get_end_unique_id_as_string);
}

RUVO_NATIVE(jboolean, Criteria_1isEndUniqueIdSet)(JNIEnv* env, jclass, jlong self, jobject) {
    // This tests the end id apart from the start id, so a range may have only one bound set.
    return get_flag(env, self, &Criteria::is_end_unique_id_set);
}
