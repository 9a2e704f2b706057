// The test-only JNI library: lets Java tests drive the simulator's hooks.
#include <jni.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <exception>
#include <string>
#include <vector>

#include "velkor/ruvo/event_handlers.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/status.h"
#include "hook_support.h"
#include "velkor_ruvo_testing_Sim.h"

namespace core = velkor::ruvo;
namespace sim = velkor::ruvo::sim;

using hooks::at;
using hooks::raise;
using hooks::raw_text;
using hooks::text;

namespace {
// Dispatches on kind: "usb", "system", "finger", "quality" or "keylog". The kinds are distinct, so
// at most one handler runs, and an unknown kind does nothing. For keylog the value becomes the
// line text, so 5 gives "line-5".
void raise_one_value_event(const std::string& kind, jlong handler, jint value) {
    if (kind == "usb") at<core::Usb_event_handler>(handler)->on_usb_event(static_cast<core::Usb_device_event>(value));
    if (kind == "system")
        at<core::System_event_handler>(handler)->on_system_event(static_cast<core::Usb_system_event>(value));
    if (kind == "finger")
        at<core::Finger_event_handler>(handler)->on_finger_event(static_cast<core::Finger_event_status>(value));
    if (kind == "quality") at<core::Quality_event_handler>(handler)->on_quality_event(value);
    if (kind == "keylog")
        at<core::Tls_keylog_event_handler>(handler)->on_tls_keylog_event("line-" + std::to_string(value));
}
}  // namespace

extern "C" {

// Recording is switched on after the reset, so it is on for what follows whatever the reset leaves
// behind.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Sim_reset(JNIEnv*, jclass) {
    sim::reset();
    sim::set_recording(true);
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Sim_armFault(JNIEnv* env, jclass, jstring operation, jstring cls,
                                                             jstring message, jstring identifier, jint code) {
    sim::arm_fault(text(env, operation), {text(env, cls), text(env, message), text(env, identifier), code});
}

// Arms the same fault as armFault, but takes the message and identifier as raw bytes while the
// class name stays a Java string.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Sim_armFaultWithRawTexts(JNIEnv* env, jclass, jstring operation,
                                                                         jstring cls, jbyteArray message,
                                                                         jbyteArray identifier, jint code) {
    sim::arm_fault(text(env, operation), {text(env, cls), raw_text(env, message), raw_text(env, identifier), code});
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Sim_callCount(JNIEnv* env, jclass, jstring operation) {
    return sim::call_count(text(env, operation));
}

// NewStringUTF reads c_str() up to the first zero byte; SimServices.lastArgumentBytes returns the
// exact bytes instead.
JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_Sim_lastArgument(JNIEnv* env, jclass, jstring operation) {
    return env->NewStringUTF(sim::last_argument(text(env, operation)).c_str());
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Sim_liveCount(JNIEnv* env, jclass, jstring cls) {
    return sim::live_count(text(env, cls));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Sim_newStatusWithRawIdentifier(JNIEnv* env, jclass,
                                                                                jbyteArray identifier, jint value) {
    // Allocated with new, and the address is returned as the handle; nothing in this function
    // frees it.
    auto* status = new core::Status(raw_text(env, identifier), static_cast<core::Status_value>(value));
    return reinterpret_cast<jlong>(status);
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Sim_newStatusSet(JNIEnv* env, jclass, jint global, jintArray values) {
    auto* set = new core::Status_set(static_cast<core::Status_value>(global));
    const jsize n = env->GetArrayLength(values);
    std::vector<jint> v(static_cast<std::size_t>(n));
    env->GetIntArrayRegion(values, 0, n, v.data());
    // Each value becomes a Status named "item-" plus its index. For example, values {2, 0} add
    // "item-0" with value 2 and "item-1" with value 0 under the given global value.
    for (jsize i = 0; i < n; ++i)
        set->add(
            core::Status("item-" + std::to_string(i), static_cast<core::Status_value>(v[static_cast<std::size_t>(i)])));
    return reinterpret_cast<jlong>(set);
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_Sim_raiseEvent(JNIEnv* env, jclass, jstring kind, jlong handler,
                                                                  jint value, jboolean on_core_thread) {
    const std::string k = text(env, kind);
    // kind is converted before the lambda is built; hooks::raise receives on_core_thread and the
    // dispatch, and its string is returned.
    return raise(env, on_core_thread, [&] { raise_one_value_event(k, handler, value); });
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_Sim_raiseEventRepeatedly(JNIEnv* env, jclass, jstring kind,
                                                                            jlong handler, jint value, jint times) {
    // All in this one native frame, as a long capture or upload raises its events; a failure is
    // caught and the next event goes on, with nothing cleared in between.
    const std::string k = text(env, kind);
    int failures = 0;
    std::string last;
    for (jint i = 0; i < times; ++i) {
        try {
            raise_one_value_event(k, handler, value);
        } catch (const std::exception& e) {
            ++failures;
            last = e.what();
        }
    }
    // Returns the failure count and the last message, separated by '|'. Three failures whose last
    // said "boom" give "3|boom", and no failure gives "0|". Only std::exception is caught here.
    return env->NewStringUTF((std::to_string(failures) + "|" + last).c_str());
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_Sim_raiseKeylogBytes(JNIEnv* env, jclass, jlong handler,
                                                                        jbyteArray line, jboolean on_core_thread) {
    // The line is taken as raw bytes, so tests can send keylog text that a jstring could not
    // carry.
    const std::string text_line = raw_text(env, line);
    return raise(env, on_core_thread,
                 [&] { at<core::Tls_keylog_event_handler>(handler)->on_tls_keylog_event(text_line); });
}

// Reports whether the already loaded binding library exports the symbol. It never loads the
// library, and gives false when the library is not loaded.
JNIEXPORT jboolean JNICALL Java_velkor_ruvo_testing_Sim_bindingExports(JNIEnv* env, jclass, jstring symbol) {
    const std::string name = text(env, symbol);
#ifdef _WIN32
    HMODULE library = GetModuleHandleA("ruvo-java-native.dll");
    return library != nullptr && GetProcAddress(library, name.c_str()) != nullptr;
#else
    void* library = dlopen("libruvo-java-native.so", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return JNI_FALSE;
    const bool found = dlsym(library, name.c_str()) != nullptr;
    // The RTLD_NOLOAD handle still counts a reference, which is released here.
    dlclose(library);
    return found;
#endif
}

}  // extern "C"
