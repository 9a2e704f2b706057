// TerminalSecurityState: the security state a terminal reports and is given.
#include "runtime/shared_exports.h"
#include "terminal/session_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_NATIVE(jlong, new_1TerminalSecurityState)(JNIEnv* env, jclass) {
    return guarded<jlong>(
        env, [&] { return translated(env, [&] { return raw_handle(new core::Terminal_security_state()); }); });
}

// The state crosses to Java as an int: enum_result turns the core value into its number, and the
// setter below turns a number back into a Security_state with enum_arg.
RUVO_NATIVE(jint, TerminalSecurityState_1getSecurityState)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        // The jobject after self is not read, so the object is found by its handle alone.
        auto& state = receiver<core::Terminal_security_state>(env, self);
        return enum_result(translated(env, [&] { return state.get_security_state(); }));
    });
}

RUVO_NATIVE(void, TerminalSecurityState_1setSecurityState)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    guarded<void>(env, [&] {
        auto& state = receiver<core::Terminal_security_state>(env, self);
        translated(env, [&] { state.set_security_state(enum_arg<core::Security_state>(value)); });
    });
}

// Frees the core object owned by a handle that came from the constructor above.
RUVO_DELETE_OBJECT(TerminalSecurityState, Terminal_security_state)
