// Frames of the accessor natives of value classes: each reads the object from its handle,
// converts the value (setters), makes the one core call inside the translation and converts the
// result (getters), so that a native names only its core member.
#pragma once

#include <string>

#include "native.h"

namespace ruvo_jni {

// How natives reach an object of T from its handle: by its address, or through a holder for the
// classes the core hands around in shared pointers.
template <class T>
struct Object_at {
    static T& get(JNIEnv* env, jlong handle) { return receiver<T>(env, handle); }
};

template <class T>
struct Held {
    static T& get(JNIEnv* env, jlong handle) { return shared_receiver<T>(env, handle); }
};


// Reads one field; `convert` turns the core value into its Java value.
template <class J, class T, class V, class Convert>
J get_field(JNIEnv* env, jlong self, V (T::*getter)() const, Convert convert) {
    return guarded<J>(env, [&] {
        T& object = Object_at<T>::get(env, self);
        return convert(translated(env, [&] { return (object.*getter)(); }));
    });
}

// Writes one field; `read()` gives the core value from the Java value, after the object is read.
template <class T, class A, class Read>
void set_field(JNIEnv* env, jlong self, void (T::*setter)(A), Read read) {
    guarded<void>(env, [&] {
        T& object = Object_at<T>::get(env, self);
        const auto value = read();
        translated(env, [&] { (object.*setter)(value); });
    });
}

// --- by the Java type of the value ----------------------------------------------------------

template <class T>
jstring get_text(JNIEnv* env, jlong self, std::string (T::*getter)() const) {
    return get_field<jstring>(env, self, getter,
                              [env](const std::string& text) { return string_result(env, text); });
}

template <class T>
void set_text(JNIEnv* env, jlong self, void (T::*setter)(const std::string&), jstring value) {
    set_field(env, self, setter, [&] { return string_arg(env, value); });
}

template <class T>
jboolean get_flag(JNIEnv* env, jlong self, bool (T::*getter)() const) {
    return get_field<jboolean>(env, self, getter, bool_result);
}

template <class T>
void set_flag(JNIEnv* env, jlong self, void (T::*setter)(bool), jboolean value) {
    set_field(env, self, setter, [&] { return bool_arg(value); });
}

// An enumeration or an int, as its 32-bit value.
template <class T, class E>
jint get_value(JNIEnv* env, jlong self, E (T::*getter)() const) {
    return get_field<jint>(env, self, getter, enum_result<E>);
}

template <class T, class E>
void set_value(JNIEnv* env, jlong self, void (T::*setter)(E), jint value) {
    set_field(env, self, setter, [&] { return enum_arg<E>(value); });
}

// An unsigned int, as a Java long: zero-extended out, cut to its low 32 bits in.
template <class T>
jlong get_uint(JNIEnv* env, jlong self, unsigned int (T::*getter)() const) {
    return get_field<jlong>(env, self, getter, uint_result);
}

template <class T>
void set_uint(JNIEnv* env, jlong self, void (T::*setter)(unsigned int), jlong value) {
    set_field(env, self, setter, [&] { return uint_arg(value); });
}

}  // namespace ruvo_jni

// Declares that natives reach objects of a class through holders (classes the core hands around in
// shared pointers). At global scope, next to the class's core name.
#define RUVO_HELD_CLASS(core_class)                                 \
    template <>                                                     \
    struct ruvo_jni::Object_at<velkor::ruvo::core_class> : ruvo_jni::Held<velkor::ruvo::core_class> {};
