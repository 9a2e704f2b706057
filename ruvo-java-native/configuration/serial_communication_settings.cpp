// SerialCommunicationSettings: the terminal's serial line.
#include "configuration/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Settings = core::Serial_communication_settings;

// Only a default constructor exists; the serial fields are filled through the setters on the
// handle it returns. Java owns that handle until the delete native at the end.
RUVO_NATIVE(jlong, new_1SerialCommunicationSettings)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Settings()); }); });
}

// Communication system, baud rate, data bits, parity and stop bits cross as jint through
// get_value/set_value, each bound to its member-function pointer. Any conversion between jint and
// the core's types is left to those helpers.
RUVO_NATIVE(jint, SerialCommunicationSettings_1getCommunicationSystem)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Settings::get_communication_system);
}

RUVO_NATIVE(void, SerialCommunicationSettings_1setCommunicationSystem)
(JNIEnv* env, jclass, jlong self, jobject, jint system) {
    set_value(env, self, &Settings::set_communication_system, system);
}

RUVO_NATIVE(jint, SerialCommunicationSettings_1getBaudRate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Settings::get_baud_rate);
}

RUVO_NATIVE(void, SerialCommunicationSettings_1setBaudRate)(JNIEnv* env, jclass, jlong self, jobject, jint rate) {
    set_value(env, self, &Settings::set_baud_rate, rate);
}

RUVO_NATIVE(jint, SerialCommunicationSettings_1getDataBits)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Settings::get_data_bits);
}

RUVO_NATIVE(void, SerialCommunicationSettings_1setDataBits)(JNIEnv* env, jclass, jlong self, jobject, jint bits) {
    set_value(env, self, &Settings::set_data_bits, bits);
}

RUVO_NATIVE(jint, SerialCommunicationSettings_1getParityBit)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Settings::get_parity_bit);
}

RUVO_NATIVE(void, SerialCommunicationSettings_1setParityBit)(JNIEnv* env, jclass, jlong self, jobject, jint parity) {
    set_value(env, self, &Settings::set_parity_bit, parity);
}

RUVO_NATIVE(jint, SerialCommunicationSettings_1getStopBits)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Settings::get_stop_bits);
}

RUVO_NATIVE(void, SerialCommunicationSettings_1setStopBits)(JNIEnv* env, jclass, jlong self, jobject, jint bits) {
    set_value(env, self, &Settings::set_stop_bits, bits);
}

// The net id crosses as jlong through get_uint/set_uint, unlike the jint fields above.
RUVO_NATIVE(jlong, SerialCommunicationSettings_1getNetId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Settings::get_net_id);
}

RUVO_NATIVE(void, SerialCommunicationSettings_1setNetId)(JNIEnv* env, jclass, jlong self, jobject, jlong net_id) {
    set_uint(env, self, &Settings::set_net_id, net_id);
}

// Releases a Serial_communication_settings handle made by the constructor above.
RUVO_DELETE_OBJECT(SerialCommunicationSettings, Serial_communication_settings)
