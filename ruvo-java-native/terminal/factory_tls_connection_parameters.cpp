// FactoryTlsConnectionParameters: a TLS end point secured by the terminal's factory certificates.
// Its address and port are reached through the TcpConnectionParameters accessors.
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Factory_tls = core::Factory_tls_connection_parameters;

RUVO_NATIVE(jlong, new_1FactoryTlsConnectionParameters_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Factory_tls()); }); });
}

RUVO_NATIVE(jlong, new_1FactoryTlsConnectionParameters_1_1SWIG_11)(JNIEnv* env, jclass, jstring address, jint port) {
    return guarded<jlong>(env, [&] {
        const std::string ip_address = string_arg(env, address);
        return translated(env, [&] { return raw_handle(new Factory_tls(ip_address, ushort_arg(port))); });
    });
}

RUVO_DELETE_OBJECT(FactoryTlsConnectionParameters, Factory_tls_connection_parameters)
RUVO_UPCAST(FactoryTlsConnectionParameters, Factory_tls_connection_parameters, Tcp_connection_parameters)
