// LogProxy: the logs of a terminal, made by the terminal's factory. Criteria are lent to the core
// by const reference; results come back as new objects that Java owns.
#include <string>
#include <vector>

#include "logs/log_proxy_names.h"
#include "logs/log_reading_names.h"
#include "runtime/shared_exports.h"
#include "velkor/ruvo/services.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {

using Proxy = core::Log_proxy;

// `call(proxy)` returns nothing.
template <class Call>
void proxy_action(JNIEnv* env, jlong self, Call call) {
    // The receiver is looked up inside the guarded frame, so a bad proxy handle meets the same
    // frame as a failing core call, and guarded<void> leaves the native nothing to return.
    guarded<void>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // Only the core call runs inside translated; the receiver lookup above stays outside it.
        translated(env, [&] { call(proxy); });
    });
}

// `call(proxy, criteria)` returns nothing; a null Criteria stops before the core is reached.
void criteria_action(JNIEnv* env, jlong self, jlong criteria, void (Proxy::*call)(const core::Criteria&)) {
    guarded<void>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // The Criteria is reached before the core call, so a bad criteria handle is met before any
        // proxy method runs.
        const auto& lent = const_ref_arg<core::Criteria>(env, criteria);
        // call points to a member taking const Criteria&, which lets the criteria overload of
        // erase_log and mark_as_read share this frame.
        translated(env, [&] { (proxy.*call)(lent); });
    });
}

}  // namespace

RUVO_NATIVE(jobjectArray, LogProxy_1getAvailableLogFields)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobjectArray>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        // string_array_result builds the Java String array from what get_available_log_fields
        // returns.
        return string_array_result(env, translated(env, [&] { return proxy.get_available_log_fields(); }));
    });
}

RUVO_NATIVE(jobject, LogProxy_1retrieveLogInformation)
(JNIEnv* env, jclass, jlong self, jobject, jlong criteria, jobject) {
    return guarded<jobject>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        const auto& lent = const_ref_arg<core::Criteria>(env, criteria);
        // information is tested for null right after the call, so proxy_object never receives an
        // empty pointer.
        auto information = translated(env, [&] { return proxy.retrieve_log_information(lent); });
        const char* const unknown = "Unknown Log_information type";
        if (!information) stop_with(env, "java/lang/Exception", unknown);
        // proxy_object is given the two candidate classes in this order, older family first, and
        // takes unknown as its message when neither fits.
        return proxy_object(env, information, unknown,
                            as<core::Tolm_log_information>("velkor/ruvo/api/TolmLogInformation"),
                            as<core::Vexa_log_information>("velkor/ruvo/api/VexaLogInformation"));
    });
}

RUVO_NATIVE(jlong, LogProxy_1retrieveLogs)
(JNIEnv* env, jclass, jlong self, jobject, jlong criteria, jobject, jobjectArray fields) {
    return guarded<jlong>(env, [&] {
        auto& proxy = receiver<Proxy>(env, self);
        const auto& lent = const_ref_arg<core::Criteria>(env, criteria);
        // The field names are read into a vector before the core call, so a bad fields array is
        // met before retrieve_logs runs.
        const std::vector<std::string> names = string_array_arg(env, fields);
        // The new Log_interpreter is built from the result of retrieve_logs inside translated, and
        // raw_handle turns its address into the handle that Java owns.
        return raw_handle(translated(env, [&] { return new core::Log_interpreter(proxy.retrieve_logs(lent, names)); }));
    });
}

// SWIG_10 and SWIG_11 are the two erase_log overloads; this one passes no criteria.
RUVO_NATIVE(void, LogProxy_1eraseLog_1_1SWIG_10)(JNIEnv* env, jclass, jlong self, jobject) {
    proxy_action(env, self, [](Proxy& proxy) { proxy.erase_log(); });
}

RUVO_NATIVE(void, LogProxy_1eraseLog_1_1SWIG_11)(JNIEnv* env, jclass, jlong self, jobject, jlong criteria, jobject) {
    // &Proxy::erase_log here resolves to the overload taking const Criteria&, the only one that
    // matches criteria_action's parameter type.
    criteria_action(env, self, criteria, &Proxy::erase_log);
}

RUVO_NATIVE(void, LogProxy_1eraseLogLegacy)(JNIEnv* env, jclass, jlong self, jobject) {
    proxy_action(env, self, [](Proxy& proxy) { proxy.erase_log_legacy(); });
}

RUVO_NATIVE(void, LogProxy_1markAsRead)(JNIEnv* env, jclass, jlong self, jobject, jlong criteria, jobject) {
    // mark_as_read shares erase_log's frame, so a null Criteria stops it in the same way.
    criteria_action(env, self, criteria, &Proxy::mark_as_read);
}

RUVO_DELETE_OBJECT(LogProxy, Log_proxy)
