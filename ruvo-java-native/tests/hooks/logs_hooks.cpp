// Test hooks for the log values: entries, control sets and user-log iterators built as the core
// builds them, with exact bytes, and the texts a criteria object holds.
#include <jni.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hook_support.h"
#include "velkor/ruvo/criteria.h"
#include "velkor/ruvo/log_entry.h"
#include "velkor/ruvo/transaction_log.h"
#include "velkor/ruvo/user_control.h"
#include "velkor_ruvo_testing_SimLogs.h"

namespace core = velkor::ruvo;

using hooks::at;
using hooks::raw_text;
using hooks::text;

namespace {
// A null array gives an empty vector; every element is read as exact bytes.
std::vector<std::string> texts_of(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts;
    const jsize n = array == nullptr ? 0 : env->GetArrayLength(array);
    for (jsize i = 0; i < n; ++i) {
        auto element = static_cast<jbyteArray>(env->GetObjectArrayElement(array, i));
        texts.push_back(raw_text(env, element));
        env->DeleteLocalRef(element);
    }
    return texts;
}

// Reads exactly N booleans, and the Java array must hold at least that many.
template <std::size_t N>
std::array<bool, N> flags_of(JNIEnv* env, jbooleanArray array) {
    std::array<bool, N> flags{};
    std::array<jboolean, N> raw{};
    env->GetBooleanArrayRegion(array, 0, static_cast<jsize>(N), raw.data());
    for (std::size_t i = 0; i < N; ++i) flags[i] = raw[i] != 0;
    return flags;
}

jlong handle_of(void* pointer) {
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(pointer));
}

// The by-value setter or the getter of a criteria text field.
struct Criteria_text {
    void (core::Criteria::*set)(std::string);
    std::string (core::Criteria::*get)();
};

// Maps a field name to its setter and getter pair. Any other name falls through to end_unique_id.
// The unique-id fields read back through their _as_string getters.
Criteria_text criteria_text(const std::string& field) {
    using C = core::Criteria;
    if (field == "date_to") return {&C::set_date_to, &C::get_date_to};
    if (field == "date_from") return {&C::set_date_from, &C::get_date_from};
    if (field == "user_id") return {&C::set_user_id, &C::get_user_id};
    if (field == "start_unique_id") return {&C::set_start_unique_id, &C::get_start_unique_id_as_string};
    return {&C::set_end_unique_id, &C::get_end_unique_id_as_string};
}
}  // namespace

extern "C" {

// texts holds date, name, first_name, user_id, csn and unique_id. data holds action data, picture
// and infrared picture. control_fields is shared by all three user-control values, while
// available_fields goes only to the entry.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogs_newTransactionLogEntry(
    JNIEnv* env, jclass, jobjectArray texts, jlongArray numbers, jobjectArray data, jbooleanArray referenced,
    jbooleanArray to_do, jbooleanArray done, jobjectArray available_fields, jobjectArray control_fields) {
    const std::vector<std::string> t = texts_of(env, texts);
    std::array<jlong, 11> n{};
    // Exactly 11 numbers are read, in the order assigned below.
    env->GetLongArrayRegion(numbers, 0, 11, n.data());
    const std::vector<std::string> d = texts_of(env, data);
    const std::vector<std::string> control = texts_of(env, control_fields);

    core::Transaction_values v;
    v.date = t[0];
    v.name = t[1];
    v.first_name = t[2];
    v.user_id = t[3];
    v.csn = t[4];
    v.unique_id = t[5];
    v.action_status = static_cast<core::Operation_log_status>(n[0]);
    v.channel = static_cast<unsigned int>(n[1]);
    v.action = static_cast<core::Log_action>(n[2]);
    v.job_code = static_cast<unsigned int>(n[3]);
    v.duration_in_seconds = static_cast<unsigned int>(n[4]);
    v.match_biometric_id = static_cast<unsigned int>(n[5]);
    v.pressed_key = static_cast<unsigned int>(n[6]);
    v.error_code = static_cast<unsigned int>(n[7]);
    v.matching_score = static_cast<long long>(n[8]);
    v.user_role = static_cast<unsigned int>(n[9]);
    v.mask_presence = static_cast<core::Mask_presence>(n[10]);
    // The byte strings are copied into the entry's byte vectors unchanged.
    v.action_data.assign(d[0].begin(), d[0].end());
    v.picture.assign(d[1].begin(), d[1].end());
    v.picture_infrared.assign(d[2].begin(), d[2].end());
    // The number of flags read comes from the core type's own count constant.
    v.referenced_user_control =
        core::User_control_reference(flags_of<core::User_control_reference::reference_count>(env, referenced), control);
    v.to_do_user_control =
        core::User_control_check(flags_of<core::User_control_check::check_count>(env, to_do), control);
    v.done_user_control = core::User_control_check(flags_of<core::User_control_check::check_count>(env, done), control);
    v.available_fields = texts_of(env, available_fields);
    auto entry = std::make_shared<core::Vexa_transaction_log_entry>(std::move(v));
    // The holder is typed as a transaction-entry pointer, which is what useCount expects for any
    // kind but "base".
    return handle_of(new std::shared_ptr<core::Vexa_transaction_log_entry>(std::move(entry)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogs_newUserControlCheck(JNIEnv* env, jclass, jbooleanArray checks,
                                                                             jobjectArray available_fields) {
    return handle_of(new core::User_control_check(flags_of<core::User_control_check::check_count>(env, checks),
                                                  texts_of(env, available_fields)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogs_newUserControlReference(JNIEnv* env, jclass,
                                                                                 jbooleanArray references,
                                                                                 jobjectArray available_fields) {
    return handle_of(new core::User_control_reference(
        flags_of<core::User_control_reference::reference_count>(env, references), texts_of(env, available_fields)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogs_newUserLogIterator(JNIEnv* env, jclass, jobjectArray records) {
    std::vector<std::vector<unsigned char>> raw;
    for (const std::string& r : texts_of(env, records)) raw.emplace_back(r.begin(), r.end());
    // Each record becomes a raw byte vector, and the iterator takes ownership of them.
    return handle_of(new core::User_log_iterator(std::move(raw)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogs_useCount(JNIEnv* env, jclass, jstring kind, jlong holder) {
    // kind "base" means the holder was made as shared_ptr<Log_entry>; any other kind is read as a
    // transaction-entry holder, so the handle's type must match kind.
    if (text(env, kind) == "base") return at<std::shared_ptr<core::Log_entry>>(holder)->use_count();
    return at<std::shared_ptr<core::Vexa_transaction_log_entry>>(holder)->use_count();
}

JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_SimLogs_criteriaText(JNIEnv* env, jclass, jstring field,
                                                                           jlong handle) {
    // ->* calls the getter picked by the field name on the criteria object the handle points to.
    const std::string value = (at<core::Criteria>(handle)->*criteria_text(text(env, field)).get)();
    // The Java array holds the getter's exact bytes, embedded NULs included.
    jbyteArray result = env->NewByteArray(static_cast<jsize>(value.size()));
    env->SetByteArrayRegion(result, 0, static_cast<jsize>(value.size()), reinterpret_cast<const jbyte*>(value.data()));
    return result;
}

// Calls the setter picked by the field name, passing the Java bytes by value as a string.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimLogs_setCriteriaText(JNIEnv* env, jclass, jstring field,
                                                                        jlong handle, jbyteArray bytes) {
    (at<core::Criteria>(handle)->*criteria_text(text(env, field)).set)(raw_text(env, bytes));
}

}  // extern "C"
