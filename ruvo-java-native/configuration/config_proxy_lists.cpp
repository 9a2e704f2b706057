// ConfigProxy: its natives that carry lists between Java and the terminal: authorized ranges,
// video-phone entries, configuration events and the Wi-Fi networks a scan finds. Entries cross
// field by field: Java gets new Java objects, the core gets new core values.
#include "configuration/config_proxy_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Proxy = core::Config_proxy;

namespace {
// The Java class of the elements of a list result, with the texts of a failed look-up
// (java/lang/NoSuchMethodException for both).
struct Element_class {
    const char* path;
    const char* constructor;
    const char* no_class;
    const char* no_constructor;
};

// A new java.util.ArrayList of new Java objects, one per entry, in order. Every class and method is
// looked up before the first entry: the list's, then the element's, then what `prepare()` looks up;
// `make(prepared, cls, constructor, entry)` gives a new local reference to each element.
template <class T, class Prepare, class Make>
jobject object_list(JNIEnv* env, const std::vector<T>& entries, List_texts texts, Element_class element,
                    Prepare prepare, Make make) {
    detail::Array_list list = detail::new_array_list(env, texts);
    Local<> owner(env, list.list);
    Local<jclass> cls(env, find_class(env, element.path, "java/lang/NoSuchMethodException", element.no_class));
    const jmethodID constructor = find_method(env, cls.get(), "<init>", element.constructor,
                                              "java/lang/NoSuchMethodException", element.no_constructor);
    auto prepared = prepare();
    for (const T& entry : entries) {
        Local<> object(env, make(prepared, cls.get(), constructor, entry));
        detail::add_to_list(env, list, object.get());
    }
    return owner.release();
}

// Nothing to look up beyond the element class.
int nothing() {
    return 0;
}

// A new Java object, or a stop with the virtual machine's error pending.
template <class... Args>
jobject new_object(JNIEnv* env, jclass cls, jmethodID constructor, Args... args) {
    jobject object = env->NewObject(cls, constructor, args...);
    stop_if_pending(env);
    return object;
}

Local<jstring> java_text(JNIEnv* env, const std::string& text) {
    return Local<jstring>(env, string_result(env, text));
}
}  // namespace

RUVO_NATIVE(jobject, ConfigProxy_1retrieveAuthorizedIpRanges)(JNIEnv* env, jclass, jlong self, jobject, jint version) {
    return guarded<jobject>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const std::vector<core::Ip_range> ranges =
            translated(env, [&] { return proxy.retrieve_authorized_ip_ranges(enum_arg<core::Ip_version>(version)); });
        return object_list(env, ranges, {"Invalid constructor IpRange", "arrayList.Add not found"},
                           {"velkor/ruvo/api/IpRange", "(Ljava/lang/String;Ljava/lang/String;)V",
                            "velkor/ruvo/api/IpRange not found", "IpRange constructor not found"},
                           nothing, [env](int, jclass cls, jmethodID init, const core::Ip_range& range) {
                               Local<jstring> start = java_text(env, range.get_start_ip());
                               Local<jstring> end = java_text(env, range.get_end_ip());
                               return new_object(env, cls, init, start.get(), end.get());
                           });
    });
}

RUVO_NATIVE(void, ConfigProxy_1loadVideoPhoneConfiguration)(JNIEnv* env, jclass, jlong self, jobject, jobject list) {
    guarded<void>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const auto entries = list_arg<core::Video_phone_parameters>(env, list, [](Java_object& entry) {
            const std::string profile = entry.get_string("getProfileName");
            const std::string address = entry.get_string("getIpAddress");
            return core::Video_phone_parameters(profile, address, uint_arg(entry.get_long("getPortNumber")));
        });
        translated(env, [&] { proxy.load_video_phone_configuration(entries); });
    });
}

