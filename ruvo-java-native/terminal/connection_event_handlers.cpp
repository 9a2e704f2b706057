// UsbEventHandler, SystemEventHandler and TlsKeylogEventHandler: construction of their directors,
// connection to the Java handler, ownership, and the handler called virtually or as the core's own.
#include "runtime/handler_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_DIRECTOR_EXPORTS(UsbEventHandler, SwigDirector_UsbEventHandler)

RUVO_NATIVE(void, UsbEventHandler_1OnUsbEventSwigExplicitUsbEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jint event) {
    // The qualified call runs Usb_event_handler's own on_usb_event, not an override. Without the
    // qualification, a director override would be chosen again through virtual dispatch.
    handler_event<core::Usb_event_handler>(env, handle, [&](core::Usb_event_handler& handler) {
        // enum_arg does not check the value, so any int reaches the core as a Usb_device_event.
        handler.Usb_event_handler::on_usb_event(enum_arg<core::Usb_device_event>(event));
    });
}

RUVO_DIRECTOR_EXPORTS(SystemEventHandler, SwigDirector_SystemEventHandler)

RUVO_NATIVE(void, SystemEventHandler_1OnSystemEventSwigExplicitSystemEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jint event) {
    handler_event<core::System_event_handler>(env, handle, [&](core::System_event_handler& handler) {
        // The System handler's event arrives as a Usb_system_event; the same unchecked cast
        // applies.
        handler.System_event_handler::on_system_event(enum_arg<core::Usb_system_event>(event));
    });
}

RUVO_DIRECTOR_EXPORTS(TlsKeylogEventHandler, SwigDirector_TlsKeylogEventHandler)

RUVO_NATIVE(void, TlsKeylogEventHandler_1OnTlsKeylogEvent)(JNIEnv* env, jclass, jlong handle, jobject, jstring line) {
    guarded<void>(env, [&] {
        // The string is copied out before the handler is looked up. A null line raises
        // NullPointerException "null string" and stops, so the handler is never reached.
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
            // The qualified name pins the call to the core's base implementation and bypasses any
            // override.
            handler.Tls_keylog_event_handler::on_tls_keylog_event(text);
        });
    });
}
