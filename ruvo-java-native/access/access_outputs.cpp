// RelayConfigOptional, SoundConfigOptional and DisplayConfigOptional: a state and a timeout each,
// set or not. Their destructors are virtual.
#include "access/ui_links_names.h"
#include "runtime/shared_exports.h"
#include "velkor/ruvo/access_outputs.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

// The eight natives of one output: create, reset, and the state and timeout accessors.
#define RUVO_OUTPUT_NATIVES(Java, Core, State, Timeout, state_name, timeout_name)                                  \
    RUVO_NATIVE(jlong, new_1##Java)(JNIEnv * env, jclass) {                                                        \
        return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Core()); }); }); \
    }                                                                                                              \
    RUVO_DELETE_OBJECT(Java, Core)                                                                                 \
    RUVO_NATIVE(void, Java##_1reset)(JNIEnv * env, jclass, jlong self, jobject) {                                  \
        ruvo_ui::reset_options<core::Core>(env, self);                                                             \
    }                                                                                                              \
    RUVO_NATIVE(void, Java##_1set##State)(JNIEnv * env, jclass, jlong self, jobject, jint state) {                 \
        set_value(env, self, &core::Core::set_##state_name, state);                                                \
    }                                                                                                              \
    RUVO_NATIVE(jint, Java##_1get##State)(JNIEnv * env, jclass, jlong self, jobject) {                             \
        return get_value(env, self, &core::Core::get_##state_name);                                                \
    }                                                                                                              \
    RUVO_NATIVE(jboolean, Java##_1is##State##Set)(JNIEnv * env, jclass, jlong self, jobject) {                     \
        return get_flag(env, self, &core::Core::is_##state_name##_set);                                            \
    }                                                                                                              \
    RUVO_NATIVE(void, Java##_1set##Timeout)(JNIEnv * env, jclass, jlong self, jobject, jlong timeout) {            \
        set_uint(env, self, &core::Core::set_##timeout_name, timeout);                                             \
    }                                                                                                              \
    RUVO_NATIVE(jlong, Java##_1get##Timeout)(JNIEnv * env, jclass, jlong self, jobject) {                          \
        return get_uint(env, self, &core::Core::get_##timeout_name);                                               \
    }                                                                                                              \
    RUVO_NATIVE(jboolean, Java##_1is##Timeout##Set)(JNIEnv * env, jclass, jlong self, jobject) {                   \
        return get_flag(env, self, &core::Core::is_##timeout_name##_set);                                          \
    }

// Each use expands into eight natives. Java names the exported functions, such as
// new_1RelayConfigOptional and RelayConfigOptional_1setRelayState, where JNI's _1 stands for an
// underscore in the Java method name. State and Timeout name the accessor suffixes, and state_name
// and timeout_name pick the core members, here set_relay_state, get_relay_state and
// is_relay_state_set. States cross as jint and timeouts as jlong. These objects come from a plain
// new and are freed by RUVO_DELETE_OBJECT, with no holder. The display line pairs DisplayState
// with MessageTimeout and message_timeout, so each name must match its own side.
RUVO_OUTPUT_NATIVES(RelayConfigOptional, Relay_config_optional, RelayState, RelayTimeout, relay_state, relay_timeout)
RUVO_OUTPUT_NATIVES(SoundConfigOptional, Sound_config_optional, SoundState, SoundTimeout, sound_state, sound_timeout)
RUVO_OUTPUT_NATIVES(DisplayConfigOptional, Display_config_optional, DisplayState, MessageTimeout, display_state,
                    message_timeout)

#undef RUVO_OUTPUT_NATIVES
