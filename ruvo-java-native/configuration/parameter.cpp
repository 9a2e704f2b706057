// Parameter: one named terminal setting, a key and a value.
#include "configuration/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

// Default Parameter, returned as a raw handle that Java owns until the Parameter delete native.
RUVO_NATIVE(jlong, new_1Parameter_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Parameter()); }); });
}

// Key-only constructor: the value is left to what the core's one-argument constructor gives it.
RUVO_NATIVE(jlong, new_1Parameter_1_1SWIG_11)(JNIEnv* env, jclass, jstring key) {
    return guarded<jlong>(env, [&] {
        const std::string name = string_arg(env, key);
        return translated(env, [&] { return raw_handle(new core::Parameter(name)); });
    });
}

// Key and value are copied before translated starts, in the order Parameter(name, text) takes
// them.
RUVO_NATIVE(jlong, new_1Parameter_1_1SWIG_12)(JNIEnv* env, jclass, jstring key, jstring value) {
    return guarded<jlong>(env, [&] {
        const std::string name = string_arg(env, key);
        const std::string text = string_arg(env, value);
        return translated(env, [&] { return raw_handle(new core::Parameter(name, text)); });
    });
}

RUVO_NATIVE(void, Parameter_1setParameter)(JNIEnv* env, jclass, jlong self, jobject, jstring key, jstring value) {
    guarded<void>(env, [&] {
        // The receiver is resolved before the strings are converted, so a bad self handle stops
        // the native before any string work. Key and value then reach set_parameter together in a
        // single core call.
        auto& parameter = receiver<core::Parameter>(env, self);
        const std::string name = string_arg(env, key);
        const std::string text = string_arg(env, value);
        translated(env, [&] { parameter.set_parameter(name, text); });
    });
}

RUVO_NATIVE(jstring, Parameter_1getKey)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &core::Parameter::get_key);
}

RUVO_NATIVE(void, Parameter_1setKey)(JNIEnv* env, jclass, jlong self, jobject, jstring key) {
    set_text(env, self, &core::Parameter::set_key, key);
}

RUVO_NATIVE(jstring, Parameter_1getValue)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &core::Parameter::get_value);
}

RUVO_NATIVE(void, Parameter_1setValue)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &core::Parameter::set_value, value);
}

// The core's constant, read in place: nothing here calls the core or can throw a core exception.
RUVO_NATIVE(jstring, Parameter_1DateTimeId_1get)(JNIEnv* env, jclass) {
    return guarded<jstring>(env, [&] { return string_result(env, core::Parameter::DATE_TIME_ID); });
}

// Releases a Parameter handle from any of the three constructors.
RUVO_DELETE_OBJECT(Parameter, Parameter)
