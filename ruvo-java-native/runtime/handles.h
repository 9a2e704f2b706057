// Handles: Java longs holding the address of a heap core object (raw handle) or of a heap
// std::shared_ptr that shares one (holder handle). Argument forms and their null texts.
#pragma once

#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "guard.h"

namespace ruvo_jni {

// The core name of each class that crosses the binding, used in the null texts. Declared once
// per class with RUVO_CORE_NAME, next to the natives of that class.
template <class T>
struct Core_name;

#define RUVO_CORE_NAME(core_class)                         \
    template <>                                            \
    struct ruvo_jni::Core_name<velkor::ruvo::core_class> { \
        static constexpr const char* value = #core_class;  \
    };

template <class T>
std::string qualified_name() {
    return std::string("velkor::ruvo::") + Core_name<T>::value;
}

template <class T>
[[noreturn]] void stop_null_object(JNIEnv* env, const char* suffix) {
    stop_with_null_pointer(env, (qualified_name<T>() + suffix).c_str());
}

template <class T>
jlong raw_handle(T* object) {
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(object));
}

template <class T>
T* raw_pointer(jlong handle) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(handle));
}

template <class T>
std::shared_ptr<T>* holder_at(jlong handle) {
    return reinterpret_cast<std::shared_ptr<T>*>(static_cast<std::uintptr_t>(handle));
}

// A new heap holder sharing `object`.
template <class T>
jlong holder_handle(std::shared_ptr<T> object) {
    return raw_handle(new std::shared_ptr<T>(std::move(object)));
}

// A new heap holder of a new object: the constructor rule of the classes held through holders.
template <class T, class... Args>
jlong new_holder(Args&&... args) {
    return holder_handle(std::make_shared<T>(std::forward<Args>(args)...));
}

// A by-value result handed to Java as a new heap copy that Java owns.
template <class T>
jlong new_copy(T&& value) {
    return raw_handle(new std::decay_t<T>(std::forward<T>(value)));
}

// The object a method is called on. A 0 handle is refused before any core call.
template <class T>
T& receiver(JNIEnv* env, jlong handle) {
    if (handle == 0) stop_null_object<T>(env, " receiver is null");
    return *raw_pointer<T>(handle);
}

// The object behind a holder handle that a method is called on; 0 or an empty holder is refused.
template <class T>
T& shared_receiver(JNIEnv* env, jlong handle) {
    if (handle == 0 || !*holder_at<T>(handle)) stop_null_object<T>(env, " receiver is null");
    return **holder_at<T>(handle);
}

// X const &
template <class T>
const T& const_ref_arg(JNIEnv* env, jlong handle) {
    if (handle == 0) stop_null_object<T>(env, " const & is null");
    return *raw_pointer<T>(handle);
}

// X &
template <class T>
T& ref_arg(JNIEnv* env, jlong handle) {
    if (handle == 0) stop_null_object<T>(env, " & is null");
    return *raw_pointer<T>(handle);
}

// X && : the native takes the object over and deletes it after the call, whatever happens.
template <class T>
std::unique_ptr<T> rvalue_arg(JNIEnv* env, jlong handle) {
    if (handle == 0) stop_null_object<T>(env, " && is null");
    return std::unique_ptr<T>(raw_pointer<T>(handle));
}

// X by value (the core call receives a copy).
template <class T>
const T& by_value_arg(JNIEnv* env, jlong handle) {
    if (handle == 0) stop_with_null_pointer(env, ("Attempt to dereference null " + qualified_name<T>()).c_str());
    return *raw_pointer<T>(handle);
}

// X const by value.
template <class T>
const T& const_by_value_arg(JNIEnv* env, jlong handle) {
    if (handle == 0)
        stop_with_null_pointer(env, ("Attempt to dereference null " + qualified_name<T>() + " const").c_str());
    return *raw_pointer<T>(handle);
}

// X const & of a class held through holders: 0 or an empty holder is refused.
template <class T>
const T& shared_const_ref_arg(JNIEnv* env, jlong handle) {
    if (handle == 0 || !*holder_at<T>(handle)) stop_null_object<T>(env, " const & reference is null");
    return **holder_at<T>(handle);
}

// std::shared_ptr<X> const & or by value: an empty pointer for 0, never refused.
template <class T>
std::shared_ptr<T> shared_ptr_arg(jlong handle) {
    return handle == 0 ? std::shared_ptr<T>() : *holder_at<T>(handle);
}

// X * of an event handler: null for 0, never refused.
template <class T>
T* handler_arg(jlong handle) {
    return raw_pointer<T>(handle);
}

// std::vector<E> const & held by handle.
template <class E>
const std::vector<E>& vector_arg(JNIEnv* env, jlong handle) {
    if (handle == 0)
        stop_with_null_pointer(env, ("std::vector< " + qualified_name<E>() + " > const & is null").c_str());
    return *raw_pointer<std::vector<E>>(handle);
}

}  // namespace ruvo_jni
