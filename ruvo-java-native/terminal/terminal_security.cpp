// Terminal: distant sessions, TLS certificate loading, security state and authentication. Values go
// both ways as whole objects; results are new copies that Java owns.
#include "terminal/session_names.h"
#include "terminal/terminal_calls.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using ruvo_terminal::terminal_action;
using ruvo_terminal::terminal_copy;

RUVO_NATIVE(void, Terminal_1openDistantSession)(JNIEnv* env, jclass, jlong self, jobject) {
    terminal_action(env, self, [](core::Terminal& t) { t.open_distant_session(); });
}

RUVO_NATIVE(void, Terminal_1closeDistantSession)(JNIEnv* env, jclass, jlong self, jobject) {
    terminal_action(env, self, [](core::Terminal& t) { t.close_distant_session(); });
}

// The optional part is shared with the core, which may keep it; 0 hands over an empty pointer.
RUVO_NATIVE(jlong, Terminal_1manageDistantSession)
(JNIEnv* env, jclass, jlong self, jobject, jint state, jlong optional, jobject) {
    return terminal_copy(env, self, [&](core::Terminal& t) {
        return t.manage_distant_session(enum_arg<core::Distant_session_state>(state),
                                        shared_ptr_arg<core::Distant_session_optional>(optional));
    });
}

namespace {
// Both file names are converted, in order, before the core is called.
template <class Load>
jlong load_certificates(JNIEnv* env, jlong self, jstring bundle, jstring authority, Load load) {
    return guarded<jlong>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const std::string bundle_file = string_arg(env, bundle);
        const std::string authority_file = string_arg(env, authority);
        return new_copy(translated(env, [&] { return load(terminal, bundle_file, authority_file); }));
    });
}
}  // namespace

RUVO_NATIVE(jlong, Terminal_1loadSSLCertificates_1_1SWIG_10)
(JNIEnv* env, jclass, jlong self, jobject, jstring bundle, jstring authority) {
    return load_certificates(env, self, bundle, authority, [](core::Terminal& t, const auto& b, const auto& a) {
        return t.load_ssl_certificates(b, a);
    });
}

RUVO_NATIVE(jlong, Terminal_1loadSSLCertificates_1_1SWIG_11)
(JNIEnv* env, jclass, jlong self, jobject, jstring bundle, jstring authority, jlong slot) {
    return load_certificates(env, self, bundle, authority, [&](core::Terminal& t, const auto& b, const auto& a) {
        return t.load_ssl_certificates(b, a, uint_arg(slot));
    });
}

RUVO_NATIVE(jlong, Terminal_1getTerminalSecurityState)(JNIEnv* env, jclass, jlong self, jobject) {
    return terminal_copy(env, self, [](core::Terminal& t) { return t.get_terminal_security_state(); });
}

RUVO_NATIVE(void, Terminal_1setTerminalSecurityState)(JNIEnv* env, jclass, jlong self, jobject, jlong state, jobject) {
    guarded<void>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const auto& value = const_ref_arg<core::Terminal_security_state>(env, state);
        translated(env, [&] { terminal.set_terminal_security_state(value); });
    });
}

// The answer is a new object, never the request's.
RUVO_NATIVE(jlong, Terminal_1authenticateTerminal)(JNIEnv* env, jclass, jlong self, jobject, jlong request, jobject) {
    return guarded<jlong>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const auto& challenge = const_ref_arg<core::Authenticity_parameters>(env, request);
        return new_copy(translated(env, [&] { return terminal.authenticate_terminal(challenge); }));
    });
}
