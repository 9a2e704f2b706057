// Frames of the accessor natives of value classes: each reads the object from its handle,
// converts the value (setters), makes the one core call inside the translation and converts the
// result (getters), so that a native names only its core member.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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

// What a member function pointer is a member of, and what it returns or takes.
template <class M>
struct Member;
template <class R, class C>
struct Member<R (C::*)() const> {
    using Class = C;
    using Result = R;
};
template <class R, class C>
struct Member<R (C::*)()> {
    using Class = C;
    using Result = R;
};
template <class A, class C>
struct Member<void (C::*)(A)> {
    using Class = C;
    using Argument = std::decay_t<A>;
};

// Reads one field with `getter` (a const or non-const member); `convert` turns the core value into
// its Java value.
template <class J, class Getter, class Convert>
J get_field(JNIEnv* env, jlong self, Getter getter, Convert convert) {
    using T = typename Member<Getter>::Class;
    return guarded<J>(env, [&] {
        T& object = Object_at<T>::get(env, self);
        return convert(translated(env, [&] { return (object.*getter)(); }));
    });
}

// Writes one field with `setter`; `read()` gives the core value from the Java value, after the
// object is read.
template <class Setter, class Read>
void set_field(JNIEnv* env, jlong self, Setter setter, Read read) {
    using T = typename Member<Setter>::Class;
    guarded<void>(env, [&] {
        T& object = Object_at<T>::get(env, self);
        const auto value = read();
        translated(env, [&] { (object.*setter)(value); });
    });
}

// --- by the Java type of the value ----------------------------------------------------------

template <class Getter>
jstring get_text(JNIEnv* env, jlong self, Getter getter) {
    return get_field<jstring>(env, self, getter, [env](const std::string& text) { return string_result(env, text); });
}

// The setter may take its text by value or by constant reference.
template <class Setter>
void set_text(JNIEnv* env, jlong self, Setter setter, jstring value) {
    set_field(env, self, setter, [&] { return string_arg(env, value); });
}

template <class Getter>
jboolean get_flag(JNIEnv* env, jlong self, Getter getter) {
    return get_field<jboolean>(env, self, getter, bool_result);
}

template <class Setter>
void set_flag(JNIEnv* env, jlong self, Setter setter, jboolean value) {
    set_field(env, self, setter, [&] { return bool_arg(value); });
}

// An enumeration or an int, as its 32-bit value.
template <class Getter>
jint get_value(JNIEnv* env, jlong self, Getter getter) {
    using E = std::decay_t<typename Member<Getter>::Result>;
    return get_field<jint>(env, self, getter, enum_result<E>);
}

template <class Setter>
void set_value(JNIEnv* env, jlong self, Setter setter, jint value) {
    using E = typename Member<Setter>::Argument;
    set_field(env, self, setter, [&] { return enum_arg<E>(value); });
}

// An unsigned int, as a Java long: zero-extended out, cut to its low 32 bits in.
template <class Getter>
jlong get_uint(JNIEnv* env, jlong self, Getter getter) {
    return get_field<jlong>(env, self, getter, uint_result);
}

template <class Setter>
void set_uint(JNIEnv* env, jlong self, Setter setter, jlong value) {
    set_field(env, self, setter, [&] { return uint_arg(value); });
}

// A signed 64-bit value (or a count), unchanged.
template <class Getter>
jlong get_long(JNIEnv* env, jlong self, Getter getter) {
    return get_field<jlong>(env, self, getter, [](auto value) { return static_cast<jlong>(value); });
}

// A byte vector, as a new byte[].
template <class Getter>
jbyteArray get_bytes(JNIEnv* env, jlong self, Getter getter) {
    return get_field<jbyteArray>(env, self, getter,
                                 [env](const std::vector<unsigned char>& bytes) { return bytes_result(env, bytes); });
}

template <class Setter>
void set_bytes(JNIEnv* env, jlong self, Setter setter, jbyteArray value) {
    set_field(env, self, setter, [&] { return bytes_arg(env, value); });
}

// A value object returned by value: a new heap copy that Java owns.
template <class Getter>
jlong get_copy(JNIEnv* env, jlong self, Getter getter) {
    return get_field<jlong>(env, self, getter,
                            [](auto&& value) { return new_copy(std::forward<decltype(value)>(value)); });
}

}  // namespace ruvo_jni

// Declares that natives reach objects of a class through holders (classes the core hands around in
// shared pointers). At global scope, next to the class's core name.
#define RUVO_HELD_CLASS(core_class) \
    template <>                     \
    struct ruvo_jni::Object_at<velkor::ruvo::core_class> : ruvo_jni::Held<velkor::ruvo::core_class> {};
