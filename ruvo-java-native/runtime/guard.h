// The frame of every native: `guarded` around the whole body, `translated` around the core call.
//
// An argument check that fails raises its Java exception and throws `Stop`; `guarded` catches it
// and returns the null value. `translated` turns every core exception into its Java exception and
// then stops the native the same way. Nothing thrown in native code leaves a native.
#pragma once

#include <jni.h>

#include <new>
#include <type_traits>
#include <utility>

#include "java_exceptions.h"

namespace ruvo_jni {

// Internal signal: a Java exception is pending and the native must return its null value.
struct Stop {};

// Raises the Java exception of the exception being handled (the thirty translation rows). Must be
// called from inside a catch block.
void translate_current_exception(JNIEnv* env) noexcept;

template <class R>
R null_value() {
    if constexpr (!std::is_void_v<R>) return R{};
}

template <class R, class Body>
R guarded(JNIEnv* env, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (const Stop&) {
    } catch (...) {
        // Outside the translation scope (a copy of a result running out of memory, say): reported
        // the same way as inside it.
        translate_current_exception(env);
    }
    return null_value<R>();
}

template <class Call>
decltype(auto) translated(JNIEnv* env, Call&& call) {
    try {
        return std::forward<Call>(call)();
    } catch (const Stop&) {
        throw;
    } catch (...) {
        translate_current_exception(env);
    }
    throw Stop{};
}

// Raises a NullPointerException with `message` and stops the native.
[[noreturn]] void stop_with_null_pointer(JNIEnv* env, const char* message);
// Raises `class_name` with `message` and stops the native.
[[noreturn]] void stop_with(JNIEnv* env, const char* class_name, const char* message);
// Stops the native when the virtual machine has an exception pending.
inline void stop_if_pending(JNIEnv* env) {
    if (env->ExceptionCheck()) throw Stop{};
}

}  // namespace ruvo_jni
