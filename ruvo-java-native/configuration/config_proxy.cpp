// ConfigProxy: the configuration service of a terminal, made by the terminal's factory. Its
// natives that take and give single values: addresses, registry keys and files, settings.
#include "configuration/config_proxy_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Proxy = core::Config_proxy;

// No constructor native exists for the proxy; Java only releases it here, and every other native
// in this file reaches it from its handle through receiver.
RUVO_DELETE_OBJECT(ConfigProxy, Config_proxy)

namespace {
// Retrieves a value and hands Java a new copy that it owns.
template <class T>
jlong retrieved(JNIEnv* env, jlong self, T (Proxy::*retrieve)()) {
    return guarded<jlong>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        // new_copy runs outside translated, so only the core call sits in the translated span; the
        // copy's handle is what the Java caller receives.
        return new_copy(translated(env, [&] { return (proxy.*retrieve)(); }));
    });
}

// Hands the value Java holds at `value` to the terminal, in place. The value is checked first.
template <class T>
void updated(JNIEnv* env, jlong self, jlong value, void (Proxy::*update)(const T&)) {
    guarded<void>(env, [&] {
        const T& settings = const_ref_arg<T>(env, value);
        Proxy& proxy = receiver<Proxy>(env, self);
        // The member pointer takes const T&, so the core reads Java's object through that
        // reference and is given no way to change it.
        translated(env, [&] { (proxy.*update)(settings); });
    });
}

// Fills or reads the parameter set Java holds, in place; the report is a new set Java owns.
jlong parameter_report(JNIEnv* env, jlong self, jlong parameters,
                       core::Status_set (Proxy::*retrieve)(core::Parameter_set&)) {
    // ref_arg gives a writable reference, unlike the const_ref_arg of sendParameterSet, so the
    // core call can fill the set Java passed.
    return guarded<jlong>(env, [&] {
        core::Parameter_set& set = ref_arg<core::Parameter_set>(env, parameters);
        Proxy& proxy = receiver<Proxy>(env, self);
        return new_copy(translated(env, [&] { return (proxy.*retrieve)(set); }));
    });
}

// A call that takes a text: an address or a registry file's name.
template <class J, class Call>
J with_text(JNIEnv* env, jlong self, jstring text, Call call) {
    return guarded<J>(env, [&] {
        // Here the proxy is read before the text is converted, the reverse of updated and
        // parameter_report, which read their argument first.
        Proxy& proxy = receiver<Proxy>(env, self);
        const std::string value = string_arg(env, text);
        // call gets the proxy and the converted text and returns J, which lets the registry helper
        // return bytes and the address helper return nothing.
        return call(proxy, value);
    });
}

jbyteArray registry_bytes(JNIEnv* env, jlong self, jstring name,
                          std::vector<unsigned char> (Proxy::*retrieve)(const std::string&)) {
    // The lambda copies env and the member pointer, so one helper serves both the registry file
    // and its description.
    return with_text<jbyteArray>(env, self, name, [env, retrieve](Proxy& proxy, const std::string& file) {
        // The core returns a byte vector; bytes_result turns it into the jbyteArray handed back to
        // Java.
        return bytes_result(env, translated(env, [&] { return (proxy.*retrieve)(file); }));
    });
}

// Adding and deleting have the same shape, a text in and nothing out, so both go through this
// helper with only the member pointer changed.
void authorized_ip(JNIEnv* env, jlong self, jstring address, void (Proxy::*change)(const std::string&)) {
    with_text<void>(env, self, address, [env, change](Proxy& proxy, const std::string& ip) {
        translated(env, [&] { (proxy.*change)(ip); });
    });
}
}  // namespace

// --- authorized addresses and ranges ----------------------------------------------------------

RUVO_NATIVE(void, ConfigProxy_1addAuthorizedIp)(JNIEnv* env, jclass, jlong self, jobject, jstring address) {
    authorized_ip(env, self, address, &Proxy::add_authorized_ip);
}

RUVO_NATIVE(void, ConfigProxy_1deleteAuthorizedIp)(JNIEnv* env, jclass, jlong self, jobject, jstring address) {
    authorized_ip(env, self, address, &Proxy::delete_authorized_ip);
}

// version arrives as an int and is turned into Ip_version; the list of address texts goes back as
// a Java string array.
RUVO_NATIVE(jobjectArray, ConfigProxy_1retrieveAuthorizedIps)(JNIEnv* env, jclass, jlong self, jobject, jint version) {
    return guarded<jobjectArray>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        return string_array_result(
            env, translated(env, [&] { return proxy.retrieve_authorized_ips(enum_arg<core::Ip_version>(version)); }));
    });
}

// The range crosses as a handle to a core value Java owns; the trailing jobject is not read.
RUVO_NATIVE(void, ConfigProxy_1addAuthorizedIpRanges)
(JNIEnv* env, jclass, jlong self, jobject, jlong range, jobject) {
    updated(env, self, range, &Proxy::add_authorized_ip_range);
}

RUVO_NATIVE(void, ConfigProxy_1deleteAuthorizedIpRanges)
(JNIEnv* env, jclass, jlong self, jobject, jlong range, jobject) {
    updated(env, self, range, &Proxy::delete_authorized_ip_range);
}

