// CommitMessage and ProgressMessage. A message lent to a handler is read here during the callback
// and never freed by Java; an owned commit message is freed through delete_CommitMessage.
#include "files/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
jshort commit_value(JNIEnv* env, jlong self, short (core::Commit_message::*getter)() const) {
    return guarded<jshort>(env, [&] {
        auto& message = receiver<core::Commit_message>(env, self);
        return static_cast<jshort>(translated(env, [&] { return (message.*getter)(); }));
    });
}

jlong progress_value(JNIEnv* env, jlong self, unsigned int (core::Progress_message::*getter)() const) {
    return guarded<jlong>(env, [&] {
        auto& message = receiver<core::Progress_message>(env, self);
        return uint_result(translated(env, [&] { return (message.*getter)(); }));
    });
}
}  // namespace

RUVO_NATIVE(jshort, CommitMessage_1getProgressPercentage)(JNIEnv* env, jclass, jlong self, jobject) {
    return commit_value(env, self, &core::Commit_message::get_progress_percentage);
}

RUVO_NATIVE(jshort, CommitMessage_1getErrorCode)(JNIEnv* env, jclass, jlong self, jobject) {
    return commit_value(env, self, &core::Commit_message::get_error_code);
}

RUVO_NATIVE(jboolean, CommitMessage_1hasErrorCode)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jboolean>(env, [&] {
        auto& message = receiver<core::Commit_message>(env, self);
        return bool_result(translated(env, [&] { return message.has_error_code(); }));
    });
}

RUVO_DELETE_OBJECT(CommitMessage, Commit_message)

RUVO_NATIVE(jlong, ProgressMessage_1getProgress)(JNIEnv* env, jclass, jlong self, jobject) {
    return progress_value(env, self, &core::Progress_message::get_progress);
}

RUVO_NATIVE(jlong, ProgressMessage_1getTotal)(JNIEnv* env, jclass, jlong self, jobject) {
    return progress_value(env, self, &core::Progress_message::get_total);
}

// The destructor is not virtual: the delete destroys exactly this class.
RUVO_DELETE_OBJECT(ProgressMessage, Progress_message)
