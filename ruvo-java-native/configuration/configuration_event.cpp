// ConfigurationEvent: how the terminal treats one logged action.
#include "configuration/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Event = core::Configuration_event;

// Default constructor native; the new event's address is the jlong handle, released by the delete
// native at the file's end.
RUVO_NATIVE(jlong, new_1ConfigurationEvent_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Event()); }); });
}

// Full constructor native, taking the fields in the order the ConfigurationEvent Java constructor
// in config_proxy_lists.cpp uses, with no numeric identifier.
RUVO_NATIVE(jlong, new_1ConfigurationEvent_1_1SWIG_11)
(JNIEnv* env, jclass, jint event_id, jboolean enable, jboolean send_to_controller, jstring clock_n_data_id,
 jboolean trigger_TTL0, jboolean trigger_TTL1, jboolean trigger_TTL2) {
    return guarded<jlong>(env, [&] {
        // Only the clock-and-data text is converted before translated; the enum and the flags are
        // converted inside it, in the constructor call.
        const std::string id = string_arg(env, clock_n_data_id);
        return translated(env, [&] {
            return raw_handle(new Event(enum_arg<core::Log_action>(event_id), bool_arg(enable),
                                        bool_arg(send_to_controller), id, bool_arg(trigger_TTL0),
                                        bool_arg(trigger_TTL1), bool_arg(trigger_TTL2)));
        });
    });
}

// The event id crosses as an int in both directions, the same value the constructor turns into a
// Log_action.
RUVO_NATIVE(jint, ConfigurationEvent_1getEventId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Event::get_event_id);
}

RUVO_NATIVE(void, ConfigurationEvent_1setEventId)(JNIEnv* env, jclass, jlong self, jobject, jint event_id) {
    set_value(env, self, &Event::set_event_id, event_id);
}

// Enable, send-to-controller and the three TTL triggers all cross as jbooleans through the flag
// helpers.
RUVO_NATIVE(jboolean, ConfigurationEvent_1getEnable)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Event::get_enable);
}

RUVO_NATIVE(void, ConfigurationEvent_1setEnable)(JNIEnv* env, jclass, jlong self, jobject, jboolean enable) {
    set_flag(env, self, &Event::set_enable, enable);
}

RUVO_NATIVE(jboolean, ConfigurationEvent_1getSendToController)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Event::get_send_to_controller);
}

RUVO_NATIVE(void, ConfigurationEvent_1setSendToController)(JNIEnv* env, jclass, jlong self, jobject, jboolean send) {
    set_flag(env, self, &Event::set_send_to_controller, send);
}

// The clock-and-data id is text, not a number.
RUVO_NATIVE(jstring, ConfigurationEvent_1getClockNDataId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Event::get_clock_n_data_id);
}

RUVO_NATIVE(void, ConfigurationEvent_1setClockNDataId)(JNIEnv* env, jclass, jlong self, jobject, jstring id) {
    set_text(env, self, &Event::set_clock_n_data_id, id);
}

RUVO_NATIVE(jboolean, ConfigurationEvent_1getTriggerTTL0)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Event::get_trigger_TTL0);
}

RUVO_NATIVE(void, ConfigurationEvent_1setTriggerTTL0)(JNIEnv* env, jclass, jlong self, jobject, jboolean trigger) {
    set_flag(env, self, &Event::set_trigger_TTL0, trigger);
}

RUVO_NATIVE(jboolean, ConfigurationEvent_1getTriggerTTL1)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Event::get_trigger_TTL1);
}

RUVO_NATIVE(void, ConfigurationEvent_1setTriggerTTL1)(JNIEnv* env, jclass, jlong self, jobject, jboolean trigger) {
    set_flag(env, self, &Event::set_trigger_TTL1, trigger);
}

RUVO_NATIVE(jboolean, ConfigurationEvent_1getTriggerTTL2)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Event::get_trigger_TTL2);
}

RUVO_NATIVE(void, ConfigurationEvent_1setTriggerTTL2)(JNIEnv* env, jclass, jlong self, jobject, jboolean trigger) {
    set_flag(env, self, &Event::set_trigger_TTL2, trigger);
}

// The numeric identifier has its own accessors here, but neither the full constructor nor the list
// natives in config_proxy_lists.cpp carry it, and updated events keep its default.
RUVO_NATIVE(jint, ConfigurationEvent_1getThriftNumericId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Event::get_thrift_numeric_id);
}

// This setter is the only native in this file that writes the numeric identifier.
RUVO_NATIVE(void, ConfigurationEvent_1setThriftNumericId)(JNIEnv* env, jclass, jlong self, jobject, jint id) {
    set_value(env, self, &Event::set_thrift_numeric_id, id);
}

// Releases the core event behind a handle from either constructor.
RUVO_DELETE_OBJECT(ConfigurationEvent, Configuration_event)
