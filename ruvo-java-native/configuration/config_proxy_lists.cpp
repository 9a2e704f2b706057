// ConfigProxy: its natives that carry lists between Java and the terminal: authorized ranges,
// video-phone entries, configuration events and the Wi-Fi networks a scan finds. Entries cross
// field by field: Java gets new Java objects, the core gets new core values.
#include "configuration/config_proxy_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Proxy = core::Config_proxy;

namespace {
// The exception class each Java_constructor below is given, next to its class-not-found and
// constructor-not-found messages.
const char* const no_method = "java/lang/NoSuchMethodException";

// The element class of a list result and an enumeration its elements carry, looked up in that order.
struct Element_with_enum {
    // Member order matters: the braced initializers at the use sites evaluate element first, then
    // values.
    Java_constructor element;
    Java_enum values;
};

// Each string built for one element is held in a Local scoped to that element's lambda.
Local<jstring> java_text(JNIEnv* env, const std::string& text) {
    return Local<jstring>(env, string_result(env, text));
}
}  // namespace

// Core ranges become a Java list of IpRange objects; the two texts are the messages list_result
// gets for the list's constructor and its add method.
RUVO_NATIVE(jobject, ConfigProxy_1retrieveAuthorizedIpRanges)(JNIEnv* env, jclass, jlong self, jobject, jint version) {
    return guarded<jobject>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const std::vector<core::Ip_range> ranges =
            translated(env, [&] { return proxy.retrieve_authorized_ip_ranges(enum_arg<core::Ip_version>(version)); });
        return list_result(
            env, ranges, {"Invalid constructor IpRange", "arrayList.Add not found"},
            [env] {
                // The signature (String, String) takes the start address then the end address, the
                // order the element lambda passes them in.
                return Java_constructor(env, "velkor/ruvo/api/IpRange", "(Ljava/lang/String;Ljava/lang/String;)V",
                                        no_method, "velkor/ruvo/api/IpRange not found",
                                        "IpRange constructor not found");
            },
            [env](const Java_constructor& ip_range, const core::Ip_range& range) {
                Local<jstring> start = java_text(env, range.get_start_ip());
                Local<jstring> end = java_text(env, range.get_end_ip());
                return ip_range.make(start.get(), end.get());
            });
    });
}

RUVO_NATIVE(void, ConfigProxy_1loadVideoPhoneConfiguration)(JNIEnv* env, jclass, jlong self, jobject, jobject list) {
    guarded<void>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        // list_arg turns each Java entry into a core value through the lambda, which calls the
        // entry's getters by their Java method names.
        const auto entries = list_arg<core::Video_phone_parameters>(env, list, [](Java_object& entry) {
            const std::string profile = entry.get_string("getProfileName");
            const std::string address = entry.get_string("getIpAddress");
            // The port is read as a Java long and narrowed by uint_arg, as for the other unsigned
            // fields.
            return core::Video_phone_parameters(profile, address, uint_arg(entry.get_long("getPortNumber")));
        });
        // The whole list is converted before the one core call, which takes every entry at once.
        translated(env, [&] { proxy.load_video_phone_configuration(entries); });
    });
}

RUVO_NATIVE(jobject, ConfigProxy_1retrieveVideoPhoneConfiguration)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const auto entries = translated(env, [&] { return proxy.retrieve_video_phone_configuration(); });
        return list_result(
            env, entries, {"Invalid constructor VideoPhoneParameters", "arrayList.Add not found"},
            [env] {
                // The J in the signature is the port, which uint_result widens into a Java long.
                return Java_constructor(
                    env, "velkor/ruvo/api/VideoPhoneParameters", "(Ljava/lang/String;Ljava/lang/String;J)V", no_method,
                    "velkor/ruvo/api/VideoPhoneParameters not found", "VideoPhoneParameters constructor not found");
            },
            [env](const Java_constructor& parameters, const core::Video_phone_parameters& entry) {
                Local<jstring> profile = java_text(env, entry.get_profile_name());
                Local<jstring> address = java_text(env, entry.get_ip_address());
                return parameters.make(profile.get(), address.get(), uint_result(entry.get_port_number()));
            });
    });
}

