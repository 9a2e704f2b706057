// DynamicMessage: a message shown to one user within a period. Its destructor is not virtual, so
// its delete is its own. The time range goes in and comes out as a copy.
#include "database/core_names.h"
#include "runtime/accessors.h"
#include "runtime/native.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_NATIVE(jlong, new_1DynamicMessage_1_1SWIG_10)(JNIEnv* env, jclass) {
    // Builds an empty message. The other constructor below takes a record id and a type.
    return guarded<jlong>(env,
                          [&] { return translated(env, [&] { return raw_handle(new core::Dynamic_message()); }); });
}

RUVO_NATIVE(jlong, new_1DynamicMessage_1_1SWIG_11)(JNIEnv* env, jclass, jstring record_id, jint type) {
    return guarded<jlong>(env, [&] {
        const std::string id = string_arg(env, record_id);
        // The id is converted before the core constructor runs, and the type ordinal is mapped by
        // enum_arg inside the same translated step.
        return translated(
            env, [&] { return raw_handle(new core::Dynamic_message(id, enum_arg<core::Dynamic_message_type>(type))); });
    });
}

RUVO_NATIVE(void, delete_1DynamicMessage)(JNIEnv*, jclass, jlong handle) {
    // Runs outside guarded and takes no env. Each handle from either constructor must be deleted
    // here exactly once.
    delete raw_pointer<core::Dynamic_message>(handle);
}

RUVO_NATIVE(jstring, DynamicMessage_1getRecordId)(JNIEnv* env, jclass, jlong self, jobject) {
    // The text getters and setters use the shared get_text and set_text helpers and name only the
    // member function.
    return get_text(env, self, &core::Dynamic_message::get_record_id);
}

RUVO_NATIVE(void, DynamicMessage_1setRecordId)(JNIEnv* env, jclass, jlong self, jobject, jstring record_id) {
    set_text(env, self, &core::Dynamic_message::set_record_id, record_id);
}

RUVO_NATIVE(jint, DynamicMessage_1getDynamicMessageType)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        const auto& message = receiver<core::Dynamic_message>(env, self);
        // The core enum is handed back to Java as a jint through enum_result.
        return enum_result(translated(env, [&] { return message.get_dynamic_message_type(); }));
    });
}

RUVO_NATIVE(void, DynamicMessage_1setDynamicMessageType)(JNIEnv* env, jclass, jlong self, jobject, jint type) {
    guarded<void>(env, [&] {
        auto& message = receiver<core::Dynamic_message>(env, self);
        // The ordinal is converted before translated runs. Unlike in the record setter, a
        // conversion failure here happens outside the core step.
        const auto value = enum_arg<core::Dynamic_message_type>(type);
        translated(env, [&] { message.set_dynamic_message_type(value); });
    });
}

RUVO_NATIVE(jstring, DynamicMessage_1getMessage)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &core::Dynamic_message::get_message);
}

RUVO_NATIVE(void, DynamicMessage_1setMessage_1_1SWIG_10)(JNIEnv* env, jclass, jlong self, jobject, jstring message) {
    // set_message is overloaded: the text form.
    set_text(env, self,
             static_cast<void (core::Dynamic_message::*)(const std::string&)>(&core::Dynamic_message::set_message),
             message);
}

RUVO_NATIVE(void, DynamicMessage_1setMessage_1_1SWIG_11)
(JNIEnv* env, jclass, jlong self, jobject, jbyteArray message) {
    guarded<void>(env, [&] {
        auto& dynamic_message = receiver<core::Dynamic_message>(env, self);
        // The byte form: the Java array is copied into a vector first, and the vector is then
        // passed to the other set_message overload.
        const std::vector<unsigned char> bytes = bytes_arg(env, message);
        translated(env, [&] { dynamic_message.set_message(bytes); });
    });
}

RUVO_NATIVE(jstring, DynamicMessage_1getFilename)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &core::Dynamic_message::get_filename);
}

RUVO_NATIVE(void, DynamicMessage_1setFilename)(JNIEnv* env, jclass, jlong self, jobject, jstring filename) {
    set_text(env, self, &core::Dynamic_message::set_filename, filename);
}

RUVO_NATIVE(jlong, DynamicMessage_1getTimeRange)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        const auto& message = receiver<core::Dynamic_message>(env, self);
        // The period leaves as a new heap copy owned by Java. Changing that copy does not alter
        // the message.
        return new_copy(translated(env, [&] { return message.get_time_range(); }));
    });
}

RUVO_NATIVE(void, DynamicMessage_1setTimeRange)(JNIEnv* env, jclass, jlong self, jobject, jlong range, jobject) {
    guarded<void>(env, [&] {
        auto& message = receiver<core::Dynamic_message>(env, self);
        // The range handle is bound as const and read only by set_time_range. The Java TimeRange
        // keeps its own object.
        const auto& period = const_ref_arg<core::Time_range>(env, range);
        translated(env, [&] { message.set_time_range(period); });
    });
}
