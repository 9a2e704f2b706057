// VideoPhoneParameters: one video-phone entry. Its destructor is not virtual: the delete destroys
// exactly this class.
#include "configuration/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Entry = core::Video_phone_parameters;

// Default entry, returned as a raw handle that Java owns until the delete native at the end
// destroys exactly a Video_phone_parameters.
RUVO_NATIVE(jlong, new_1VideoPhoneParameters_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Entry()); }); });
}

RUVO_NATIVE(jlong, new_1VideoPhoneParameters_1_1SWIG_11)
(JNIEnv* env, jclass, jstring profile_name, jstring ip_address, jlong port_number) {
    // Profile name and IP address are copied before translated starts; port_number goes through
    // uint_arg inside it. The core constructor therefore receives profile, address and port in
    // that order.
    return guarded<jlong>(env, [&] {
        const std::string profile = string_arg(env, profile_name);
        const std::string address = string_arg(env, ip_address);
        return translated(env, [&] { return raw_handle(new Entry(profile, address, uint_arg(port_number))); });
    });
}

RUVO_NATIVE(jstring, VideoPhoneParameters_1getProfileName)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Entry::get_profile_name);
}

RUVO_NATIVE(void, VideoPhoneParameters_1setProfileName)(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    set_text(env, self, &Entry::set_profile_name, name);
}

RUVO_NATIVE(jstring, VideoPhoneParameters_1getIpAddress)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Entry::get_ip_address);
}

RUVO_NATIVE(void, VideoPhoneParameters_1setIpAddress)(JNIEnv* env, jclass, jlong self, jobject, jstring address) {
    set_text(env, self, &Entry::set_ip_address, address);
}

// The port crosses as jlong through get_uint/set_uint, while the two text fields use
// get_text/set_text.
RUVO_NATIVE(jlong, VideoPhoneParameters_1getPortNumber)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Entry::get_port_number);
}

RUVO_NATIVE(void, VideoPhoneParameters_1setPortNumber)(JNIEnv* env, jclass, jlong self, jobject, jlong port) {
    set_uint(env, self, &Entry::set_port_number, port);
}

// Releases a Video_phone_parameters handle from either constructor.
RUVO_DELETE_OBJECT(VideoPhoneParameters, Video_phone_parameters)
