// DatabaseFormat: construction and field list. Fields go in and come out as copies.
#include "database/core_names.h"
#include "runtime/native.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_NATIVE(jlong, new_1DatabaseFormat)(JNIEnv* env, jclass) {
    return guarded<jlong>(env,
                          [&] { return translated(env, [&] { return raw_handle(new core::Database_format()); }); });
}

RUVO_NATIVE(jlong, DatabaseFormat_1getFieldsCount)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& format = receiver<core::Database_format>(env, self);
        return uint_result(translated(env, [&] { return format.get_fields_count(); }));
    });
}

RUVO_NATIVE(jlong, DatabaseFormat_1getField)(JNIEnv* env, jclass, jlong self, jobject, jlong index) {
    return guarded<jlong>(env, [&] {
        const auto& format = receiver<core::Database_format>(env, self);
        return new_copy(translated(env, [&] { return format.get_field(uint_arg(index)); }));
    });
}

RUVO_NATIVE(void, DatabaseFormat_1addField)(JNIEnv* env, jclass, jlong self, jobject, jlong field, jobject) {
    guarded<void>(env, [&] {
        auto& format = receiver<core::Database_format>(env, self);
        const auto& added = const_ref_arg<core::Database_field>(env, field);
        translated(env, [&] { format.add_field(added); });
    });
}

RUVO_NATIVE(void, DatabaseFormat_1removeField)(JNIEnv* env, jclass, jlong self, jobject, jlong index) {
    guarded<void>(env, [&] {
        auto& format = receiver<core::Database_format>(env, self);
        translated(env, [&] { format.remove_field(uint_arg(index)); });
    });
}
