// Test hooks of the simulated terminals, for SimTerminal.java.
#include <jni.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "velkor/ruvo/event_handlers.h"
#include "velkor/ruvo/sim/config_store.h"
#include "velkor/ruvo/sim/device.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/key_store.h"
#include "velkor/ruvo/sim/maintenance_store.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/sim/usb_bus.h"
#include "velkor/ruvo/terminal.h"
#include "hook_support.h"
#include "velkor_ruvo_testing_SimTerminal.h"

namespace core = velkor::ruvo;
namespace sim = velkor::ruvo::sim;

namespace {

using hooks::at;
using hooks::raise;
using hooks::raw_text;
using hooks::text;

// Looks the device up by its id; when there is none, a Java IllegalArgumentException is left
// pending and null is returned. Every caller returns at once on null, because JNI allows only a
// few calls while an exception is pending.
std::shared_ptr<sim::Device> device(JNIEnv* env, jlong id) {
    auto d = sim::device_by_id(static_cast<long>(id));
    if (!d) env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), "no such device");
    return d;
}

// Maps each string field name that Java may pass to a pointer to that member of sim::Identity, so
// setText can assign through `identity.*member`. The map is a function-local static, built once on
// the first call.
const std::map<std::string, std::string sim::Identity::*>& text_fields() {
    static const std::map<std::string, std::string sim::Identity::*> fields{
        {"serial_number", &sim::Identity::serial_number},
        {"extended_serial_number", &sim::Identity::extended_serial_number},
        {"embedded_ruvo_version", &sim::Identity::embedded_ruvo_version},
        {"contactless_version", &sim::Identity::contactless_version},
        {"bio_sensor_product_info", &sim::Identity::bio_sensor_product_info},
        {"bio_sensor_sensor_info", &sim::Identity::bio_sensor_sensor_info},
        {"bio_sensor_software_info", &sim::Identity::bio_sensor_software_info},
        {"bio_sensor_version_info", &sim::Identity::bio_sensor_version_info},
        {"bio_application_name", &sim::Identity::bio_application_name},
        {"bio_application_version", &sim::Identity::bio_application_version},
        {"bio_application_comment", &sim::Identity::bio_application_comment},
    };
    return fields;
}

// Covers the int members of sim::Identity. setNumber searches this map before figure_fields and
// writes to it first when a name is found here.
const std::map<std::string, int sim::Identity::*>& kind_fields() {
    static const std::map<std::string, int sim::Identity::*> fields{
        {"terminal_type", &sim::Identity::terminal_type}, {"platform_type", &sim::Identity::platform_type},
        {"keyboard_type", &sim::Identity::keyboard_type}, {"reader_type", &sim::Identity::reader_type},
        {"screen_type", &sim::Identity::screen_type},     {"buzzer_type", &sim::Identity::buzzer_type},
    };
    return fields;
}

// Covers the unsigned int members of sim::Identity. setNumber uses this map only for names that
// kind_fields lacks.
const std::map<std::string, unsigned int sim::Identity::*>& figure_fields() {
    static const std::map<std::string, unsigned int sim::Identity::*> fields{
        {"minor_firmware_version", &sim::Identity::minor_firmware_version},
        {"major_firmware_version", &sim::Identity::major_firmware_version},
        {"receipt_buffer_size", &sim::Identity::receipt_buffer_size},
        {"send_buffer_size", &sim::Identity::send_buffer_size},
        {"database_count", &sim::Identity::database_count},
        {"max_number_of_users_per_base", &sim::Identity::max_number_of_users_per_base},
    };
    return fields;
}

// Raises the Java exception and returns void, so a hook can write `return unknown_field(...)` and
// leave with the exception pending.
void unknown_field(JNIEnv* env, const std::string& name) {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), ("no identity field " + name).c_str());
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimTerminal_forgetAllDevices(JNIEnv*, jclass) {
    sim::forget_all_devices();
}

