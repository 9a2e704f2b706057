// UsbConnectionParameters: the serial number of a terminal on USB, the list of those present, and
// the registration of USB and system event handlers (not owned: Java keeps them alive while
// registered).
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Usb = core::Usb_connection_parameters;

RUVO_NATIVE(jlong, new_1UsbConnectionParameters_1_1SWIG_10)(JNIEnv* env, jclass) {
    // Both constructors return a raw handle to a new object, which is freed by the delete export
    // generated at the end of this file.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Usb()); }); });
}

RUVO_NATIVE(jlong, new_1UsbConnectionParameters_1_1SWIG_11)(JNIEnv* env, jclass, jstring serial) {
    return guarded<jlong>(env, [&] {
        // The serial number is copied before construction, so the core receives a std::string.
        const std::string serial_number = string_arg(env, serial);
        return translated(env, [&] { return raw_handle(new Usb(serial_number)); });
    });
}

RUVO_NATIVE(void, UsbConnectionParameters_1setSerialNumber)(JNIEnv* env, jclass, jlong self, jobject, jstring serial) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Usb>(env, self);
        // The order matches the constructor: copy the string, then call the setter inside
        // translated.
        const std::string serial_number = string_arg(env, serial);
        translated(env, [&] { parameters.set_serial_number(serial_number); });
    });
}

RUVO_NATIVE(jstring, UsbConnectionParameters_1getSerialNumber)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jstring>(env, [&] {
        auto& parameters = receiver<Usb>(env, self);
        return string_result(env, translated(env, [&] { return parameters.get_serial_number(); }));
    });
}

RUVO_NATIVE(jobjectArray, UsbConnectionParameters_1enumerate)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobjectArray>(env, [&] {
        auto& parameters = receiver<Usb>(env, self);
        // Each serial number that enumerate returns becomes one element of a new Java string
        // array.
        return string_array_result(env, translated(env, [&] { return parameters.enumerate(); }));
    });
}

RUVO_NATIVE(void, UsbConnectionParameters_1setUsbEventHandler)
(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Usb>(env, self);
        // handler_arg turns the handler handle into a pointer, which is passed straight to the
        // core; the trailing Java object is not used here.
        translated(env, [&] { parameters.set_usb_event_handler(handler_arg<core::Usb_event_handler>(handler)); });
    });
}

RUVO_NATIVE(void, UsbConnectionParameters_1setSystemEventHandler)
(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Usb>(env, self);
        translated(env, [&] { parameters.set_system_event_handler(handler_arg<core::System_event_handler>(handler)); });
    });
}

// These two macros produce the delete export for this type and an upcast export to
// Connection_parameters, of the kinds checked in shared_exports_test.
RUVO_DELETE_OBJECT(UsbConnectionParameters, Usb_connection_parameters)
RUVO_UPCAST(UsbConnectionParameters, Usb_connection_parameters, Connection_parameters)
