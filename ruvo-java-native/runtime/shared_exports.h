// The families of exports that many classes share: deletes of raw objects and of holders, upcasts
// of raw handles and of holders. Each class's export is one line, next to that class's natives.
#pragma once

#include "accessors.h"
#include "native.h"

namespace ruvo_jni {

// Deletes an object through its class's virtual destructor; 0 does nothing.
template <class T>
void delete_object(jlong handle) noexcept {
    delete raw_pointer<T>(handle);
}

// Releases a holder's share and frees the holder; 0 does nothing.
template <class T>
void delete_holder(jlong handle) noexcept {
    delete holder_at<T>(handle);
}

// The handle of the base part of a raw object; 0 stays 0.
template <class Derived, class Base>
jlong upcast_object(jlong handle) noexcept {
    return handle == 0 ? 0 : raw_handle(static_cast<Base*>(raw_pointer<Derived>(handle)));
}

// A new, independent holder of the base class sharing the object; 0 stays 0.
template <class Derived, class Base>
jlong upcast_holder(JNIEnv* env, jlong handle) noexcept {
    if (handle == 0) return 0;
    return guarded<jlong>(env, [&] { return holder_handle(std::shared_ptr<Base>(*holder_at<Derived>(handle))); });
}

// The fields available in a user-control check or reference, as a String[]; the object's own
// class answers (the operation is virtual).
template <class T>
jobjectArray available_fields(JNIEnv* env, jlong handle) noexcept {
    return guarded<jobjectArray>(env, [&] {
        T& object = Object_at<T>::get(env, handle);
        return string_array_result(env, translated(env, [&] { return object.get_available_fields(); }));
    });
}

}  // namespace ruvo_jni

#define RUVO_DELETE_OBJECT(java_class, core_class)                           \
    RUVO_NATIVE(void, delete_1##java_class)(JNIEnv*, jclass, jlong handle) { \
        ruvo_jni::delete_object<velkor::ruvo::core_class>(handle);           \
    }

#define RUVO_DELETE_HOLDER(java_class, core_class)                           \
    RUVO_NATIVE(void, delete_1##java_class)(JNIEnv*, jclass, jlong handle) { \
        ruvo_jni::delete_holder<velkor::ruvo::core_class>(handle);           \
    }

#define RUVO_UPCAST(java_class, core_class, core_base)                                             \
    RUVO_NATIVE(jlong, java_class##_1SWIGUpcast)(JNIEnv*, jclass, jlong handle) {                  \
        return ruvo_jni::upcast_object<velkor::ruvo::core_class, velkor::ruvo::core_base>(handle); \
    }

#define RUVO_SMART_UPCAST(java_class, core_class, core_base)                                            \
    RUVO_NATIVE(jlong, java_class##_1SWIGSmartPtrUpcast)(JNIEnv * env, jclass, jlong handle) {          \
        return ruvo_jni::upcast_holder<velkor::ruvo::core_class, velkor::ruvo::core_base>(env, handle); \
    }

#define RUVO_AVAILABLE_FIELDS(java_class, core_class)                                                          \
    RUVO_NATIVE(jobjectArray, java_class##_1getAvailableFields)(JNIEnv * env, jclass, jlong handle, jobject) { \
        return ruvo_jni::available_fields<velkor::ruvo::core_class>(env, handle);                              \
    }
