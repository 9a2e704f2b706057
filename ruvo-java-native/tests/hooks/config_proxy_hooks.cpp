// Test hooks for the configuration service: the Wi-Fi radio and the networks in reach, registry
// files and authorized addresses with exact bytes.
#include <jni.h>

#include <string>
#include <vector>

#include "hook_support.h"
#include "velkor/ruvo/sim/config_store.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor_ruvo_testing_SimConfigProxy.h"

namespace sim = velkor::ruvo::sim;

using hooks::raw_text;
using hooks::text;

namespace {
// Lets Java tests set up the configuration store of a simulated device: the Wi-Fi radio flag, the
// list of networks in reach, registry files, authorized addresses and video phone entries. Every
// hook goes through with_store, which looks the device up by id and runs its change on the
// device's Config_store under the device's lock. An unknown id makes the hook do nothing. Values
// from Java are converted before with_store is called, and byte arrays are read with raw_text so
// their exact bytes reach the store.
template <class F>
void with_store(jlong id, F f) {
    auto device = sim::device_by_id(static_cast<long>(id));
    if (device) device->locked([&](sim::Device& d) { f(d.area<sim::Config_store>()); });
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimConfigProxy_setWifiRadio(JNIEnv*, jclass, jlong device,
                                                                            jboolean present) {
    // Any nonzero jboolean byte counts as true.
    with_store(device, [&](sim::Config_store& s) { s.wifi_radio = present != 0; });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimConfigProxy_clearNetworksInReach(JNIEnv*, jclass, jlong device) {
    // Only the list is emptied; the radio flag is left as it is.
    with_store(device, [&](sim::Config_store& s) { s.networks_in_reach.clear(); });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimConfigProxy_addNetworkInReach(JNIEnv* env, jclass, jlong device,
                                                                                 jbyteArray ssid, jstring bssid,
                                                                                 jlong frequency, jlong level,
                                                                                 jint encryption, jbyteArray password,
                                                                                 jlong wep_key_index) {
    sim::Config_store::Wifi network;
    // The SSID and password come from byte arrays and keep their exact bytes, while the BSSID is a
    // Java string read with text.
    network.ssid = raw_text(env, ssid);
    network.bssid = text(env, bssid);
    // The jlong values are narrowed to unsigned int, so anything above its range wraps; where
    // unsigned int has 32 bits, 4294967296 becomes 0.
    network.frequency = static_cast<unsigned int>(frequency);
    network.signal_level = static_cast<unsigned int>(level);
    network.encryption = encryption;
    network.password = raw_text(env, password);
    network.wep_key_index = static_cast<unsigned int>(wep_key_index);
    // Networks are appended in call order, and a network given twice is added twice.
    with_store(device, [&](sim::Config_store& s) { s.networks_in_reach.push_back(network); });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimConfigProxy_putRegistryFile(JNIEnv* env, jclass, jlong device,
                                                                               jstring name, jbyteArray bytes) {
    const std::string content = raw_text(env, bytes);
    const std::string key = text(env, name);
    with_store(device, [&](sim::Config_store& s) {
        // A file with the same name is replaced as a whole.
        s.registry_files[key] = std::vector<unsigned char>(content.begin(), content.end());
    });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimConfigProxy_addRawAuthorizedIp(JNIEnv* env, jclass, jlong device,
                                                                                  jbyteArray address) {
    const std::string value = raw_text(env, address);
    // The address is appended exactly as given, and duplicates are kept.
    with_store(device, [&](sim::Config_store& s) { s.authorized_ips.push_back(value); });
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimConfigProxy_addRawVideoPhoneEntry(JNIEnv* env, jclass, jlong device,
                                                                                     jbyteArray profile,
                                                                                     jstring address, jlong port) {
    // The profile keeps its exact bytes, the address is read as a Java string, and the port is
    // narrowed to unsigned int.
    sim::Config_store::Video_phone_entry entry{raw_text(env, profile), text(env, address),
                                               static_cast<unsigned int>(port)};
    with_store(device, [&](sim::Config_store& s) { s.video_phone.push_back(entry); });
}

}  // extern "C"
