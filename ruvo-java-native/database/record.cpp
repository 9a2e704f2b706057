// Record: one user of a users database, with its identifier, duplicate-template setting,
// biometric templates and named user-data fields. Templates, field values and check results come
// out as copies; a template handed in stays Java's.
#include "biometrics/core_names.h"
#include "database/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_NATIVE(jlong, new_1Record_1_1SWIG_10)(JNIEnv* env, jclass) {
    // Three constructors follow: an empty record, one with only an identifier, and one that also
    // sets duplicate-template detection.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Record()); }); });
}

RUVO_NATIVE(jlong, new_1Record_1_1SWIG_11)(JNIEnv* env, jclass, jstring record_id) {
    return guarded<jlong>(env, [&] {
        const std::string id = string_arg(env, record_id);
        return translated(env, [&] { return raw_handle(new core::Record(id)); });
    });
}

RUVO_NATIVE(jlong, new_1Record_1_1SWIG_12)(JNIEnv* env, jclass, jstring record_id, jint detection) {
    return guarded<jlong>(env, [&] {
        const std::string id = string_arg(env, record_id);
        // The detection ordinal is mapped by enum_arg inside translated, so the core constructor
        // runs only after it converts.
        return translated(env, [&] {
            return raw_handle(new core::Record(id, enum_arg<core::Duplicate_template_detection>(detection)));
        });
    });
}

RUVO_DELETE_OBJECT(Record, Record)

RUVO_NATIVE(jstring, Record_1getRecordId)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jstring>(env, [&] {
        // The receiver is bound as non-const here, although only a getter is called.
        auto& record = receiver<core::Record>(env, self);
        return string_result(env, translated(env, [&] { return record.get_record_id(); }));
    });
}

RUVO_NATIVE(void, Record_1setRecordId)(JNIEnv* env, jclass, jlong self, jobject, jstring record_id) {
    guarded<void>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        // The identifier is converted before the core setter, so the record keeps its old id if
        // the conversion does not complete.
        const std::string id = string_arg(env, record_id);
        translated(env, [&] { record.set_record_id(id); });
    });
}

RUVO_NATIVE(jint, Record_1getNoCheckOnTemplate)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        // The core's duplicate-template setting is returned to Java as a jint ordinal through
        // enum_result.
        return enum_result(translated(env, [&] { return record.get_no_check_on_template(); }));
    });
}

RUVO_NATIVE(void, Record_1setNoCheckOnTemplate)(JNIEnv* env, jclass, jlong self, jobject, jint detection) {
    guarded<void>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        // The Java ordinal is converted inside translated, together with the setter call.
        translated(env,
                   [&] { record.set_no_check_on_template(enum_arg<core::Duplicate_template_detection>(detection)); });
    });
}

RUVO_NATIVE(jlong, Record_1getBioDataListSize)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        // The template count comes back widened to jlong through uint_result.
        return uint_result(translated(env, [&] { return record.get_bio_data_list_size(); }));
    });
}

RUVO_NATIVE(jlong, Record_1getBioData)(JNIEnv* env, jclass, jlong self, jobject, jlong index) {
    return guarded<jlong>(env, [&] {
        const auto& record = receiver<core::Record>(env, self);
        // The template at `index` leaves as a new heap copy owned by Java. The index is narrowed
        // inside the lambda.
        return new_copy(translated(env, [&] { return record.get_bio_data(uint_arg(index)); }));
    });
}

RUVO_NATIVE(void, Record_1add_1bio_1data)(JNIEnv* env, jclass, jlong self, jobject, jlong bio_data, jobject) {
    guarded<void>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        // The template handle is bound as const, so add_bio_data only reads it and the Java object
        // keeps it.
        const auto& added = const_ref_arg<core::Bio_data>(env, bio_data);
        translated(env, [&] { record.add_bio_data(added); });
    });
}

RUVO_NATIVE(void, Record_1removeBioData)(JNIEnv* env, jclass, jlong self, jobject, jlong index) {
    guarded<void>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        // Removal by position. The index is narrowed just before remove_bio_data, and out-of-range
        // behaviour is left to the core.
        translated(env, [&] { record.remove_bio_data(uint_arg(index)); });
    });
}

RUVO_NATIVE(void, Record_1resetBioDataList)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        // Clears all templates in one core call. No Java argument is read.
        translated(env, [&] { record.reset_bio_data_list(); });
    });
}

RUVO_NATIVE(jobjectArray, Record_1getUserDataNamesList)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobjectArray>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        // The field names come back as a new Java String array.
        return string_array_result(env, translated(env, [&] { return record.get_user_data_names_list(); }));
    });
}

RUVO_NATIVE(jbyteArray, Record_1getUserDataField)(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    return guarded<jbyteArray>(env, [&] {
        const auto& record = receiver<core::Record>(env, self);
        const std::string field = string_arg(env, name);
        // The field name is converted first. The stored bytes then become a new Java byte array.
        return bytes_result(env, translated(env, [&] { return record.get_user_data_field(field); }));
    });
}

RUVO_NATIVE(void, Record_1setUserDataField)(JNIEnv* env, jclass, jlong self, jobject, jstring name, jbyteArray value) {
    guarded<void>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        const std::string field = string_arg(env, name);
        // The name and the value are both copied out of Java before set_user_data_field runs, so
        // no partly read value reaches the record.
        const std::vector<unsigned char> bytes = bytes_arg(env, value);
        translated(env, [&] { record.set_user_data_field(field, bytes); });
    });
}

RUVO_NATIVE(void, Record_1deleteUserDataField)(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    guarded<void>(env, [&] {
        auto& record = receiver<core::Record>(env, self);
        const std::string field = string_arg(env, name);
        // Removal by name. The name is converted before the core call.
        translated(env, [&] { record.delete_user_data_field(field); });
    });
}

RUVO_NATIVE(jlong, Record_1check)(JNIEnv* env, jclass, jlong self, jobject, jlong format, jobject) {
    return guarded<jlong>(env, [&] {
        const auto& record = receiver<core::Record>(env, self);
        // The record and the format are both bound as const. Only the check result is new, and it
        // leaves as a heap copy.
        const auto& schema = const_ref_arg<core::Database_format>(env, format);
        return new_copy(translated(env, [&] { return record.check(schema); }));
    });
}
