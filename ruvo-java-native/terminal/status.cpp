// Status, StatusSet and StatusSetIterator.
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

// This makes an empty status; Java owns the handle until the Status delete below.
RUVO_NATIVE(jlong, new_1Status_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Status()); }); });
}

RUVO_NATIVE(jlong, new_1Status_1_1SWIG_11)(JNIEnv* env, jclass, jstring identifier, jint value) {
    return guarded<jlong>(env, [&] {
        // The identifier is converted before the core call, so a null identifier stops the native
        // before a Status is built. The value arrives as the number of a Status_value.
        const std::string id = string_arg(env, identifier);
        return translated(env, [&] { return raw_handle(new core::Status(id, enum_arg<core::Status_value>(value))); });
    });
}

RUVO_NATIVE(jlong, new_1Status_1_1SWIG_12)(JNIEnv* env, jclass, jlong other, jobject) {
    return guarded<jlong>(env, [&] {
        // The source is borrowed by const reference and stays owned by its own Java object, and
        // the result is a separate heap object with its own handle.
        const core::Status& source = const_ref_arg<core::Status>(env, other);
        return translated(env, [&] { return raw_handle(new core::Status(source)); });
    });
}

RUVO_NATIVE(jstring, Status_1getIdentifier)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jstring>(env, [&] {
        auto& status = receiver<core::Status>(env, self);
        return string_result(env, translated(env, [&] { return status.GetIdentifier(); }));
    });
}

RUVO_NATIVE(jint, Status_1getValue)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& status = receiver<core::Status>(env, self);
        return enum_result(translated(env, [&] { return status.GetValue(); }));
    });
}

RUVO_NATIVE(jboolean, Status_1isWarning)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jboolean>(env, [&] {
        auto& status = receiver<core::Status>(env, self);
        // The core Status decides is_warning and is_error; this native only turns the bool into a
        // jboolean.
        return bool_result(translated(env, [&] { return status.is_warning(); }));
    });
}

RUVO_NATIVE(jboolean, Status_1isError)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jboolean>(env, [&] {
        auto& status = receiver<core::Status>(env, self);
        return bool_result(translated(env, [&] { return status.is_error(); }));
    });
}

// Frees a Status handle, including the copies handed out by StatusSetIterator next.
RUVO_DELETE_OBJECT(Status, Status)

RUVO_NATIVE(jlong, new_1StatusSet)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Status_set()); }); });
}

RUVO_NATIVE(jint, StatusSet_1getGlobalStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& set = receiver<core::Status_set>(env, self);
        // get_global_status gives one Status_value for the whole set, returned as its number.
        return enum_result(translated(env, [&] { return set.get_global_status(); }));
    });
}

namespace {
// The three iterator natives differ only in the operation they call.
jlong new_iterator(JNIEnv* env, jlong self, core::Status_set_iterator (core::Status_set::*operation)() const) {
    // The member pointer must name a const Status_set function that returns an iterator by value.
    // new_copy puts that iterator on the heap, and Java frees it with the StatusSetIterator
    // delete.
    return guarded<jlong>(env, [&] {
        auto& set = receiver<core::Status_set>(env, self);
        return new_copy(translated(env, [&] { return (set.*operation)(); }));
    });
}
}  // namespace

// Each call returns a new iterator handle, even for the same set.
RUVO_NATIVE(jlong, StatusSet_1iterator)(JNIEnv* env, jclass, jlong self, jobject) {
    return new_iterator(env, self, &core::Status_set::iterator);
}

RUVO_NATIVE(jlong, StatusSet_1errorsIterator)(JNIEnv* env, jclass, jlong self, jobject) {
    return new_iterator(env, self, &core::Status_set::errors_iterator);
}

RUVO_NATIVE(jlong, StatusSet_1warningsIterator)(JNIEnv* env, jclass, jlong self, jobject) {
    return new_iterator(env, self, &core::Status_set::warnings_iterator);
}

RUVO_DELETE_OBJECT(StatusSet, Status_set)

RUVO_NATIVE(jboolean, StatusSetIterator_1hasNext)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jboolean>(env, [&] {
        auto& iterator = receiver<core::Status_set_iterator>(env, self);
        // has_next lets the caller test for a next status before calling next.
        return bool_result(translated(env, [&] { return iterator.has_next(); }));
    });
}

RUVO_NATIVE(jlong, StatusSetIterator_1next)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& iterator = receiver<core::Status_set_iterator>(env, self);
        // next returns a Status by value, and new_copy gives Java its own heap copy. That copy is
        // freed through the Status delete, not the iterator's.
        return new_copy(translated(env, [&] { return iterator.next(); }));
    });
}

RUVO_DELETE_OBJECT(StatusSetIterator, Status_set_iterator)
