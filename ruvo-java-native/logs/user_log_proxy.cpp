// UserLogProxy: the log file of one user, made by the terminal's factory. Entries cross as opaque
// byte arrays; the report and the iterator come back as new heap copies that Java owns.
#include <vector>

#include "logs/core_names.h"
#include "logs/log_proxy_names.h"
#include "runtime/shared_exports.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/status.h"
#include "velkor/ruvo/transaction_log.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {

using Proxy = core::User_log_proxy;

// `call(proxy)` returns nothing.
template <class Call>
void proxy_action(JNIEnv* env, jlong self, Call call) {
    // The receiver is looked up under guarded, and only the core call runs under translated.
    guarded<void>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        translated(env, [&] { call(proxy); });
    });
}

}  // namespace

RUVO_NATIVE(void, UserLogProxy_1createLogFile)(JNIEnv* env, jclass, jlong self, jobject, jlong capacity) {
    // uint_arg converts capacity inside the lambda, so the conversion runs after the receiver
    // lookup and inside translated.
    proxy_action(env, self, [&](Proxy& proxy) { proxy.create_log_file(uint_arg(capacity)); });
}

RUVO_NATIVE(void, UserLogProxy_1deleteLogFile)(JNIEnv* env, jclass, jlong self, jobject) {
    proxy_action(env, self, [](Proxy& proxy) { proxy.delete_log_file(); });
}

RUVO_NATIVE(jlong, UserLogProxy_1addLogEntries)(JNIEnv* env, jclass, jlong self, jobject, jobjectArray entries) {
    return guarded<jlong>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // The batch is read from the Java array of byte[] before the core call, so a bad array is
        // met before add_log_entries runs.
        const auto batch = byte_arrays_arg(env, entries);
        // The result of add_log_entries becomes a new heap copy through new_copy, and Java owns
        // its handle.
        return new_copy(translated(env, [&] { return proxy.add_log_entries(batch); }));
    });
}

RUVO_NATIVE(jlong, UserLogProxy_1retrieveNumberOfLogEntries)
(JNIEnv* env, jclass, jlong self, jobject, jbyteArray pattern) {
    return guarded<jlong>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        const auto bytes = bytes_arg(env, pattern);
        // The count comes back through uint_result as a jlong rather than as a new object.
        return uint_result(translated(env, [&] { return proxy.retrieve_number_of_log_entries(bytes); }));
    });
}

RUVO_NATIVE(jlong, UserLogProxy_1retrieveLogEntries)
(JNIEnv* env, jclass, jlong self, jobject, jlong first, jlong count, jbyteArray pattern) {
    return guarded<jlong>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        const auto bytes = bytes_arg(env, pattern);
        // first and count are each converted by uint_arg inside translated, after the pattern
        // bytes have been read.
        return new_copy(
            translated(env, [&] { return proxy.retrieve_log_entries(uint_arg(first), uint_arg(count), bytes); }));
    });
}

RUVO_DELETE_OBJECT(UserLogProxy, User_log_proxy)
