// Exports shared by the event-handler classes: their deletes, and the handler-event export of the
// four handlers whose event is one 32-bit value.
#include "handler_exports.h"
#include "shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
// Calls the handler operation virtually with the value as its one argument.
template <class Iface, class Arg>
void int_event(JNIEnv* env, jlong handle, void (Iface::*operation)(Arg), jint value) {
    // The jint is cast to the operation's parameter type and the member-pointer call dispatches
    // virtually, so a director handle reaches its override and through it the Java peer; a 0
    // handle is refused by handler_event before any call.
    handler_event<Iface>(env, handle, [&](Iface& handler) { (handler.*operation)(static_cast<Arg>(value)); });
}
}  // namespace

// The jobject parameter is unused: the handle alone selects the handler object the call runs on,
// and value is the event's 32-bit form.
RUVO_NATIVE(void, UsbEventHandler_1OnUsbEvent)(JNIEnv* env, jclass, jlong handle, jobject, jint value) {
    int_event(env, handle, &core::Usb_event_handler::on_usb_event, value);
}
RUVO_NATIVE(void, SystemEventHandler_1OnSystemEvent)(JNIEnv* env, jclass, jlong handle, jobject, jint value) {
    int_event(env, handle, &core::System_event_handler::on_system_event, value);
}
RUVO_NATIVE(void, FingerEventHandler_1OnFingerEvent)(JNIEnv* env, jclass, jlong handle, jobject, jint value) {
    int_event(env, handle, &core::Finger_event_handler::on_finger_event, value);
}
RUVO_NATIVE(void, QualityEventHandler_1OnQualityEvent)(JNIEnv* env, jclass, jlong handle, jobject, jint value) {
    int_event(env, handle, &core::Quality_event_handler::on_quality_event, value);
}

// Each line pairs a Java handler class with its core interface to define that class's delete
// export.
RUVO_DELETE_OBJECT(UsbEventHandler, Usb_event_handler)
RUVO_DELETE_OBJECT(SystemEventHandler, System_event_handler)
RUVO_DELETE_OBJECT(TlsKeylogEventHandler, Tls_keylog_event_handler)
RUVO_DELETE_OBJECT(FingerEventHandler, Finger_event_handler)
RUVO_DELETE_OBJECT(ImageEventHandler, Image_event_handler)
RUVO_DELETE_OBJECT(EnrollmentEventHandler, Enrollment_event_handler)
RUVO_DELETE_OBJECT(QualityEventHandler, Quality_event_handler)
RUVO_DELETE_OBJECT(BiometryEventHandler, Biometry_event_handler)
RUVO_DELETE_OBJECT(CommitEventHandler, Commit_event_handler)
RUVO_DELETE_OBJECT(ProgressEventHandler, Progress_event_handler)
