// Test hooks for the robustness tests, for SimStress.java: events from several core threads at
// once, and the count of JNI global references.
#include <jni.h>
#include <jvmti.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "hook_support.h"
#include "velkor/ruvo/event_handlers.h"
#include "velkor/ruvo/sim/stress.h"
#include "velkor/ruvo/sim/usb_bus.h"
#include "velkor_ruvo_testing_SimStress.h"

namespace core = velkor::ruvo;
namespace sim = velkor::ruvo::sim;

namespace {

jobjectArray string_array(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass string_class = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), string_class, nullptr);
    env->DeleteLocalRef(string_class);
    for (std::size_t i = 0; array != nullptr && i < texts.size(); ++i) {
        jstring s = env->NewStringUTF(texts[i].c_str());
        env->SetObjectArrayElement(array, static_cast<jsize>(i), s);
        env->DeleteLocalRef(s);
    }
    return array;
}

// A JVMTI environment able to walk the heap's roots, or null when the VM offers none.
jvmtiEnv* heap_walker(JNIEnv* env) {
    static jvmtiEnv* const walker = [env]() -> jvmtiEnv* {
        JavaVM* vm = nullptr;
        jvmtiEnv* ti = nullptr;
        if (env->GetJavaVM(&vm) != JNI_OK || vm->GetEnv(reinterpret_cast<void**>(&ti), JVMTI_VERSION_1_2) != JNI_OK)
            return nullptr;
        jvmtiCapabilities capabilities{};
        capabilities.can_tag_objects = 1;
        return ti->AddCapabilities(&capabilities) == JVMTI_ERROR_NONE ? ti : nullptr;
    }();
    return walker;
}

jint JNICALL count_global_root(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong, jlong*,
                               jlong*, jint, void* count) {
    if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL) ++*static_cast<jlong*>(count);
    return 0;  // roots only: follow nothing
}

// A copy of the virtual machine's function table whose CallBooleanMethodV fails once, on a chosen
// call, as a virtual machine out of memory does: the Java method is not called. One test thread at
// a time.
struct Failing_boolean_calls {
    const JNINativeInterface_* original = nullptr;
    JNINativeInterface_ patched{};
    int fail_at = 0;
    int calls = 0;
} failing;

jboolean JNICALL failing_call_boolean(JNIEnv* env, jobject object, jmethodID method, va_list args) {
    if (++failing.calls == failing.fail_at) {
        jclass oom = failing.original->FindClass(env, "java/lang/OutOfMemoryError");
        if (oom != nullptr) failing.original->ThrowNew(env, oom, "no room for the call");
        failing.original->DeleteLocalRef(env, oom);
        return JNI_FALSE;
    }
    return failing.original->CallBooleanMethodV(env, object, method, args);
}

}  // namespace

extern "C" {

JNIEXPORT jobjectArray JNICALL Java_velkor_ruvo_testing_SimStress_raiseUsbEventsConcurrently(JNIEnv* env, jclass,
                                                                                             jint threads, jint calls) {
    const std::vector<std::string> errors = sim::run_on_core_threads(threads, calls, [](int, int call) {
        const int value = (call / 2) % 2;
        if (call % 2 == 0)
            sim::raise_usb_device_event(static_cast<core::Usb_device_event>(value));
        else
            sim::raise_usb_system_event(static_cast<core::Usb_system_event>(value));
    });
    return string_array(env, errors);
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimStress_globalReferenceCount(JNIEnv* env, jclass) {
    jvmtiEnv* ti = heap_walker(env);
    if (ti == nullptr) return -1;
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = count_global_root;
    jlong count = 0;
    if (ti->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) return -1;
    return count;
}

JNIEXPORT jthrowable JNICALL Java_velkor_ruvo_testing_SimStress_withFailingBooleanCall(JNIEnv* env, jclass,
                                                                                       jint fail_at, jobject call) {
    failing = Failing_boolean_calls{};
    failing.original = env->functions;
    failing.patched = *env->functions;
    failing.patched.CallBooleanMethodV = failing_call_boolean;
    failing.fail_at = fail_at;
    return hooks::run_with_functions(env, &failing.patched, call);
}

}  // extern "C"
