// ConnectionParameters (the base: its delete only) and TcpConnectionParameters, whose accessors also
// serve the TLS and factory-TLS parameters through their upcasts.
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Tcp = core::Tcp_connection_parameters;

// Deletes any kind of connection parameters: the destructor is virtual.
RUVO_DELETE_OBJECT(ConnectionParameters, Connection_parameters)

RUVO_NATIVE(jlong, new_1TcpConnectionParameters_1_1SWIG_10)(JNIEnv* env, jclass) {
    // The default constructor sets the address and port; Java owns the handle until the delete
    // below.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Tcp()); }); });
}

RUVO_NATIVE(jlong, new_1TcpConnectionParameters_1_1SWIG_11)(JNIEnv* env, jclass, jstring address, jint port) {
    return guarded<jlong>(env, [&] {
        // The address is converted first, so a null address stops the native before any object is
        // allocated.
        const std::string ip_address = string_arg(env, address);
        return translated(env, [&] { return raw_handle(new Tcp(ip_address, ushort_arg(port))); });
    });
}

RUVO_NATIVE(void, TcpConnectionParameters_1setIpAddress)(JNIEnv* env, jclass, jlong self, jobject, jstring address) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Tcp>(env, self);
        // Converting before the call means a null address leaves the stored address as it was.
        const std::string ip_address = string_arg(env, address);
        translated(env, [&] { parameters.set_ip_address(ip_address); });
    });
}

RUVO_NATIVE(jstring, TcpConnectionParameters_1getIpAddress)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jstring>(env, [&] {
        auto& parameters = receiver<Tcp>(env, self);
        return string_result(env, translated(env, [&] { return parameters.get_ip_address(); }));
    });
}

RUVO_NATIVE(void, TcpConnectionParameters_1setPortNumber)(JNIEnv* env, jclass, jlong self, jobject, jint port) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<Tcp>(env, self);
        // The port crosses as a jint, and ushort_arg turns it into the unsigned short the core
        // stores.
        translated(env, [&] { parameters.set_port_number(ushort_arg(port)); });
    });
}

RUVO_NATIVE(jint, TcpConnectionParameters_1getPort)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& parameters = receiver<Tcp>(env, self);
        // The port is returned as a jint because an unsigned short such as 65535 is above Java's
        // short maximum of 32767.
        return ushort_result(translated(env, [&] { return parameters.get_port(); }));
    });
}

// The upcast after this delete lets TCP parameters be passed to Terminal connect as
// Connection_parameters.
RUVO_DELETE_OBJECT(TcpConnectionParameters, Tcp_connection_parameters)
RUVO_UPCAST(TcpConnectionParameters, Tcp_connection_parameters, Connection_parameters)