// Builds the settings field by field and registers a new simulated device. The returned id is the
// handle that every other hook in this file takes. No range check is made on any argument.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimTerminal_createDevice(JNIEnv* env, jclass, jint family,
                                                                          jstring serial_number, jstring address,
                                                                          jint tcp_port, jint tls_port,
                                                                          jint factory_tls_port, jstring serial_port,
                                                                          jstring usb_serial_number) {
    sim::Device_settings settings;
    // The jint is cast straight to sim::Family, so Java must pass that enum's own numeric value.
    settings.family = static_cast<sim::Family>(family);
    settings.reach.address = text(env, address);
    // Narrowing to unsigned short wraps modulo 65536; a port of 76556 becomes 11020, for example.
    // This applies to all three ports.
    settings.reach.tcp_port = static_cast<unsigned short>(tcp_port);
    settings.reach.tls_port = static_cast<unsigned short>(tls_port);
    settings.reach.factory_tls_port = static_cast<unsigned short>(factory_tls_port);
    settings.reach.serial_port = text(env, serial_port);
    settings.reach.usb_serial_number = text(env, usb_serial_number);
    // The identity is set last because default_identity depends on the family assigned above.
    settings.identity = sim::default_identity(settings.family, text(env, serial_number));
    return sim::create_device(std::move(settings))->id();
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimTerminal_forgetDevice(JNIEnv*, jclass, jlong id) {
    sim::forget_device(static_cast<long>(id));
}

// Replaces one string member of the identity with the raw bytes of a Java byte array. Unknown
// names raise IllegalArgumentException and change nothing.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimTerminal_setText(JNIEnv* env, jclass, jlong id, jstring field,
                                                                    jbyteArray value) {
    auto d = device(env, id);
    if (!d) return;
    const std::string name = text(env, field);
    auto it = text_fields().find(name);
    if (it == text_fields().end()) return unknown_field(env, name);
    // Both the name and the value are read from Java before taking the device lock, so no JNI call
    // runs while the lock is held.
    const std::string bytes = raw_text(env, value);
    d->locked([&](sim::Device& dev) { dev.settings().identity.*(it->second) = bytes; });
}

// Sets one numeric identity member named by `field`. Both maps are searched, and a name found in
// neither raises IllegalArgumentException before the lock is taken.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimTerminal_setNumber(JNIEnv* env, jclass, jlong id, jstring field,
                                                                      jlong value) {
    auto d = device(env, id);
    if (!d) return;
    const std::string name = text(env, field);
    auto kind = kind_fields().find(name);
    auto figure = figure_fields().find(name);
    if (kind == kind_fields().end() && figure == figure_fields().end()) return unknown_field(env, name);
    d->locked([&](sim::Device& dev) {
        if (kind != kind_fields().end())
            dev.settings().identity.*(kind->second) = static_cast<int>(static_cast<std::uint32_t>(value));
        else
            dev.settings().identity.*(figure->second) = static_cast<unsigned int>(value);
    });
}

// Pairs names[i] with values[i], each read as raw bytes. The result replaces the identity's whole
// descriptor list, in array order.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimTerminal_setDescriptors(JNIEnv* env, jclass, jlong id,
                                                                           jobjectArray names, jobjectArray values) {
    auto d = device(env, id);
    if (!d) return;
    std::vector<std::pair<std::string, std::string>> descriptors;
    const jsize n = env->GetArrayLength(names);
    for (jsize i = 0; i < n; ++i) {
        // Each element fetched creates a local reference. Deleting both at the end of the
        // iteration keeps a long array from filling the native frame's local reference table.
        auto name = static_cast<jbyteArray>(env->GetObjectArrayElement(names, i));
        auto value = static_cast<jbyteArray>(env->GetObjectArrayElement(values, i));
        descriptors.emplace_back(raw_text(env, name), raw_text(env, value));
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(value);
    }
    d->locked([&](sim::Device& dev) { dev.settings().identity.descriptors = descriptors; });
}

// Copies the Java int array into the identity's peripheral list, replacing it. An empty array
// leaves an empty list.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimTerminal_setPeripherals(JNIEnv* env, jclass, jlong id,
                                                                           jintArray values) {
    auto d = device(env, id);
    if (!d) return;
    // Sized from the array so that GetIntArrayRegion fills every element. The cast of the data
    // pointer relies on jint and int having the same size.
    std::vector<int> peripherals(static_cast<std::size_t>(env->GetArrayLength(values)));
    env->GetIntArrayRegion(values, 0, static_cast<jsize>(peripherals.size()),
                           reinterpret_cast<jint*>(peripherals.data()));
    d->locked([&](sim::Device& dev) { dev.settings().identity.peripherals = peripherals; });
}

