// CommitEventHandler and ProgressEventHandler: construction of their directors, connection to the
// Java handler, ownership, and the handler called virtually or as the core's own. A registered
// handler is not owned by the core: the Java side keeps it alive while it is registered.
#include "files/core_names.h"
#include "runtime/handler_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_DIRECTOR_EXPORTS(CommitEventHandler, SwigDirector_CommitEventHandler)

RUVO_NATIVE(void, CommitEventHandler_1OnCommitEvent)
(JNIEnv* env, jclass, jlong handle, jobject, jlong message, jobject) {
    message_event<core::Commit_event_handler, core::Commit_message>(
        env, handle, message, [](auto& handler, const auto& commit) { handler.on_commit_event(commit); });
}

RUVO_NATIVE(void, CommitEventHandler_1OnCommitEventSwigExplicitCommitEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jlong message, jobject) {
    message_event<core::Commit_event_handler, core::Commit_message>(
        env, handle, message,
        [](auto& handler, const auto& commit) { handler.Commit_event_handler::on_commit_event(commit); });
}

RUVO_DIRECTOR_EXPORTS(ProgressEventHandler, SwigDirector_ProgressEventHandler)

RUVO_NATIVE(void, ProgressEventHandler_1OnProgressEvent)
(JNIEnv* env, jclass, jlong handle, jobject, jlong message, jobject) {
    message_event<core::Progress_event_handler, core::Progress_message>(
        env, handle, message, [](auto& handler, const auto& progress) { handler.on_progress_event(progress); });
}

RUVO_NATIVE(void, ProgressEventHandler_1OnProgressEventSwigExplicitProgressEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jlong message, jobject) {
    message_event<core::Progress_event_handler, core::Progress_message>(
        env, handle, message,
        [](auto& handler, const auto& progress) { handler.Progress_event_handler::on_progress_event(progress); });
}
