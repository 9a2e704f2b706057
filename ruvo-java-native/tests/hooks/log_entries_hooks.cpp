// Test hooks for reading retrieved logs: the older family's entries, interpreters over chosen
// entries and lines, and log descriptions with chosen values, as the core makes them.
#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hook_support.h"
#include "velkor/ruvo/log_information.h"
#include "velkor/ruvo/log_interpreter.h"
#include "velkor/ruvo/tolm_log_entries.h"
#include "velkor/ruvo/transaction_log.h"
#include "velkor_ruvo_testing_SimLogEntries.h"

namespace core = velkor::ruvo;

namespace {

// Each element is a byte[] read as exact bytes, so embedded NULs survive.
std::vector<std::string> texts_of(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts;
    for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
        auto element = static_cast<jbyteArray>(env->GetObjectArrayElement(array, i));
        texts.push_back(hooks::raw_text(env, element));
        env->DeleteLocalRef(element);
    }
    return texts;
}

// Each jlong is narrowed to unsigned int; for example, 4294967296 becomes 0 and -1 becomes
// 4294967295.
std::vector<unsigned int> numbers_of(JNIEnv* env, jlongArray array) {
    std::vector<jlong> raw(static_cast<std::size_t>(env->GetArrayLength(array)));
    env->GetLongArrayRegion(array, 0, static_cast<jsize>(raw.size()), raw.data());
    std::vector<unsigned int> numbers;
    for (jlong n : raw) numbers.push_back(static_cast<unsigned int>(n));
    return numbers;
}

template <class T>
jlong handle_of(T* pointer) {
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(pointer));
}

// A LogEntry holder, as the base view of an entry.
jlong entry_holder(std::shared_ptr<core::Log_entry> entry) {
    // The holder is a heap shared_ptr, so the handle itself owns one reference and the entry lives
    // until the holder is deleted. useCount counts this reference.
    return handle_of(new std::shared_ptr<core::Log_entry>(std::move(entry)));
}

template <class E>
E as_enum(unsigned int value) {
    // The value passes through int before the enum cast, so unsigned values above INT_MAX arrive
    // as negative enumerators.
    return static_cast<E>(static_cast<int>(value));
}

// An entry of no class that the binding knows.
class Foreign_entry : public core::Log_entry {
public:
    // Built with only the base class and whatever entry type the test passes in.
    explicit Foreign_entry(core::Entry_type type) : Log_entry(type) {}
};

// An entry that is both a biometric-database event and an identification.
class Twofold_entry : public core::Tolm_bio_events_log_entry, public core::Tolm_identification_log_entry {
public:
    // Each base is built with its own entry type and empty values.
    Twofold_entry()
        : Tolm_bio_events_log_entry(core::ENTRY_TYPE_BIO_EVENTS, {}),
          Tolm_identification_log_entry(core::ENTRY_TYPE_IDENTIFICATION, {}) {}
};

}  // namespace

extern "C" {

// texts must hold at least 2 items (date, user_id) and numbers at least 10, in the order assigned
// below. The entry type comes from Java, so an entry class can be paired with any type value.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_authenticationEntry(JNIEnv* env, jclass, jint type,
                                                                                   jobjectArray texts,
                                                                                   jlongArray numbers) {
    const auto t = texts_of(env, texts);
    const auto n = numbers_of(env, numbers);
    core::Tolm_authentication_values v;
    v.date = t[0];
    v.user_id = t[1];
    v.action_type_event = as_enum<core::Authentication_log_event>(n[0]);
    v.action_type_attendance = as_enum<core::Attendance_action_type>(n[1]);
    v.quality_threshold = n[2];
    v.timeout = n[3];
    v.matching_threshold = n[4];
    v.duration_in_seconds = n[5];
    v.result = as_enum<core::Log_result>(n[6]);
    v.biometric_data_count = n[7];
    v.match_biometric_id = n[8];
    v.pressed_key = as_enum<core::Pressed_key>(n[9]);
    return entry_holder(std::make_shared<core::Tolm_authentication_log_entry>(static_cast<core::Entry_type>(type), v));
}

// texts holds admin_id, date and user_id; numbers holds the event, the admin database and the user
// database.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_bioEventsEntry(JNIEnv* env, jclass, jint type,
                                                                              jobjectArray texts, jlongArray numbers) {
    const auto t = texts_of(env, texts);
    const auto n = numbers_of(env, numbers);
    core::Tolm_bio_events_values v;
    v.admin_id = t[0];
    v.date = t[1];
    v.user_id = t[2];
    v.action_type_event = as_enum<core::Biometric_database_log_event>(n[0]);
    v.admin_database = n[1];
    v.user_database = n[2];
    return entry_holder(std::make_shared<core::Tolm_bio_events_log_entry>(static_cast<core::Entry_type>(type), v));
}

