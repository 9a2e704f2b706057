// RecordSet and RecordSetIterator: users keyed by record identifier, and walks over them. Records
// handed in stay Java's; records, check results and iterators come out as copies that Java owns.
#include "database/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
// remove and contains: one identifier in, the core's answer out.
jboolean by_identifier(JNIEnv* env, jlong self, jstring record_id,
                       bool (core::Record_set::*operation)(const std::string&)) {
    // Serves both remove and contains through a member pointer. The identifier is converted after
    // the set handle is resolved, and the core's bool is returned through bool_result.
    return guarded<jboolean>(env, [&] {
        auto& set = receiver<core::Record_set>(env, self);
        const std::string id = string_arg(env, record_id);
        return bool_result(translated(env, [&] { return (set.*operation)(id); }));
    });
}
}  // namespace

RUVO_NATIVE(jlong, new_1RecordSet_1_1SWIG_10)(JNIEnv* env, jclass) {
    // Two constructors: an empty set, and a copy of an existing set.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Record_set()); }); });
}

RUVO_NATIVE(jlong, new_1RecordSet_1_1SWIG_11)(JNIEnv* env, jclass, jlong other, jobject) {
    return guarded<jlong>(env, [&] {
        // The source set is bound as const. The new Record_set is built from it and returned as
        // its own handle, so later changes to either set do not touch the other.
        const auto& source = const_ref_arg<core::Record_set>(env, other);
        return translated(env, [&] { return raw_handle(new core::Record_set(source)); });
    });
}

RUVO_NATIVE(void, RecordSet_1add)(JNIEnv* env, jclass, jlong self, jobject, jlong record, jobject) {
    guarded<void>(env, [&] {
        auto& set = receiver<core::Record_set>(env, self);
        const auto& added = const_ref_arg<core::Record>(env, record);
        // The record handle is bound as const and only read by add. The Java Record keeps its own
        // object.
        translated(env, [&] { set.add(added); });
    });
}

RUVO_NATIVE(jboolean, RecordSet_1remove)(JNIEnv* env, jclass, jlong self, jobject, jstring record_id) {
    // Removal reports the core's bool, as contains below does.
    return by_identifier(env, self, record_id, &core::Record_set::remove);
}

RUVO_NATIVE(jboolean, RecordSet_1contains)(JNIEnv* env, jclass, jlong self, jobject, jstring record_id) {
    return by_identifier(env, self, record_id, &core::Record_set::contains);
}

RUVO_NATIVE(jlong, RecordSet_1count)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& set = receiver<core::Record_set>(env, self);
        // All 64 bits, unchanged: a count of 2^63 or more reads as negative.
        return static_cast<jlong>(translated(env, [&] { return set.count(); }));
    });
}

RUVO_NATIVE(void, RecordSet_1clear)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        auto& set = receiver<core::Record_set>(env, self);
        // Empties the set in one core call. No Java argument is read.
        translated(env, [&] { set.clear(); });
    });
}

RUVO_NATIVE(jlong, RecordSet_1getRecord)(JNIEnv* env, jclass, jlong self, jobject, jstring record_id) {
    return guarded<jlong>(env, [&] {
        const auto& set = receiver<core::Record_set>(env, self);
        const std::string id = string_arg(env, record_id);
        // The record with that identifier leaves as a new heap copy.
        return new_copy(translated(env, [&] { return set.get_record(id); }));
    });
}

RUVO_NATIVE(jlong, RecordSet_1check)
(JNIEnv* env, jclass, jlong self, jobject, jlong format, jobject, jlong max_records) {
    return guarded<jlong>(env, [&] {
        const auto& set = receiver<core::Record_set>(env, self);
        const auto& schema = const_ref_arg<core::Database_format>(env, format);
        // max_records is narrowed inside the lambda. The set and the format are both only read.
        return new_copy(translated(env, [&] { return set.check(schema, uint_arg(max_records)); }));
    });
}

RUVO_NATIVE(jlong, RecordSet_1iterator)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        const auto& set = receiver<core::Record_set>(env, self);
        // Each call yields a fresh iterator copy. Walks made through different handles advance
        // separately.
        return new_copy(translated(env, [&] { return set.iterator(); }));
    });
}

RUVO_DELETE_OBJECT(RecordSet, Record_set)

RUVO_NATIVE(jboolean, RecordSetIterator_1hasNext)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jboolean>(env, [&] {
        // hasNext binds the iterator as const. Only next binds it mutably, so only next can move
        // it forward.
        const auto& iterator = receiver<core::Record_set_iterator>(env, self);
        return bool_result(translated(env, [&] { return iterator.has_next(); }));
    });
}

RUVO_NATIVE(jlong, RecordSetIterator_1next)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& iterator = receiver<core::Record_set_iterator>(env, self);
        // next advances this handle's iterator and returns the record as a new heap copy owned by
        // Java.
        return new_copy(translated(env, [&] { return iterator.next(); }));
    });
}

RUVO_DELETE_OBJECT(RecordSetIterator, Record_set_iterator)
