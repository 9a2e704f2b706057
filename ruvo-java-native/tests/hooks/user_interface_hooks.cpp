// Test hooks for the user interface and the external links: the keys pressed on a device's keypad,
// what its screen shows, its language files and what its external links received.
#include <jni.h>

#include <string>
#include <vector>

#include "hook_support.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/user_interface_store.h"
#include "velkor_ruvo_testing_SimUserInterface.h"

namespace sim = velkor::ruvo::sim;

using hooks::raw_text;
using hooks::text;

namespace {
// Runs `f` on the device's user-interface store under the device lock and returns what `f`
// returns. An unknown id returns `none`, and unlike the terminal hooks it raises no Java
// exception. Hooks with nothing to return pass 0 and return 0 from `f`.
template <class R, class F>
R with_store(jlong id, R none, F f) {
    auto device = sim::device_by_id(static_cast<long>(id));
    if (!device) return none;
    return device->locked([&](sim::Device& d) { return f(d.area<sim::User_interface_store>()); });
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimUserInterface_pressKeys(JNIEnv* env, jclass, jlong device,
                                                                           jstring keys) {
    // The Java string is converted before the lock is taken, so no JNI call runs while it is held.
    const std::string pressed = text(env, keys);
    with_store(device, 0, [&](sim::User_interface_store& s) {
        // Keys accumulate: each call appends to what is still pending.
        s.pending_keys += pressed;
        return 0;
    });
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimUserInterface_pendingKeys(JNIEnv* env, jclass, jlong device) {
    // A copy is taken under the lock, and the Java string is made after it is released. An unknown
    // device gives an empty string.
    const std::string keys =
        with_store(device, std::string(), [](sim::User_interface_store& s) { return s.pending_keys; });
    return env->NewStringUTF(keys.c_str());
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimUserInterface_shown(JNIEnv* env, jclass, jlong device) {
    const std::string shown = with_store(device, std::string(), [](sim::User_interface_store& s) { return s.shown; });
    return env->NewStringUTF(shown.c_str());
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimUserInterface_putLanguageFile(JNIEnv* env, jclass, jlong device,
                                                                                 jbyteArray name, jbyteArray content) {
    const std::string language = raw_text(env, name);
    const std::string bytes = raw_text(env, content);
    with_store(device, 0, [&](sim::User_interface_store& s) {
        // Entries are appended, never matched by name, so putting the same language twice leaves
        // two entries.
        s.language_files.emplace_back(language, std::vector<unsigned char>(bytes.begin(), bytes.end()));
        return 0;
    });
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimUserInterface_languageFileCount(JNIEnv*, jclass, jlong device) {
    // -1 marks an unknown device, which a real count, including 0, never is. The three counters
    // below use the same convention.
    return with_store(device, jlong{-1},
                      [](sim::User_interface_store& s) { return static_cast<jlong>(s.language_files.size()); });
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimUserInterface_accessesManaged(JNIEnv*, jclass, jlong device) {
    return with_store(device, jlong{-1},
                      [](sim::User_interface_store& s) { return static_cast<jlong>(s.accesses_managed); });
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimUserInterface_dataFramesSent(JNIEnv*, jclass, jlong device) {
    return with_store(device, jlong{-1},
                      [](sim::User_interface_store& s) { return static_cast<jlong>(s.data_sent.size()); });
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimUserInterface_grantsReceived(JNIEnv*, jclass, jlong device) {
    return with_store(device, jlong{-1},
                      [](sim::User_interface_store& s) { return static_cast<jlong>(s.grants.size()); });
}

}  // extern "C"
