// The exports that every event-handler class has: construction of its director, connection to
// the Java object, change of ownership, and the handler method called virtually or as the core's
// own implementation.
#pragma once

#include "directors.h"
#include "native.h"

RUVO_CORE_NAME(Usb_event_handler)
RUVO_CORE_NAME(System_event_handler)
RUVO_CORE_NAME(Tls_keylog_event_handler)
RUVO_CORE_NAME(Finger_event_handler)
RUVO_CORE_NAME(Image_event_handler)
RUVO_CORE_NAME(Enrollment_event_handler)
RUVO_CORE_NAME(Quality_event_handler)
RUVO_CORE_NAME(Biometry_event_handler)
RUVO_CORE_NAME(Commit_event_handler)
RUVO_CORE_NAME(Progress_event_handler)

namespace ruvo_jni {

template <class D>
jlong new_director(JNIEnv* env) {
    return guarded<jlong>(env, [&] {
        return translated(env, [&] { return raw_handle(static_cast<typename D::Interface*>(new D(env))); });
    });
}

template <class D>
D* director_at(jlong handle) {
    return handle == 0 ? nullptr : dynamic_cast<D*>(raw_pointer<typename D::Interface>(handle));
}

template <class D>
void director_connect(JNIEnv* env, jlong handle, jobject java_object, jboolean memory_owned, jboolean weak_requested) {
    guarded<void>(env, [&] {
        receiver<typename D::Interface>(env, handle);
        D* director = director_at<D>(handle);
        if (director == nullptr) return;
        Local<jclass> java_class(env, java_object == nullptr ? nullptr : env->GetObjectClass(java_object));
        director->connect_java_peer(env, java_object, java_class.get(), memory_owned == JNI_TRUE,
                                    weak_requested == JNI_TRUE);
    });
}

template <class D>
void change_ownership(JNIEnv* env, jlong handle, jobject java_object, jboolean take_or_release) {
    // The Java side passes true when it takes ownership back: the peer is then held weakly.
    if (D* director = director_at<D>(handle)) director->change_peer_ownership(env, java_object, take_or_release != 0);
}

// Calls `operation` on the handler at `handle` inside the translation; `operation` is a member
// pointer (virtual dispatch) or a lambda calling the base implementation.
template <class Iface, class Call>
void handler_event(JNIEnv* env, jlong handle, Call call) {
    guarded<void>(env, [&] {
        Iface& handler = receiver<Iface>(env, handle);
        translated(env, [&] { call(handler); });
    });
}

// The same for a handler operation taking a message lent for the call: a 0 message is refused
// first; `call(handler, message)`.
template <class Iface, class Message, class Call>
void message_event(JNIEnv* env, jlong handle, jlong message, Call call) {
    guarded<void>(env, [&] {
        const Message& lent = const_ref_arg<Message>(env, message);
        handler_event<Iface>(env, handle, [&](Iface& handler) { call(handler, lent); });
    });
}

}  // namespace ruvo_jni

// The three exports every handler class has: new_<X>, <X>_director_connect, <X>_change_ownership.
#define RUVO_DIRECTOR_EXPORTS(java_class, director_class)                                             \
    RUVO_NATIVE(jlong, new_1##java_class)(JNIEnv * env, jclass) {                                     \
        return ruvo_jni::new_director<director_class>(env);                                           \
    }                                                                                                 \
    RUVO_NATIVE(void, java_class##_1director_1connect)                                                \
    (JNIEnv * env, jclass, jobject self, jlong handle, jboolean memory_owned, jboolean weak_global) { \
        ruvo_jni::director_connect<director_class>(env, handle, self, memory_owned, weak_global);     \
    }                                                                                                 \
    RUVO_NATIVE(void, java_class##_1change_1ownership)                                                \
    (JNIEnv * env, jclass, jobject self, jlong handle, jboolean take) {                               \
        ruvo_jni::change_ownership<director_class>(env, handle, self, take);                          \
    }