// --- registry keys, files and parameter sets -----------------------------------------------

RUVO_NATIVE(jlong, ConfigProxy_1retrieveAllRegistryKeys)
(JNIEnv* env, jclass, jlong self, jobject, jlong parameters, jobject) {
    // Same helper as retrieveParameterSet; the two differ only in the core member called on the
    // set.
    return parameter_report(env, self, parameters, &Proxy::retrieve_all_registry_keys);
}

RUVO_NATIVE(jlong, ConfigProxy_1retrieveParameterSet)
(JNIEnv* env, jclass, jlong self, jobject, jlong parameters, jobject) {
    return parameter_report(env, self, parameters, &Proxy::retrieve_parameter_set);
}

// Sending only reads the set, so it is taken through const_ref_arg; the set is read before the
// proxy, and the core's result goes back as a new copy.
RUVO_NATIVE(jlong, ConfigProxy_1sendParameterSet)(JNIEnv* env, jclass, jlong self, jobject, jlong parameters, jobject) {
    return guarded<jlong>(env, [&] {
        const core::Parameter_set& set = const_ref_arg<core::Parameter_set>(env, parameters);
        Proxy& proxy = receiver<Proxy>(env, self);
        return new_copy(translated(env, [&] { return proxy.send_parameter_set(set); }));
    });
}

// The registry file's content comes back as raw bytes, not as text.
RUVO_NATIVE(jbyteArray, ConfigProxy_1retrieveRegistryFile)(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    return registry_bytes(env, self, name, &Proxy::retrieve_registry_file);
}

RUVO_NATIVE(jbyteArray, ConfigProxy_1retrieveRegistryFileDescription)
(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    return registry_bytes(env, self, name, &Proxy::retrieve_registry_file_description);
}

// --- IP, date-time, serial, Wi-Fi and mobile-network settings -------------------------------

RUVO_NATIVE(jlong, ConfigProxy_1retrieveIpSettings)
(JNIEnv* env, jclass, jlong self, jobject, jint channel, jint version) {
    // Settings are fetched per channel and IP version, both given as enum ints; the result is
    // copied out the same way retrieved does it.
    return guarded<jlong>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        return new_copy(translated(env, [&] {
            return proxy.retrieve_ip_settings(enum_arg<core::Ip_channel>(channel), enum_arg<core::Ip_version>(version));
        }));
    });
}

// Unlike retrieval, the update takes no channel or version arguments beside the settings handle.
RUVO_NATIVE(void, ConfigProxy_1updateIpSettings)(JNIEnv* env, jclass, jlong self, jobject, jlong value, jobject) {
    updated(env, self, value, &Proxy::update_ip_settings);
}

RUVO_NATIVE(jlong, ConfigProxy_1retrieveLocalDateTimeSettings)(JNIEnv* env, jclass, jlong self, jobject) {
    return retrieved(env, self, &Proxy::retrieve_local_date_time_settings);
}

RUVO_NATIVE(void, ConfigProxy_1updateLocalDateTimeSettings)
(JNIEnv* env, jclass, jlong self, jobject, jlong value, jobject) {
    updated(env, self, value, &Proxy::update_local_date_time_settings);
}

RUVO_NATIVE(jlong, ConfigProxy_1retrieveSerialCommunicationSettings)(JNIEnv* env, jclass, jlong self, jobject) {
    return retrieved(env, self, &Proxy::retrieve_serial_communication_settings);
}

RUVO_NATIVE(void, ConfigProxy_1updateSerialCommunicationSettings)
(JNIEnv* env, jclass, jlong self, jobject, jlong value, jobject) {
    updated(env, self, value, &Proxy::update_serial_communication_settings);
}

// The time-zone names come back as a Java string array, like the authorized addresses.
RUVO_NATIVE(jobjectArray, ConfigProxy_1retrievePredefinedTimeZoneList)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobjectArray>(env, [&] {
        Proxy& proxy = receiver<Proxy>(env, self);
        return string_array_result(env, translated(env, [&] { return proxy.retrieve_predefined_time_zone_list(); }));
    });
}

// Wi-Fi and mobile-network settings reuse retrieved and updated, so their values cross as handles
// to core copies.
RUVO_NATIVE(jlong, ConfigProxy_1retrieveWifiSettings)(JNIEnv* env, jclass, jlong self, jobject) {
    return retrieved(env, self, &Proxy::retrieve_wifi_settings);
}

RUVO_NATIVE(void, ConfigProxy_1updateWifiSettings)(JNIEnv* env, jclass, jlong self, jobject, jlong value, jobject) {
    updated(env, self, value, &Proxy::update_wifi_settings);
}

RUVO_NATIVE(jlong, ConfigProxy_1retrieveMobileNetworkSettings)(JNIEnv* env, jclass, jlong self, jobject) {
    return retrieved(env, self, &Proxy::retrieve_mobile_network_settings);
}

RUVO_NATIVE(void, ConfigProxy_1updateMobileNetworkSettings)
(JNIEnv* env, jclass, jlong self, jobject, jlong value, jobject) {
    updated(env, self, value, &Proxy::update_mobile_network_settings);
}
