// DatabaseFormat: construction, field list, field lookup and the four numeric settings. Fields go
// in and come out as copies. Its destructor is not virtual, so its delete is its own.
#include "database/core_names.h"
#include "runtime/native.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
// Shared by the four numeric getters at the end of the file. `get` points to one of
// Database_format's const getters, so one body serves all four, and uint_result widens the
// unsigned answer into the jlong that Java sees.
jlong setting(JNIEnv* env, jlong self, unsigned int (core::Database_format::*get)() const) {
    return guarded<jlong>(env, [&] {
        auto& format = receiver<core::Database_format>(env, self);
        return uint_result(translated(env, [&] { return (format.*get)(); }));
    });
}

// Setter counterpart of `setting`. `set` picks which of the four settings is written. The jlong
// from Java is narrowed by uint_arg inside the lambda handed to translated, so the narrowing and
// the core call run as one step.
void set_setting(JNIEnv* env, jlong self, void (core::Database_format::*set)(unsigned int), jlong value) {
    guarded<void>(env, [&] {
        auto& format = receiver<core::Database_format>(env, self);
        translated(env, [&] { (format.*set)(uint_arg(value)); });
    });
}
}  // namespace

// The new object leaves as a raw handle. Java holds it until delete_1DatabaseFormat deletes it
// with a plain delete.
RUVO_NATIVE(jlong, new_1DatabaseFormat)(JNIEnv* env, jclass) {
    return guarded<jlong>(env,
                          [&] { return translated(env, [&] { return raw_handle(new core::Database_format()); }); });
}

// The jobject after `self` is never read. The receiver comes only from the jlong handle.
RUVO_NATIVE(jlong, DatabaseFormat_1getFieldsCount)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& format = receiver<core::Database_format>(env, self);
        return uint_result(translated(env, [&] { return format.get_fields_count(); }));
    });
}

RUVO_NATIVE(jlong, DatabaseFormat_1getField)(JNIEnv* env, jclass, jlong self, jobject, jlong index) {
    return guarded<jlong>(env, [&] {
        // The receiver is bound as const, so this read cannot change the format. The index is
        // narrowed only inside the lambda, after the handle has been resolved.
        const auto& format = receiver<core::Database_format>(env, self);
        return new_copy(translated(env, [&] { return format.get_field(uint_arg(index)); }));
    });
}

RUVO_NATIVE(void, DatabaseFormat_1addField)(JNIEnv* env, jclass, jlong self, jobject, jlong field, jobject) {
    guarded<void>(env, [&] {
        auto& format = receiver<core::Database_format>(env, self);
        // The field handle is resolved before add_field is entered, so the format is untouched
        // until both handles have been read.
        const auto& added = const_ref_arg<core::Database_field>(env, field);
        translated(env, [&] { format.add_field(added); });
    });
}

RUVO_NATIVE(void, DatabaseFormat_1removeField)(JNIEnv* env, jclass, jlong self, jobject, jlong index) {
    guarded<void>(env, [&] {
        auto& format = receiver<core::Database_format>(env, self);
        // uint_arg narrows the index just before remove_field runs. What happens to an index past
        // the last field is left to the core.
        translated(env, [&] { format.remove_field(uint_arg(index)); });
    });
}

RUVO_NATIVE(jlong, DatabaseFormat_1get_1field_1by_1name)(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    return guarded<jlong>(env, [&] {
        const auto& format = receiver<core::Database_format>(env, self);
        // The Java name becomes a std::string before the lookup. The found field then leaves as a
        // new heap copy, as in getField.
        const std::string text = string_arg(env, name);
        return new_copy(translated(env, [&] { return format.get_field_by_name(text); }));
    });
}

RUVO_NATIVE(void, DatabaseFormat_1setBioDataType)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    // Each of the eight setting natives only names its member function. All handle lookup and
    // number conversion lives in set_setting and setting.
    set_setting(env, self, &core::Database_format::set_bio_data_type, value);
}

RUVO_NATIVE(jlong, DatabaseFormat_1getBioDataType)(JNIEnv* env, jclass, jlong self, jobject) {
    return setting(env, self, &core::Database_format::get_bio_data_type);
}

RUVO_NATIVE(void, DatabaseFormat_1setBioDataMaxCount)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_setting(env, self, &core::Database_format::set_bio_data_max_count, value);
}

RUVO_NATIVE(jlong, DatabaseFormat_1getBioDataMaxCount)(JNIEnv* env, jclass, jlong self, jobject) {
    return setting(env, self, &core::Database_format::get_bio_data_max_count);
}

RUVO_NATIVE(void, DatabaseFormat_1setBioDataMinCount)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_setting(env, self, &core::Database_format::set_bio_data_min_count, value);
}

RUVO_NATIVE(jlong, DatabaseFormat_1getBioDataMinCount)(JNIEnv* env, jclass, jlong self, jobject) {
    return setting(env, self, &core::Database_format::get_bio_data_min_count);
}

RUVO_NATIVE(void, DatabaseFormat_1setRecordIdMaxSize)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_setting(env, self, &core::Database_format::set_record_id_max_size, value);
}

RUVO_NATIVE(jlong, DatabaseFormat_1getRecordIdMaxSize)(JNIEnv* env, jclass, jlong self, jobject) {
    return setting(env, self, &core::Database_format::get_record_id_max_size);
}

RUVO_NATIVE(void, delete_1DatabaseFormat)(JNIEnv*, jclass, jlong handle) {
    // Runs outside guarded and takes no env. The handle is deleted directly, so each handle made
    // by new_1DatabaseFormat must reach here exactly once.
    delete raw_pointer<core::Database_format>(handle);
}
