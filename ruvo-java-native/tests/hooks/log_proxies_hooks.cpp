// Test hooks for the log services: what the log description answers, the user log files' stored
// entries and their reported count.
#include <jni.h>

#include <string>
#include <vector>

#include "hook_support.h"
#include "velkor/ruvo/sim/log_store.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor_ruvo_testing_SimLogProxies.h"

namespace sim = velkor::ruvo::sim;

using hooks::text;

namespace {
// Runs f on the device's Log_store through its locked accessor. It does nothing when no device has
// that id.
template <class F>
void with_store(jlong id, F f) {
    auto device = sim::device_by_id(static_cast<long>(id));
    if (device) device->locked([&](sim::Device& d) { f(d.area<sim::Log_store>()); });
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimLogProxies_setInformationAnswer(JNIEnv*, jclass, jlong device,
                                                                                   jint answer) {
    // The int is cast straight to the store's Information enum.
    with_store(device, [&](sim::Log_store& s) { s.information = static_cast<sim::Log_store::Information>(answer); });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimLogProxies_overrideUserLogCount(JNIEnv*, jclass, jlong device,
                                                                                   jlong count) {
    with_store(device, [&](sim::Log_store& s) {
        // The flag and the value are set together, so the override applies with the stored count.
        s.count_overridden = true;
        s.count_override = static_cast<unsigned int>(count);
    });
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimLogProxies_logLineCount(JNIEnv*, jclass, jlong device) {
    // -1 tells an unknown device apart from any real line count, which is never negative.
    jlong count = -1;
    with_store(device, [&](sim::Log_store& s) { count = static_cast<jlong>(s.lines.size()); });
    return count;
}

JNIEXPORT jobjectArray JNICALL Java_velkor_ruvo_testing_SimLogProxies_userLogEntries(JNIEnv* env, jclass, jlong device,
                                                                                     jstring user) {
    std::vector<std::vector<unsigned char>> entries;
    bool found = false;
    const std::string name = text(env, user);
    with_store(device, [&](sim::Log_store& s) {
        auto log = s.user_logs.find(name);
        if (log == s.user_logs.end()) return;
        found = true;
        // The entries are copied out inside the callback, so the Java arrays are built after
        // with_store has returned.
        entries = log->second.entries;
    });
    // Null means an unknown device or user. A known user with no entries gets an empty array
    // instead.
    if (!found) return nullptr;
    // "[B" is the class of byte[], the element type of the returned array.
    jclass bytes_class = env->FindClass("[B");
    jobjectArray result = env->NewObjectArray(static_cast<jsize>(entries.size()), bytes_class, nullptr);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        jbyteArray entry = env->NewByteArray(static_cast<jsize>(entries[i].size()));
        env->SetByteArrayRegion(entry, 0, static_cast<jsize>(entries[i].size()),
                                reinterpret_cast<const jbyte*>(entries[i].data()));
        env->SetObjectArrayElement(result, static_cast<jsize>(i), entry);
        env->DeleteLocalRef(entry);
    }
    return result;
}

}  // extern "C"
