// Small helpers shared by the test hooks.
#pragma once

#include <jni.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "velkor/ruvo/sim/hooks.h"

namespace hooks {

template <class T>
T* at(jlong handle) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(handle));
}

inline std::string text(JNIEnv* env, jstring s) {
    if (s == nullptr) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string result(chars);
    env->ReleaseStringUTFChars(s, chars);
    return result;
}

// The exact bytes of a Java byte array, as a string.
inline std::string raw_text(JNIEnv* env, jbyteArray a) {
    std::string bytes(static_cast<std::size_t>(env->GetArrayLength(a)), '\0');
    env->GetByteArrayRegion(a, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

// Runs the java.lang.Runnable `call` on this thread with `functions` in place of the virtual
// machine's function table, then puts the table back. Returns the exception `call` left, cleared,
// or null.
inline jthrowable run_with_functions(JNIEnv* env, const JNINativeInterface_* functions, jobject call) {
    jclass runnable = env->GetObjectClass(call);
    jmethodID run = env->GetMethodID(runnable, "run", "()V");
    env->DeleteLocalRef(runnable);
    const JNINativeInterface_* original = env->functions;
    env->functions = functions;
    env->CallVoidMethod(call, run);
    env->functions = original;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    return thrown;
}

inline bool attached(JavaVM* jvm) {
    void* e = nullptr;
    return jvm->GetEnv(&e, JNI_VERSION_1_2) == JNI_OK;
}

// Raises an event as the core does: on this thread or on a core-owned one, catching what the
// handler throws back. Returns "<error text>|<attached|detached>": that text ("" when none) and
// whether the raising thread was still attached to the JVM afterwards.
template <class Raise>
jstring raise(JNIEnv* env, bool on_core_thread, Raise raise_event) {
    JavaVM* jvm = nullptr;
    env->GetJavaVM(&jvm);
    bool still_attached = false;
    auto work = [&] {
        struct Note_attachment {
            JavaVM* jvm;
            bool& result;
            ~Note_attachment() { result = attached(jvm); }
        } note{jvm, still_attached};
        raise_event();
    };
    std::string error;
    if (on_core_thread) {
        error = velkor::ruvo::sim::run_on_core_thread(work);
    } else {
        try {
            work();
        } catch (const std::exception& e) {
            error = e.what();
        }
        env->ExceptionClear();
    }
    return env->NewStringUTF((error + "|" + (still_attached ? "attached" : "detached")).c_str());
}

}  // namespace hooks