RUVO_NATIVE(jobject, ConfigProxy_1retrieveVideoPhoneConfiguration)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const auto entries = translated(env, [&] { return proxy.retrieve_video_phone_configuration(); });
        return object_list(
            env, entries, {"Invalid constructor VideoPhoneParameters", "arrayList.Add not found"},
            {"velkor/ruvo/api/VideoPhoneParameters", "(Ljava/lang/String;Ljava/lang/String;J)V",
             "velkor/ruvo/api/VideoPhoneParameters not found", "VideoPhoneParameters constructor not found"},
            nothing, [env](int, jclass cls, jmethodID init, const core::Video_phone_parameters& entry) {
                Local<jstring> profile = java_text(env, entry.get_profile_name());
                Local<jstring> address = java_text(env, entry.get_ip_address());
                return new_object(env, cls, init, profile.get(), address.get(), uint_result(entry.get_port_number()));
            });
    });
}

RUVO_NATIVE(jobject, ConfigProxy_1retrieveConfigurationEvents)(JNIEnv* env, jclass, jlong self, jobject, jobject list) {
    return guarded<jobject>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const auto ids = enum_list_arg<core::Log_action>(env, list);
        const auto events = translated(env, [&] { return proxy.retrieve_configuration_events(ids); });
        return object_list(
            env, events, {"Invalid constructor for ArrayList", "arrayList.Add method not found"},
            {"velkor/ruvo/api/ConfigurationEvent", "(Lvelkor/ruvo/api/LogAction;ZZLjava/lang/String;ZZZ)V",
             "ConfigurationEvent class not found", "ConfigurationEvent constructor not found"},
            [env] { return Java_enum(env, "velkor/ruvo/api/LogAction"); },
            [env](const Java_enum& actions, jclass cls, jmethodID init, const core::Configuration_event& event) {
                Local<> id(env, actions.make(enum_result(event.get_event_id())));
                const jboolean enable = bool_result(event.get_enable());
                const jboolean send = bool_result(event.get_send_to_controller());
                Local<jstring> clock_n_data = java_text(env, event.get_clock_n_data_id());
                return new_object(env, cls, init, id.get(), enable, send, clock_n_data.get(),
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
            const jint id = element.get_enum("getEventId", "velkor/ruvo/api/LogAction");
            const bool enable = element.get_bool("getEnable");
            const bool send = element.get_bool("getSendToController");
            const std::string clock_n_data = element.get_string("getClockNDataId");
            const bool ttl0 = element.get_bool("getTriggerTTL0");
            const bool ttl1 = element.get_bool("getTriggerTTL1");
            const bool ttl2 = element.get_bool("getTriggerTTL2");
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
        translated(env, [&] { proxy.update_configuration_events(events); });
    });
}

RUVO_NATIVE(jobject, ConfigProxy_1scanWifiNetworks)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        const auto networks = translated(env, [&] { return proxy.scan_wifi_networks(); });
        return object_list(
            env, networks, {"Invalid constructor ArrayList", "arrayList.Add not found"},
            {"velkor/ruvo/api/WifiSettings",
             "(Ljava/lang/String;Ljava/lang/String;JJLvelkor/ruvo/api/WifiEncryptionType;Ljava/lang/String;J)V",
             "velkor/ruvo/api/WifiSettings not found", "wifiSettings constructor not found"},
            [env] { return Java_enum(env, "velkor/ruvo/api/WifiEncryptionType"); },
            [env](const Java_enum& types, jclass cls, jmethodID init, const core::Wifi_settings& network) {
                Local<jstring> ssid = java_text(env, network.get_SSID());
                Local<jstring> bssid = java_text(env, network.get_BSSID());
                const jlong frequency = uint_result(network.get_frequency());
                const jlong level = uint_result(network.get_signal_level());
                Local<> type(env, types.make(enum_result(network.get_encryption_type())));
                Local<jstring> password = java_text(env, network.get_password());
                return new_object(env, cls, init, ssid.get(), bssid.get(), frequency, level, type.get(), password.get(),
                                  uint_result(network.get_wep_key_index()));
            });
    });
}
