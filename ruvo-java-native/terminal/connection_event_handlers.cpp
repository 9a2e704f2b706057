// UsbEventHandler, SystemEventHandler and TlsKeylogEventHandler: construction of their directors,
// connection to the Java handler, ownership, and the handler called virtually or as the core's own.
#include "runtime/handler_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_NATIVE(jlong, new_1UsbEventHandler)(JNIEnv* env, jclass) { return new_director<SwigDirector_UsbEventHandler>(env); }

RUVO_NATIVE(void, UsbEventHandler_1director_1connect)
(JNIEnv* env, jclass, jobject self, jlong handle, jboolean memory_owned, jboolean weak_global) {
    director_connect<SwigDirector_UsbEventHandler>(env, handle, self, memory_owned, weak_global);
}

RUVO_NATIVE(void, UsbEventHandler_1change_1ownership)(JNIEnv* env, jclass, jobject self, jlong handle, jboolean take) {
    change_ownership<SwigDirector_UsbEventHandler>(env, handle, self, take);
}

RUVO_NATIVE(void, UsbEventHandler_1OnUsbEventSwigExplicitUsbEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jint event) {
    handler_event<core::Usb_event_handler>(env, handle, [&](core::Usb_event_handler& handler) {
        handler.Usb_event_handler::on_usb_event(enum_arg<core::Usb_device_event>(event));
    });
}

RUVO_NATIVE(jlong, new_1SystemEventHandler)(JNIEnv* env, jclass) {
    return new_director<SwigDirector_SystemEventHandler>(env);
}

RUVO_NATIVE(void, SystemEventHandler_1director_1connect)
(JNIEnv* env, jclass, jobject self, jlong handle, jboolean memory_owned, jboolean weak_global) {
    director_connect<SwigDirector_SystemEventHandler>(env, handle, self, memory_owned, weak_global);
}

RUVO_NATIVE(void, SystemEventHandler_1change_1ownership)
(JNIEnv* env, jclass, jobject self, jlong handle, jboolean take) {
    change_ownership<SwigDirector_SystemEventHandler>(env, handle, self, take);
}

RUVO_NATIVE(void, SystemEventHandler_1OnSystemEventSwigExplicitSystemEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jint event) {
    handler_event<core::System_event_handler>(env, handle, [&](core::System_event_handler& handler) {
        handler.System_event_handler::on_system_event(enum_arg<core::Usb_system_event>(event));
    });
}

RUVO_NATIVE(jlong, new_1TlsKeylogEventHandler)(JNIEnv* env, jclass) {
    return new_director<SwigDirector_TlsKeylogEventHandler>(env);
}

RUVO_NATIVE(void, TlsKeylogEventHandler_1director_1connect)
(JNIEnv* env, jclass, jobject self, jlong handle, jboolean memory_owned, jboolean weak_global) {
    director_connect<SwigDirector_TlsKeylogEventHandler>(env, handle, self, memory_owned, weak_global);
}

RUVO_NATIVE(void, TlsKeylogEventHandler_1change_1ownership)
(JNIEnv* env, jclass, jobject self, jlong handle, jboolean take) {
    change_ownership<SwigDirector_TlsKeylogEventHandler>(env, handle, self, take);
}

RUVO_NATIVE(void, TlsKeylogEventHandler_1OnTlsKeylogEvent)(JNIEnv* env, jclass, jlong handle, jobject, jstring line) {
    guarded<void>(env, [&] {
        const std::string text = string_arg(env, line);
        handler_event<core::Tls_keylog_event_handler>(
            env, handle, [&](core::Tls_keylog_event_handler& handler) { handler.on_tls_keylog_event(text); });
    });
}

RUVO_NATIVE(void, TlsKeylogEventHandler_1OnTlsKeylogEventSwigExplicitTlsKeylogEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jstring line) {
    guarded<void>(env, [&] {
        const std::string text = string_arg(env, line);
        handler_event<core::Tls_keylog_event_handler>(env, handle, [&](core::Tls_keylog_event_handler& handler) {
            handler.Tls_keylog_event_handler::on_tls_keylog_event(text);
        });
    });
}
