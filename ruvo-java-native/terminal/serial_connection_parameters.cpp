// SerialConnectionParameters: the port identifier and the line settings of a serial connection.
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Serial = core::Serial_connection_parameters;

// The defaults come from the core's default constructor, and Java owns the returned handle until
// it calls the delete at the end of this file.
RUVO_NATIVE(jlong, new_1SerialConnectionParameters_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Serial()); }); });
}

RUVO_NATIVE(jlong, new_1SerialConnectionParameters_1_1SWIG_11)(JNIEnv* env, jclass, jstring port) {
    return guarded<jlong>(env, [&] {
        // The port text is converted before the core call, so a null port stops the native before
        // any object is allocated.
        const std::string port_identifier = string_arg(env, port);
        return translated(env, [&] { return raw_handle(new Serial(port_identifier)); });
    });
}

RUVO_NATIVE(jlong, new_1SerialConnectionParameters_1_1SWIG_12)
(JNIEnv* env, jclass, jstring port, jint baud_rate, jint parity, jint stop_bits, jlong character_size) {
    return guarded<jlong>(env, [&] {
        // Only the port text is converted outside translated; the enum and size conversions are
        // made as the constructor's arguments.
        const std::string port_identifier = string_arg(env, port);
        return translated(env, [&] {
            // Baud rate, parity and stop bits arrive as the numbers of their core enums, and the
            // character size arrives as a jlong that uint_arg turns into the core's unsigned
            // value.
            return raw_handle(new Serial(port_identifier, enum_arg<core::Serial_port_baud_rate>(baud_rate),
                                         enum_arg<core::Serial_port_parity>(parity),
                                         enum_arg<core::Serial_port_stop_bits>(stop_bits), uint_arg(character_size)));
        });
    });
}

RUVO_NATIVE(void, SerialConnectionParameters_1setPortIdentifier)
(JNIEnv* env, jclass, jlong self, jobject, jstring port) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        // Converting first means a null port stops the native before set_port_identifier runs, so
        // the stored identifier is left as it was.
        const std::string port_identifier = string_arg(env, port);
        translated(env, [&] { parameters.set_port_identifier(port_identifier); });
    });
}

RUVO_NATIVE(jstring, SerialConnectionParameters_1getPort)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jstring>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        // string_result hands the core text back to Java as a new Java string.
        return string_result(env, translated(env, [&] { return parameters.get_port(); }));
    });
}

RUVO_NATIVE(void, SerialConnectionParameters_1setBaudRate)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        // The jint is read as a Serial_port_baud_rate number, and the getter below returns that
        // kind of number.
        translated(env, [&] { parameters.set_baud_rate(enum_arg<core::Serial_port_baud_rate>(value)); });
    });
}

RUVO_NATIVE(jint, SerialConnectionParameters_1getBaudRate)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        return enum_result(translated(env, [&] { return parameters.get_baud_rate(); }));
    });
}

RUVO_NATIVE(void, SerialConnectionParameters_1setParity)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        // Parity uses the same number mapping in both directions, through enum_arg here and
        // enum_result in the getter.
        translated(env, [&] { parameters.set_parity(enum_arg<core::Serial_port_parity>(value)); });
    });
}

RUVO_NATIVE(jint, SerialConnectionParameters_1getParity)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        return enum_result(translated(env, [&] { return parameters.get_parity(); }));
    });
}

RUVO_NATIVE(void, SerialConnectionParameters_1setStopBits)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        translated(env, [&] { parameters.set_stop_bits(enum_arg<core::Serial_port_stop_bits>(value)); });
    });
}

RUVO_NATIVE(jint, SerialConnectionParameters_1getStopBits)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        return enum_result(translated(env, [&] { return parameters.get_stop_bits(); }));
    });
}

RUVO_NATIVE(void, SerialConnectionParameters_1setCharacterSize)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        // The size is passed as a jlong because Java has no unsigned int, and uint_arg turns it
        // into the core's unsigned type.
        translated(env, [&] { parameters.set_character_size(uint_arg(value)); });
    });
}

RUVO_NATIVE(jlong, SerialConnectionParameters_1getCharacterSize)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& parameters = receiver<Serial>(env, self);
        // The size returns as a jlong because an unsigned int can exceed jint's range. For
        // example, 3000000000 fits a jlong but not a jint.
        return uint_result(translated(env, [&] { return parameters.get_character_size(); }));
    });
}

// The upcast after this delete lets serial parameters be passed where Connection_parameters is
// expected, as by Terminal connect and fast_connect.
RUVO_DELETE_OBJECT(SerialConnectionParameters, Serial_connection_parameters)
RUVO_UPCAST(SerialConnectionParameters, Serial_connection_parameters, Connection_parameters)
