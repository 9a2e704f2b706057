// DatabaseField: one field of a user database's schema. Its destructor is not virtual; its delete
// destroys exactly this class.
#include "database/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

// Default field, returned as a raw handle. The core name registered for Database_field in this
// area's core_names.h is what the null texts of its arguments use.
RUVO_NATIVE(jlong, new_1DatabaseField_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Database_field()); }); });
}

RUVO_NATIVE(jlong, new_1DatabaseField_1_1SWIG_11)(JNIEnv* env, jclass, jstring name, jlong size) {
    return guarded<jlong>(env, [&] {
        const std::string text = string_arg(env, name);
        // Name-and-size constructor. The size converts from jlong through uint_arg inside
        // translated, and the privacy flag is left to the core's two-argument constructor.
        return translated(env, [&] { return raw_handle(new core::Database_field(text, uint_arg(size))); });
    });
}

// The third constructor adds the privacy flag, converted from jboolean by bool_arg.
RUVO_NATIVE(jlong, new_1DatabaseField_1_1SWIG_12)(JNIEnv* env, jclass, jstring name, jlong size, jboolean is_private) {
    return guarded<jlong>(env, [&] {
        const std::string text = string_arg(env, name);
        return translated(
            env, [&] { return raw_handle(new core::Database_field(text, uint_arg(size), bool_arg(is_private))); });
    });
}

// Resets name and size on an existing field through the two-argument set_database_field. The
// receiver is resolved before the name is converted, and privacy is left to that overload.
RUVO_NATIVE(void, DatabaseField_1setDatabaseField_1_1SWIG_10)
(JNIEnv* env, jclass, jlong self, jobject, jstring name, jlong size) {
    guarded<void>(env, [&] {
        auto& field = receiver<core::Database_field>(env, self);
        const std::string text = string_arg(env, name);
        translated(env, [&] { field.set_database_field(text, uint_arg(size)); });
    });
}

// Same as the native above, but through the three-argument overload, so the privacy flag is set in
// the same core call.
RUVO_NATIVE(void, DatabaseField_1setDatabaseField_1_1SWIG_11)
(JNIEnv* env, jclass, jlong self, jobject, jstring name, jlong size, jboolean is_private) {
    guarded<void>(env, [&] {
        auto& field = receiver<core::Database_field>(env, self);
        const std::string text = string_arg(env, name);
        translated(env, [&] { field.set_database_field(text, uint_arg(size), bool_arg(is_private)); });
    });
}

// These getters resolve the receiver and call the core member directly. They convert the result
// themselves with string_result, uint_result or bool_result instead of going through get_text,
// get_uint or get_flag.
RUVO_NATIVE(jstring, DatabaseField_1getName)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jstring>(env, [&] {
        auto& field = receiver<core::Database_field>(env, self);
        return string_result(env, translated(env, [&] { return field.get_name(); }));
    });
}

RUVO_NATIVE(jlong, DatabaseField_1getSize)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& field = receiver<core::Database_field>(env, self);
        return uint_result(translated(env, [&] { return field.get_size(); }));
    });
}

RUVO_NATIVE(jboolean, DatabaseField_1isPrivate)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jboolean>(env, [&] {
        auto& field = receiver<core::Database_field>(env, self);
        return bool_result(translated(env, [&] { return field.is_private(); }));
    });
}

// Releases a Database_field handle from any of the three constructors.
RUVO_DELETE_OBJECT(DatabaseField, Database_field)
