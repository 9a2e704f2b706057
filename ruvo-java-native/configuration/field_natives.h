// Frames of the accessor natives of this area's value classes. Each reads the object from its
// handle, converts the value (setters), makes the one core call inside the translation and
// converts the result (getters), so a native names only its core member.
#pragma once

#include <string>

#include "configuration/core_names.h"
#include "runtime/native.h"

namespace ruvo_configuration {

// How natives reach an object of T from its handle: by its address, or through a holder for the
// classes the core hands around in shared pointers.
template <class T>
struct Object_at {
    static T& get(JNIEnv* env, jlong handle) { return ruvo_jni::receiver<T>(env, handle); }
};

template <class T>
struct Held {
    static T& get(JNIEnv* env, jlong handle) { return ruvo_jni::shared_receiver<T>(env, handle); }
};

template <>
struct Object_at<velkor::ruvo::Time_zone_settings> : Held<velkor::ruvo::Time_zone_settings> {};
template <>
struct Object_at<velkor::ruvo::Predefined_time_zone_settings> : Held<velkor::ruvo::Predefined_time_zone_settings> {};
template <>
struct Object_at<velkor::ruvo::Custom_time_zone_settings> : Held<velkor::ruvo::Custom_time_zone_settings> {};

// Reads one field; `convert` turns the core value into its Java value.
template <class J, class T, class V, class Convert>
J get_field(JNIEnv* env, jlong self, V (T::*getter)() const, Convert convert) {
    return ruvo_jni::guarded<J>(env, [&] {
        T& object = Object_at<T>::get(env, self);
        return convert(ruvo_jni::translated(env, [&] { return (object.*getter)(); }));
    });
}

// Writes one field; `read()` gives the core value from the Java value, after the object is read.
template <class T, class A, class Read>
void set_field(JNIEnv* env, jlong self, void (T::*setter)(A), Read read) {
    ruvo_jni::guarded<void>(env, [&] {
        T& object = Object_at<T>::get(env, self);
        const auto value = read();
        ruvo_jni::translated(env, [&] { (object.*setter)(value); });
    });
}

// --- by the Java type of the value ----------------------------------------------------------

template <class T>
jstring get_text(JNIEnv* env, jlong self, std::string (T::*getter)() const) {
    return get_field<jstring>(env, self, getter,
                              [env](const std::string& text) { return ruvo_jni::string_result(env, text); });
}

template <class T>
void set_text(JNIEnv* env, jlong self, void (T::*setter)(const std::string&), jstring value) {
    set_field(env, self, setter, [&] { return ruvo_jni::string_arg(env, value); });
}

template <class T>
jboolean get_flag(JNIEnv* env, jlong self, bool (T::*getter)() const) {
    return get_field<jboolean>(env, self, getter, ruvo_jni::bool_result);
}

template <class T>
void set_flag(JNIEnv* env, jlong self, void (T::*setter)(bool), jboolean value) {
    set_field(env, self, setter, [&] { return ruvo_jni::bool_arg(value); });
}

// An enumeration or an int, as its 32-bit value.
template <class T, class E>
jint get_value(JNIEnv* env, jlong self, E (T::*getter)() const) {
    return get_field<jint>(env, self, getter, ruvo_jni::enum_result<E>);
}

template <class T, class E>
void set_value(JNIEnv* env, jlong self, void (T::*setter)(E), jint value) {
    set_field(env, self, setter, [&] { return ruvo_jni::enum_arg<E>(value); });
}

// An unsigned int, as a Java long: zero-extended out, cut to its low 32 bits in.
template <class T>
jlong get_uint(JNIEnv* env, jlong self, unsigned int (T::*getter)() const) {
    return get_field<jlong>(env, self, getter, ruvo_jni::uint_result);
}

template <class T>
void set_uint(JNIEnv* env, jlong self, void (T::*setter)(unsigned int), jlong value) {
    set_field(env, self, setter, [&] { return ruvo_jni::uint_arg(value); });
}

}  // namespace ruvo_configuration
