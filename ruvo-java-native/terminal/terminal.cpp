// Terminal: life cycle, connection and raw commands. The queries are in terminal_identity.cpp.
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_NATIVE(jlong, new_1Terminal_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Terminal()); }); });
}

// Java has given the source up before the call, so the native owns it from here and frees it
// whatever happens. The new-expression obtains the storage before the move runs: when none can be
// had, the source has not been moved from and is freed whole.
RUVO_NATIVE(jlong, new_1Terminal_1_1SWIG_11)(JNIEnv* env, jclass, jlong source_handle, jobject) {
    return guarded<jlong>(env, [&] {
        const std::unique_ptr<core::Terminal> source = rvalue_arg<core::Terminal>(env, source_handle);
        return translated(env, [&] { return raw_handle(new core::Terminal(std::move(*source))); });
    });
}

RUVO_DELETE_OBJECT(Terminal, Terminal)

namespace {
// connect and fast_connect: the parameters are borrowed for the call.
void open(JNIEnv* env, jlong self, jlong parameters_handle, jint protocol,
          void (core::Terminal::*connect)(const core::Connection_parameters&, core::Application_protocol)) {
    guarded<void>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const auto& parameters = const_ref_arg<core::Connection_parameters>(env, parameters_handle);
        translated(env, [&] { (terminal.*connect)(parameters, enum_arg<core::Application_protocol>(protocol)); });
    });
}
}  // namespace

RUVO_NATIVE(void, Terminal_1connect)
(JNIEnv* env, jclass, jlong self, jobject, jlong parameters, jobject, jint protocol) {
    open(env, self, parameters, protocol, &core::Terminal::connect);
}

RUVO_NATIVE(void, Terminal_1fastConnect)
(JNIEnv* env, jclass, jlong self, jobject, jlong parameters, jobject, jint protocol) {
    open(env, self, parameters, protocol, &core::Terminal::fast_connect);
}

RUVO_NATIVE(jbyteArray, Terminal_1sendCommand)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray frame) {
    return guarded<jbyteArray>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const std::vector<unsigned char> command = bytes_arg(env, frame);
        return bytes_result(env, translated(env, [&] { return terminal.send_command(command); }));
    });
}