// Stores the TLS settings. When `enabled` is true, it also puts the device in the state a
// provisioned device is in: bundle loaded, passphrases in place and the registry's TLS mode on.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimTerminal_setTls(JNIEnv* env, jclass, jlong id, jboolean enabled,
                                                                   jstring client_passphrase, jbyteArray bundle,
                                                                   jstring bundle_passphrase) {
    auto d = device(env, id);
    if (!d) return;
    const std::string client_secret = text(env, client_passphrase);
    const std::string bundle_secret = text(env, bundle_passphrase);
    // A null bundle becomes empty bytes without calling raw_text, so disabling TLS can pass null.
    const std::string bundle_bytes = bundle != nullptr ? raw_text(env, bundle) : std::string();
    d->locked([&](sim::Device& dev) {
        // The flag and both passphrases are written even when TLS is disabled. The early return
        // below then leaves the maintenance, key and registry state from any earlier enabling
        // unchanged.
        dev.settings().tls.enabled = enabled == JNI_TRUE;
        dev.settings().tls.client_passphrase = client_secret;
        dev.settings().tls.bundle_passphrase = bundle_secret;
        if (enabled != JNI_TRUE) return;
        // Ready as a site leaves it: the bundle loaded, the passphrase that opens it held, and the
        // TLS connection mode on.
        auto& upkeep = dev.area<sim::Maintenance_state>();
        upkeep.certificates_loaded = true;
        upkeep.bundle.assign(bundle_bytes.begin(), bundle_bytes.end());
        upkeep.bundle_size = upkeep.bundle.size();
        auto& keys = dev.area<sim::Key_store>();
        // emplace does not overwrite a slot that already holds a value, so only initial
        // passphrases that are still missing are copied. The TLS client slot is then overwritten
        // with the bundle passphrase unconditionally.
        for (const auto& [slot, value] : keys.initial_passphrases) keys.passphrases.emplace(slot, value);
        keys.passphrases[core::PASSPHRASE_TLS_CLIENT] = bundle_secret;
        // Only an existing registry entry is switched to "1"; if the key is absent, nothing is
        // added.
        for (auto& [key, value] : dev.area<sim::Config_store>().registry)
            if (key == "in_channel.SSL_conn_mode") value = "1";
    });
}

// Describes the simulated session behind a Terminal handle. A C++ exception is turned into the
// returned text rather than thrown to Java, so a failure reaches the caller as a string.
JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimTerminal_session(JNIEnv* env, jclass, jlong terminal) {
    try {
        return env->NewStringUTF(sim::describe(sim::session_of(*at<core::Terminal>(terminal))).c_str());
    } catch (const std::exception& e) {
        return env->NewStringUTF(e.what());
    }
}

// Copy-constructs a new Terminal on the heap and returns its address as the handle. On a C++
// exception, it leaves an IllegalStateException pending and returns 0.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimTerminal_copyTerminal(JNIEnv* env, jclass, jlong terminal) {
    try {
        return reinterpret_cast<jlong>(new core::Terminal(*at<core::Terminal>(terminal)));
    } catch (const std::exception& e) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), e.what());
        return 0;
    }
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimTerminal_setTlsKeylogHandler(JNIEnv*, jclass, jlong terminal,
                                                                                jlong handler) {
    at<core::Terminal>(terminal)->set_tls_keylog_event_handler(at<core::Tls_keylog_event_handler>(handler));
}

// The jint is cast to the event enum unchecked. hooks::raise receives the flag that chooses the
// thread and a lambda, and its jstring result is passed back unchanged.
JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimTerminal_raiseUsbDeviceEvent(JNIEnv* env, jclass, jint event,
                                                                                   jboolean on_core_thread) {
    return raise(env, on_core_thread == JNI_TRUE,
                 [&] { sim::raise_usb_device_event(static_cast<core::Usb_device_event>(event)); });
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimTerminal_raiseUsbSystemEvent(JNIEnv* env, jclass, jint event,
                                                                                   jboolean on_core_thread) {
    return raise(env, on_core_thread == JNI_TRUE,
                 [&] { sim::raise_usb_system_event(static_cast<core::Usb_system_event>(event)); });
}

JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_SimTerminal_usbHandlerCount(JNIEnv*, jclass) {
    return static_cast<jint>(sim::usb_handler_count());
}

JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_SimTerminal_systemHandlerCount(JNIEnv*, jclass) {
    return static_cast<jint>(sim::system_handler_count());
}

}  // extern "C"
