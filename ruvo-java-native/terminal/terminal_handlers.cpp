// Terminal: registration of the commit, progress and TLS key-log handlers. Only the pointer is
// handed over: the core neither owns nor copies the handler, and the binding keeps nothing, so the
// Java side keeps a registered handler alive until it is replaced or cleared (handle 0).
#include "terminal/terminal_calls.h"
#include "velkor/ruvo/event_handlers.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
template <class H>
void register_handler(JNIEnv* env, jlong self, jlong handler, void (core::Terminal::*set)(H*)) {
    ruvo_terminal::terminal_action(env, self, [&](core::Terminal& t) { (t.*set)(handler_arg<H>(handler)); });
}
}  // namespace

RUVO_NATIVE(void, Terminal_1setCommitEventHandler)(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    register_handler(env, self, handler, &core::Terminal::set_commit_event_handler);
}

RUVO_NATIVE(void, Terminal_1setProgressEventHandler)
(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    register_handler(env, self, handler, &core::Terminal::set_progress_event_handler);
}

RUVO_NATIVE(void, Terminal_1setTlsKeylogEventHandler)
(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    register_handler(env, self, handler, &core::Terminal::set_tls_keylog_event_handler);
}
