// Test hooks for the users databases of a device, for SimDatabaseProxy.java.
#include <jni.h>

#include <string>

#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/users_store.h"
#include "hook_support.h"
#include "velkor_ruvo_testing_SimDatabaseProxy.h"

namespace sim = velkor::ruvo::sim;

namespace {

// A copy of the virtual machine's function table whose GetStringUTFChars fails once, on a chosen
// call; the characters handed out and given back are counted. One test thread at a time.
struct Failing_strings {
    // Lets Java tests shape the simulated users databases of a device and count how native code
    // handles string characters when GetStringUTFChars fails. The database hooks look the device
    // up by id and return nothing or null when it is unknown. They work under the device's lock on
    // the database that the device's family and an index select. withFailingStringChars fills the
    // file-wide failing state and swaps two entries of a copied JNI function table for counting
    // versions. It then runs a Java call with that table and reports how many character buffers
    // were obtained and released.
    const JNINativeInterface_* original = nullptr;
    // The table handed to the call; only its two string-character entries differ from original.
    JNINativeInterface_ patched{};
    // 1-based number of the GetStringUTFChars call that fails; 0 or less never matches, so no call
    // fails.
    int fail_at = 0;
    // Counts every GetStringUTFChars call so far, including the failing one.
    int calls = 0;
    // Counts only buffers actually handed out, so a failed call is not counted.
    int obtained = 0;
    // Counts every release, so it can be compared with obtained.
    int released = 0;
} failing;

const char* JNICALL failing_get_chars(JNIEnv* env, jstring s, jboolean* is_copy) {
    if (++failing.calls == failing.fail_at) {
        // The original table is used because env now points at the patched one; the call returns
        // null with an OutOfMemoryError pending.
        jclass oom = failing.original->FindClass(env, "java/lang/OutOfMemoryError");
        if (oom != nullptr) failing.original->ThrowNew(env, oom, "no characters");
        return nullptr;
    }
    const char* chars = failing.original->GetStringUTFChars(env, s, is_copy);
    if (chars != nullptr) ++failing.obtained;
    return chars;
}

void JNICALL counting_release_chars(JNIEnv* env, jstring s, const char* chars) {
    ++failing.released;
    failing.original->ReleaseStringUTFChars(env, s, chars);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimDatabaseProxy_setCapacity(JNIEnv*, jclass, jlong id, jlong database,
                                                                             jlong capacity) {
    auto d = sim::device_by_id(static_cast<long>(id));
    if (!d) return;
    d->locked([&](sim::Device& dev) {
        // Marking the database as existing makes describe report it instead of "missing".
        auto& db = dev.area<sim::Users_store>().database(dev.settings().family, static_cast<unsigned int>(database));
        db.exists = true;
        db.capacity = static_cast<unsigned int>(capacity);
    });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimDatabaseProxy_setStatusKind(JNIEnv*, jclass, jlong id, jint kind) {
    auto d = sim::device_by_id(static_cast<long>(id));
    if (!d) return;
    d->locked([&](sim::Device& dev) {
        // The int is cast to Status_kind as given.
        dev.area<sim::Users_store>().status_kind = static_cast<sim::Users_store::Status_kind>(kind);
    });
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimDatabaseProxy_describe(JNIEnv* env, jclass, jlong id,
                                                                             jlong database) {
    auto d = sim::device_by_id(static_cast<long>(id));
    if (!d) return nullptr;
    // The text is built under the lock, and the Java string is made after the lock is released.
    const std::string text = d->locked([&](sim::Device& dev) -> std::string {
        auto& db = dev.area<sim::Users_store>().database(dev.settings().family, static_cast<unsigned int>(database));
        if (!db.exists) return "missing";
        std::string users;
        for (const auto& r : db.records) users += (users.empty() ? "" : ",") + r.get_record_id();
        std::string messages;
        for (const auto& [record_id, list] : db.messages)
            messages += (messages.empty() ? "" : ",") + record_id + ":" + std::to_string(list.size());
        // For example, capacity 10, records a and b, and two messages for a give "capacity=10
        // users=a,b messages=a:2".
        return "capacity=" + std::to_string(db.capacity) + " users=" + users + " messages=" + messages;
    });
    return env->NewStringUTF(text.c_str());
}

JNIEXPORT jobjectArray JNICALL Java_velkor_ruvo_testing_SimDatabaseProxy_withFailingStringChars(JNIEnv* env, jclass,
                                                                                                jint fail_at,
                                                                                                jobject call) {
    // All counters are reset first, so the counts cover only this call.
    failing = Failing_strings{};
    failing.original = env->functions;
    failing.patched = *env->functions;
    // The state is file-wide because these replacement functions are plain function pointers and
    // get no context argument to find it through.
    failing.patched.GetStringUTFChars = failing_get_chars;
    failing.patched.ReleaseStringUTFChars = counting_release_chars;
    failing.fail_at = fail_at;
    // Whatever the call throws comes back as thrown, or null; the counts are read only afterwards.
    jthrowable thrown = hooks::run_with_functions(env, &failing.patched, call);
    const std::string counts =
        "obtained=" + std::to_string(failing.obtained) + " released=" + std::to_string(failing.released);
    jclass object_class = env->FindClass("java/lang/Object");
    jobjectArray pair = env->NewObjectArray(2, object_class, nullptr);
    env->DeleteLocalRef(object_class);
    jstring text = env->NewStringUTF(counts.c_str());
    env->SetObjectArrayElement(pair, 0, text);
    // Element 0 is the counts text, such as "obtained=2 released=2", and element 1 is the
    // throwable or null.
    env->SetObjectArrayElement(pair, 1, thrown);
    return pair;
}

}  // extern "C"
