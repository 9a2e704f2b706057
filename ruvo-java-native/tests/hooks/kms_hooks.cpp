// Test hooks for the key management system: the initial passwords and passphrases a device is set
// up with, and the values it holds now.
#include <jni.h>

#include <string>

#include "hook_support.h"
#include "velkor/ruvo/sim/key_store.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor_ruvo_testing_SimKms.h"

namespace sim = velkor::ruvo::sim;

using hooks::raw_text;

namespace {
// Finds the simulated device by id and runs f on its Key_store through the device's locked
// accessor, returning f's result. When no such device exists, it returns none and f does not run.
// R is deduced from none.
template <class R, class F>
R with_keys(jlong id, R none, F f) {
    auto device = sim::device_by_id(static_cast<long>(id));
    if (!device) return none;
    return device->locked([&](sim::Device& d) { return f(d.area<sim::Key_store>()); });
}

// Copies the value's exact bytes, embedded NULs included, into a new Java byte[]. It returns null
// if the allocation fails.
jbyteArray bytes_of(JNIEnv* env, const std::string& value) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(value.size()));
    if (array != nullptr)
        env->SetByteArrayRegion(array, 0, static_cast<jsize>(value.size()),
                                reinterpret_cast<const jbyte*>(value.data()));
    return array;
}
}  // namespace

extern "C" {

// Sets both the initial and the current password for id, so the device starts as if the password
// had never changed. The jlong id is narrowed to unsigned int, and an unknown device is ignored.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimKms_setPassword(JNIEnv* env, jclass, jlong device, jlong id,
                                                                   jbyteArray value) {
    const std::string v = raw_text(env, value);
    with_keys(device, 0, [&](sim::Key_store& s) {
        s.initial_passwords[static_cast<unsigned int>(id)] = v;
        s.passwords[static_cast<unsigned int>(id)] = v;
        // Returning 0 only gives with_keys a result type that matches its none argument.
        return 0;
    });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimKms_setPassphrase(JNIEnv* env, jclass, jlong device, jint id,
                                                                     jbyteArray value) {
    const std::string v = raw_text(env, value);
    with_keys(device, 0, [&](sim::Key_store& s) {
        // Passphrases are keyed by the jint id as given, with no narrowing.
        s.initial_passphrases[id] = v;
        s.passphrases[id] = v;
        return 0;
    });
}

// Returns null both for an unknown device and for an id with no current passphrase. Otherwise it
// returns a copy of the current value's bytes.
JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_SimKms_passphrase(JNIEnv* env, jclass, jlong device, jint id) {
    return with_keys(device, static_cast<jbyteArray>(nullptr), [&](sim::Key_store& s) {
        auto found = s.passphrases.find(id);
        // Both branches must share a type, and nullptr converts to the jbyteArray result.
        return found == s.passphrases.end() ? nullptr : bytes_of(env, found->second);
    });
}

}  // extern "C"
