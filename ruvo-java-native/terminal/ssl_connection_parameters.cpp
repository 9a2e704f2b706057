// SslConnectionParameters: a TLS connection's certificates (as files or in memory) and passphrase.
// Its address and port are reached through the TcpConnectionParameters accessors.
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Ssl = core::Ssl_connection_parameters;

// The default constructor sets neither paths nor data; Java owns the handle until the delete at
// the end of this file.
RUVO_NATIVE(jlong, new_1SslConnectionParameters_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Ssl()); }); });
}

// Arguments are converted in order: the first null one decides, and nothing after it is read.
RUVO_NATIVE(jlong, new_1SslConnectionParameters_1_1SWIG_11)
(JNIEnv* env, jclass, jstring address, jint port, jstring client_cert_path, jstring passphrase,
 jstring terminal_ca_path) {
    // Each text is copied into a std::string before translated runs, so a null text stops the
    // native before any core object is allocated.
    return guarded<jlong>(env, [&] {
        const std::string ip_address = string_arg(env, address);
        const std::string cert_path = string_arg(env, client_cert_path);
        const std::string cert_passphrase = string_arg(env, passphrase);
        const std::string ca_path = string_arg(env, terminal_ca_path);
        return translated(env, [&] {
            // The port goes through ushort_arg as in the TCP constructor. This overload and the
            // next are told apart on the Java side by jstring or jbyteArray certificate arguments.
            return raw_handle(new Ssl(ip_address, ushort_arg(port), cert_path, cert_passphrase, ca_path));
        });
    });
}

// The arguments come in the same order as the path overload, but the client certificate and the CA
// are byte arrays; the passphrase is still text.
RUVO_NATIVE(jlong, new_1SslConnectionParameters_1_1SWIG_12)
(JNIEnv* env, jclass, jstring address, jint port, jbyteArray client_cert_data, jstring passphrase,
 jbyteArray terminal_ca_data) {
    return guarded<jlong>(env, [&] {
        const std::string ip_address = string_arg(env, address);
        // The core constructor receives these vectors, not the Java arrays, and both are built
        // before the call.
        const std::vector<unsigned char> cert_data = bytes_arg(env, client_cert_data);
        const std::string cert_passphrase = string_arg(env, passphrase);
        const std::vector<unsigned char> ca_data = bytes_arg(env, terminal_ca_data);
        return translated(env, [&] {
            return raw_handle(new Ssl(ip_address, ushort_arg(port), cert_data, cert_passphrase, ca_data));
        });
    });
}

// Each accessor below only picks the core member function and passes it, with self and the value,
// to the shared set_text, get_text, set_bytes or get_bytes helper.
RUVO_NATIVE(void, SslConnectionParameters_1setClientCertPath)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Ssl::set_client_cert_path, value);
}

RUVO_NATIVE(jstring, SslConnectionParameters_1getClientCertPath)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Ssl::get_client_cert_path);
}

RUVO_NATIVE(void, SslConnectionParameters_1setClientCertPassphrase)
(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Ssl::set_client_cert_passphrase, value);
}

// The passphrase is read back as an ordinary Java string, like the paths.
RUVO_NATIVE(jstring, SslConnectionParameters_1getClientCertPassphrase)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Ssl::get_client_cert_passphrase);
}

RUVO_NATIVE(void, SslConnectionParameters_1setTerminalCaPath)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Ssl::set_terminal_ca_path, value);
}

RUVO_NATIVE(jstring, SslConnectionParameters_1getTerminalCaPath)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Ssl::get_terminal_ca_path);
}

// In-memory certificates go through set_bytes and get_bytes, which take and return Java byte
// arrays rather than text.
RUVO_NATIVE(void, SslConnectionParameters_1setClientCertData)
(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Ssl::set_client_cert_data, value);
}

RUVO_NATIVE(jbyteArray, SslConnectionParameters_1getClientCertData)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Ssl::get_client_cert_data);
}

RUVO_NATIVE(void, SslConnectionParameters_1setTerminalCaData)
(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Ssl::set_terminal_ca_data, value);
}

RUVO_NATIVE(jbyteArray, SslConnectionParameters_1getTerminalCaData)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Ssl::get_terminal_ca_data);
}

// The upcast after this delete lets the TcpConnectionParameters accessors read and set this
// object's address and port.
RUVO_DELETE_OBJECT(SslConnectionParameters, Ssl_connection_parameters)
RUVO_UPCAST(SslConnectionParameters, Ssl_connection_parameters, Tcp_connection_parameters)