// texts holds date, database_name and user_id; numbers holds 8 values in the order assigned below.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_identificationEntry(JNIEnv* env, jclass, jint type,
                                                                                   jobjectArray texts,
                                                                                   jlongArray numbers) {
    const auto t = texts_of(env, texts);
    const auto n = numbers_of(env, numbers);
    core::Tolm_identification_values v;
    v.date = t[0];
    v.database_name = t[1];
    v.user_id = t[2];
    v.action_type_event = as_enum<core::Identification_log_event>(n[0]);
    v.action_type_attendance = as_enum<core::Attendance_action_type>(n[1]);
    v.flash_type = n[2];
    v.timeout = n[3];
    v.duration_in_seconds = n[4];
    v.person_index = n[5];
    v.result = as_enum<core::Log_result>(n[6]);
    v.pressed_key = as_enum<core::Pressed_key>(n[7]);
    return entry_holder(std::make_shared<core::Tolm_identification_log_entry>(static_cast<core::Entry_type>(type), v));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_transactionEntry(JNIEnv*, jclass) {
    // A transaction entry with default-constructed values.
    return entry_holder(std::make_shared<core::Vexa_transaction_log_entry>(core::Transaction_values{}));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_foreignEntry(JNIEnv*, jclass, jint type) {
    return entry_holder(std::make_shared<Foreign_entry>(static_cast<core::Entry_type>(type)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_twofoldEntry(JNIEnv*, jclass) {
    auto both = std::make_shared<Twofold_entry>();
    // The aliasing constructor shares ownership with both but points at the Log_entry reached
    // through the bio-events base. The inner cast picks that path to Log_entry.
    return entry_holder(std::shared_ptr<core::Log_entry>(
        both, static_cast<core::Log_entry*>(static_cast<core::Tolm_bio_events_log_entry*>(both.get()))));
}

// entries holds holder handles, where 0 stands for a null entry in that slot. Each line is
// converted into a byte vector.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_newInterpreter(JNIEnv* env, jclass, jlongArray entries,
                                                                              jobjectArray lines) {
    std::vector<jlong> holders(static_cast<std::size_t>(env->GetArrayLength(entries)));
    env->GetLongArrayRegion(entries, 0, static_cast<jsize>(holders.size()), holders.data());
    std::vector<std::shared_ptr<core::Log_entry>> chosen;
    for (jlong holder : holders)
        chosen.push_back(holder == 0 ? nullptr : *hooks::at<std::shared_ptr<core::Log_entry>>(holder));
    std::vector<std::vector<unsigned char>> raw;
    for (const auto& line : texts_of(env, lines)) raw.emplace_back(line.begin(), line.end());
    return handle_of(new core::Log_interpreter(std::move(chosen), std::move(raw)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_useCount(JNIEnv*, jclass, jlong base_holder) {
    // The count includes the holder itself, plus any copies held by interpreters or other owners.
    return hooks::at<std::shared_ptr<core::Log_entry>>(base_holder)->use_count();
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_tolmLogInformation(JNIEnv* env, jclass,
                                                                                  jlongArray numbers,
                                                                                  jbooleanArray flags) {
    const auto n = numbers_of(env, numbers);
    jboolean f[3] = {};
    // Exactly three flags are read, in the order base_state, is_log_enabled,
    // is_bio_events_log_exist; numbers must hold at least five values.
    env->GetBooleanArrayRegion(flags, 0, 3, f);
    core::Tolm_log_values v;
    v.version = n[0];
    v.current_line_index = n[1];
    v.max_number_of_lines = n[2];
    v.line_size = n[3];
    v.bio_events_number_of_lines = n[4];
    v.base_state = f[0] != 0;
    v.is_log_enabled = f[1] != 0;
    v.is_bio_events_log_exist = f[2] != 0;
    return handle_of(new std::shared_ptr<core::Tolm_log_information>(std::make_shared<core::Tolm_log_information>(v)));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogEntries_vexaLogInformation(JNIEnv*, jclass, jlong capacity,
                                                                                  jlong size) {
    // Capacity and size are narrowed to unsigned int before construction.
    return handle_of(new std::shared_ptr<core::Vexa_log_information>(std::make_shared<core::Vexa_log_information>(
        static_cast<unsigned int>(capacity), static_cast<unsigned int>(size))));
}

}  // extern "C"
