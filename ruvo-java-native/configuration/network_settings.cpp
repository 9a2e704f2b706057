// WifiSettings and MobileNetworkSettings: the Wi-Fi network and the mobile data network a terminal
// uses. Values Java owns; the configuration service reads them and hands out new ones.
#include "configuration/config_proxy_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Wifi = core::Wifi_settings;
using Mobile = core::Mobile_network_settings;

// Default Wi-Fi constructor. The new Wifi_settings is returned as a raw jlong handle that Java
// owns until the WifiSettings delete native releases it.
RUVO_NATIVE(jlong, new_1WifiSettings_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Wifi()); }); });
}

RUVO_NATIVE(jlong, new_1WifiSettings_1_1SWIG_11)
(JNIEnv* env, jclass, jstring ssid, jstring bssid, jlong frequency, jlong signal_level, jint encryption_type,
 jstring password, jlong wep_key_index) {
    // The three Java strings are copied first, under guarded; only the construction runs under
    // translated. If a conversion throws, it does so before any Wifi_settings exists. Arguments
    // reach the core in Java order: ssid, bssid, frequency, signal level, encryption type,
    // password, WEP key index.
    return guarded<jlong>(env, [&] {
        const std::string ssid_text = string_arg(env, ssid);
        const std::string bssid_text = string_arg(env, bssid);
        const std::string password_text = string_arg(env, password);
        return translated(env, [&] {
            // The three numeric jlongs pass through uint_arg and the jint passes through enum_arg
            // into Wifi_encryption_type. These conversions run inside the translated lambda, in
            // the same expression as the constructor call.
            return raw_handle(new Wifi(ssid_text, bssid_text, uint_arg(frequency), uint_arg(signal_level),
                                       enum_arg<core::Wifi_encryption_type>(encryption_type), password_text,
                                       uint_arg(wep_key_index)));
        });
    });
}

RUVO_NATIVE(jstring, WifiSettings_1getSSID)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Wifi::get_SSID);
}

RUVO_NATIVE(void, WifiSettings_1setSSID)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Wifi::set_SSID, value);
}

RUVO_NATIVE(jstring, WifiSettings_1getBSSID)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Wifi::get_BSSID);
}

RUVO_NATIVE(void, WifiSettings_1setBSSID)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Wifi::set_BSSID, value);
}

// Frequency, signal level and WEP key index cross as jlong through get_uint/set_uint. The
// encryption type below crosses as jint through get_value/set_value.
RUVO_NATIVE(jlong, WifiSettings_1getFrequency)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Wifi::get_frequency);
}

RUVO_NATIVE(void, WifiSettings_1setFrequency)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Wifi::set_frequency, value);
}

RUVO_NATIVE(jlong, WifiSettings_1getSignalLevel)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Wifi::get_signal_level);
}

RUVO_NATIVE(void, WifiSettings_1setSignalLevel)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Wifi::set_signal_level, value);
}

RUVO_NATIVE(jint, WifiSettings_1getEncryptionType)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Wifi::get_encryption_type);
}

RUVO_NATIVE(void, WifiSettings_1setEncryptionType)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Wifi::set_encryption_type, value);
}

RUVO_NATIVE(jstring, WifiSettings_1getPassword)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Wifi::get_password);
}

RUVO_NATIVE(void, WifiSettings_1setPassword)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Wifi::set_password, value);
}

RUVO_NATIVE(jlong, WifiSettings_1getWepKeyIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Wifi::get_wep_key_index);
}

RUVO_NATIVE(void, WifiSettings_1setWepKeyIndex)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Wifi::set_wep_key_index, value);
}

// Releases a Wifi_settings handle from either constructor.
RUVO_DELETE_OBJECT(WifiSettings, Wifi_settings)

RUVO_NATIVE(jlong, new_1MobileNetworkSettings_1_1SWIG_10)(JNIEnv* env, jclass) {
    // Default mobile network constructor; its handle is released by the MobileNetworkSettings
    // delete native at the end.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Mobile()); }); });
}

RUVO_NATIVE(jlong, new_1MobileNetworkSettings_1_1SWIG_11)
(JNIEnv* env, jclass, jstring access_point_name, jstring username, jstring pin_code, jstring access_number) {
    // All four texts are converted before translated starts, in the order the core constructor
    // takes them: access point name, username, PIN code, access number. A conversion that throws
    // stops the native before new runs.
    return guarded<jlong>(env, [&] {
        const std::string name = string_arg(env, access_point_name);
        const std::string user = string_arg(env, username);
        const std::string pin = string_arg(env, pin_code);
        const std::string number = string_arg(env, access_number);
        return translated(env, [&] { return raw_handle(new Mobile(name, user, pin, number)); });
    });
}

// Each field has a get_text/set_text pair bound to its member-function pointer; the PIN code
// crosses as plain text, the same way as the other fields.
RUVO_NATIVE(jstring, MobileNetworkSettings_1getAccessPointName)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Mobile::get_access_point_name);
}

RUVO_NATIVE(void, MobileNetworkSettings_1setAccessPointName)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Mobile::set_access_point_name, value);
}

RUVO_NATIVE(jstring, MobileNetworkSettings_1getUsername)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Mobile::get_username);
}

RUVO_NATIVE(void, MobileNetworkSettings_1setUsername)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Mobile::set_username, value);
}

RUVO_NATIVE(jstring, MobileNetworkSettings_1getPinCode)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Mobile::get_pin_code);
}

RUVO_NATIVE(void, MobileNetworkSettings_1setPinCode)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Mobile::set_pin_code, value);
}

RUVO_NATIVE(jstring, MobileNetworkSettings_1getAccessNumber)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Mobile::get_access_number);
}

RUVO_NATIVE(void, MobileNetworkSettings_1setAccessNumber)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Mobile::set_access_number, value);
}

// Releases a Mobile_network_settings handle from either constructor.
RUVO_DELETE_OBJECT(MobileNetworkSettings, Mobile_network_settings)
