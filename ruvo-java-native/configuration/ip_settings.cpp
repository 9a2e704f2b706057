// IpRange (an authorized address range) and IpSettings (the IP settings of one channel). The
// destructor of Ip_range is not virtual: its delete destroys exactly that class.
#include "configuration/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Range = core::Ip_range;
using Settings = core::Ip_settings;

// Default constructor. Each constructor returns the new Ip_range as a raw jlong handle that Java
// owns until the IpRange delete native at the end of the group releases it. guarded wraps the
// whole native, while translated wraps only the core call.
RUVO_NATIVE(jlong, new_1IpRange_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Range()); }); });
}

// Both Java strings are copied into std::string under guarded but before translated starts, so
// translated covers only the Ip_range constructor. If a conversion throws, it does so before new
// runs, and no object is left without a handle. The copies reach the constructor in the order
// start, end.
RUVO_NATIVE(jlong, new_1IpRange_1_1SWIG_11)(JNIEnv* env, jclass, jstring start_ip, jstring end_ip) {
    return guarded<jlong>(env, [&] {
        const std::string start = string_arg(env, start_ip);
        const std::string end = string_arg(env, end_ip);
        return translated(env, [&] { return raw_handle(new Range(start, end)); });
    });
}

// Each accessor passes its member-function pointer to the shared get_text/set_text helpers, which
// resolve self to the Ip_range and call that member. Start and end are separate fields, and
// nothing in these natives relates one to the other.
RUVO_NATIVE(jstring, IpRange_1getStartIp)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Range::get_start_ip);
}

RUVO_NATIVE(void, IpRange_1setStartIp)(JNIEnv* env, jclass, jlong self, jobject, jstring start_ip) {
    set_text(env, self, &Range::set_start_ip, start_ip);
}

RUVO_NATIVE(jstring, IpRange_1getEndIp)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Range::get_end_ip);
}

RUVO_NATIVE(void, IpRange_1setEndIp)(JNIEnv* env, jclass, jlong self, jobject, jstring end_ip) {
    set_text(env, self, &Range::set_end_ip, end_ip);
}

// Ends the IpRange group: a handle from either constructor above is released here and cannot be
// used after this call.
RUVO_DELETE_OBJECT(IpRange, Ip_range)

RUVO_NATIVE(jlong, new_1IpSettings)(JNIEnv* env, jclass) {
    // IpSettings has only a default constructor, so every field is filled through the setters
    // below on the handle it returns. That handle is released by the delete native at the end of
    // the group.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Settings()); }); });
}

// The channel and the version cross as jint through get_value/set_value. The DHCP flag goes
// through get_flag/set_flag and the text fields through get_text/set_text. Each helper is paired
// with the member-function pointer of one field.
RUVO_NATIVE(jint, IpSettings_1getIpChannel)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Settings::get_ip_channel);
}

RUVO_NATIVE(void, IpSettings_1setIpChannel)(JNIEnv* env, jclass, jlong self, jobject, jint channel) {
    set_value(env, self, &Settings::set_ip_channel, channel);
}

RUVO_NATIVE(jint, IpSettings_1getIpVersion)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Settings::get_ip_version);
}

RUVO_NATIVE(void, IpSettings_1setIpVersion)(JNIEnv* env, jclass, jlong self, jobject, jint version) {
    set_value(env, self, &Settings::set_ip_version, version);
}

RUVO_NATIVE(jboolean, IpSettings_1getIsDhcpMode)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Settings::get_is_dhcp_mode);
}

RUVO_NATIVE(void, IpSettings_1setIsDhcpMode)(JNIEnv* env, jclass, jlong self, jobject, jboolean dhcp_mode) {
    set_flag(env, self, &Settings::set_is_dhcp_mode, dhcp_mode);
}

RUVO_NATIVE(jstring, IpSettings_1getIpAddress)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Settings::get_ip_address);
}

RUVO_NATIVE(void, IpSettings_1setIpAddress)(JNIEnv* env, jclass, jlong self, jobject, jstring address) {
    set_text(env, self, &Settings::set_ip_address, address);
}

// A single text field holds either a net mask or a prefix length; set_text hands it over with no
// separate path for each form.
RUVO_NATIVE(jstring, IpSettings_1getNetMaskOrPrefixLength)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Settings::get_net_mask_or_prefix_length);
}

RUVO_NATIVE(void, IpSettings_1setNetMaskOrPrefixLength)(JNIEnv* env, jclass, jlong self, jobject, jstring mask) {
    set_text(env, self, &Settings::set_net_mask_or_prefix_length, mask);
}

RUVO_NATIVE(jstring, IpSettings_1getGatewayAddress)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Settings::get_gateway_address);
}

RUVO_NATIVE(void, IpSettings_1setGatewayAddress)(JNIEnv* env, jclass, jlong self, jobject, jstring address) {
    set_text(env, self, &Settings::set_gateway_address, address);
}

RUVO_NATIVE(jstring, IpSettings_1getHostName)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Settings::get_host_name);
}

RUVO_NATIVE(void, IpSettings_1setHostName)(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    set_text(env, self, &Settings::set_host_name, name);
}

RUVO_NATIVE(jstring, IpSettings_1getPreferredDnsAddress)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Settings::get_preferred_dns_address);
}

RUVO_NATIVE(void, IpSettings_1setPreferredDnsAddress)(JNIEnv* env, jclass, jlong self, jobject, jstring address) {
    set_text(env, self, &Settings::set_preferred_dns_address, address);
}

RUVO_NATIVE(jstring, IpSettings_1getAlternateDnsAddress)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Settings::get_alternate_dns_address);
}

RUVO_NATIVE(void, IpSettings_1setAlternateDnsAddress)(JNIEnv* env, jclass, jlong self, jobject, jstring address) {
    set_text(env, self, &Settings::set_alternate_dns_address, address);
}

// Releases an Ip_settings made by new_1IpSettings.
RUVO_DELETE_OBJECT(IpSettings, Ip_settings)