// The Java list of LogAction values is converted to core ids and handed to the core, whose events
// go back as a Java list.
RUVO_NATIVE(jobject, ConfigProxy_1retrieveConfigurationEvents)(JNIEnv* env, jclass, jlong self, jobject, jobject list) {
    return guarded<jobject>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const auto ids = enum_list_arg<core::Log_action>(env, list);
        const auto events = translated(env, [&] { return proxy.retrieve_configuration_events(ids); });
        return list_result(
            env, events, {"Invalid constructor for ArrayList", "arrayList.Add method not found"},
            [env] {
                // The element constructor and the LogAction enum are looked up through one
                // factory, so each element can build its id object.
                return Element_with_enum{
                    Java_constructor(env, "velkor/ruvo/api/ConfigurationEvent",
                                     "(Lvelkor/ruvo/api/LogAction;ZZLjava/lang/String;ZZZ)V", no_method,
                                     "ConfigurationEvent class not found", "ConfigurationEvent constructor not found"),
                    Java_enum(env, "velkor/ruvo/api/LogAction")};
            },
            [env](const Element_with_enum& java, const core::Configuration_event& event) {
                // The core event id is turned into its int value and then into the Java LogAction
                // constant built from it; a Local holds that object while the element is made.
                Local<> id(env, java.values.make(enum_result(event.get_event_id())));
                const jboolean enable = bool_result(event.get_enable());
                const jboolean send = bool_result(event.get_send_to_controller());
                Local<jstring> clock_n_data = java_text(env, event.get_clock_n_data_id());
                // Arguments follow the signature: id, enable, send-to-controller, clock-and-data
                // text, then the three TTL triggers; the Java event has no slot for the numeric
                // identifier.
                return java.element.make(id.get(), enable, send, clock_n_data.get(),
                                         bool_result(event.get_trigger_TTL0()), bool_result(event.get_trigger_TTL1()),
                                         bool_result(event.get_trigger_TTL2()));
            });
    });
}

// Each event is built on a default value through its setters, so the numeric identifier keeps its
// default; the terminal numbers the events it stores.
RUVO_NATIVE(void, ConfigProxy_1updateConfigurationEvents)(JNIEnv* env, jclass, jlong self, jobject, jobject list) {
    guarded<void>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const auto events = list_arg<core::Configuration_event>(env, list, [](Java_object& element) {
            // get_enum reads the LogAction through getEventId, naming the enum class so the value
            // comes back as its int.
            const jint id = element.get_enum("getEventId", "velkor/ruvo/api/LogAction");
            const bool enable = element.get_bool("getEnable");
            const bool send = element.get_bool("getSendToController");
            const std::string clock_n_data = element.get_string("getClockNDataId");
            const bool ttl0 = element.get_bool("getTriggerTTL0");
            const bool ttl1 = element.get_bool("getTriggerTTL1");
            const bool ttl2 = element.get_bool("getTriggerTTL2");
            // All seven Java getters are called before the core event is built, so the setters run
            // on a default event only after every read.
            core::Configuration_event event;
            event.set_event_id(enum_arg<core::Log_action>(id));
            event.set_enable(enable);
            event.set_send_to_controller(send);
            event.set_clock_n_data_id(clock_n_data);
            event.set_trigger_TTL0(ttl0);
            event.set_trigger_TTL1(ttl1);
            event.set_trigger_TTL2(ttl2);
            return event;
        });
        // One core call stores the whole converted list.
        translated(env, [&] { proxy.update_configuration_events(events); });
    });
}

// Each scanned network becomes a Java WifiSettings built by its seven-argument constructor.
RUVO_NATIVE(jobject, ConfigProxy_1scanWifiNetworks)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const auto networks = translated(env, [&] { return proxy.scan_wifi_networks(); });
        return list_result(
            env, networks, {"Invalid constructor ArrayList", "arrayList.Add not found"},
            [env] {
                return Element_with_enum{Java_constructor(env, "velkor/ruvo/api/WifiSettings",
                                                          "(Ljava/lang/String;Ljava/lang/String;JJLvelkor/ruvo/api/"
                                                          "WifiEncryptionType;Ljava/lang/String;J)V",
                                                          no_method, "velkor/ruvo/api/WifiSettings not found",
                                                          "wifiSettings constructor not found"),
                                         Java_enum(env, "velkor/ruvo/api/WifiEncryptionType")};
            },
            [env](const Element_with_enum& java, const core::Wifi_settings& network) {
                Local<jstring> ssid = java_text(env, network.get_SSID());
                Local<jstring> bssid = java_text(env, network.get_BSSID());
                // Frequency and signal level are widened to Java longs by uint_result, filling the
                // two J slots after the BSSID.
                const jlong frequency = uint_result(network.get_frequency());
                const jlong level = uint_result(network.get_signal_level());
                // The encryption type is built as a WifiEncryptionType constant from its int
                // value, through the enum looked up with the constructor.
                Local<> type(env, java.values.make(enum_result(network.get_encryption_type())));
                Local<jstring> password = java_text(env, network.get_password());
                // The last J slot is the WEP key index; the order matches the signature: SSID,
                // BSSID, frequency, level, type, password, index.
                return java.element.make(ssid.get(), bssid.get(), frequency, level, type.get(), password.get(),
                                         uint_result(network.get_wep_key_index()));
            });
    });
}
