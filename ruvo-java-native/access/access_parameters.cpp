// AccessParameters: the sound, relay, display and screen options of a managed access, held through
// a holder. Each option is a copy: a set copies the Java-side object in, a get returns a new copy
// that Java owns.
#include "access/ui_links_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Parameters = core::Access_parameters;

namespace {

// Copies the option object of `option` into the parameters; 0 is refused before any core call.
template <class Option>
void set_option(JNIEnv* env, jlong self, void (Parameters::*setter)(Option), jlong option) {
    guarded<void>(env, [&] {
        Parameters& parameters = shared_receiver<Parameters>(env, self);
        const Option& value = by_value_arg<Option>(env, option);
        translated(env, [&] { (parameters.*setter)(value); });
    });
}

}  // namespace

RUVO_NATIVE(jlong, new_1AccessParameters)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Parameters>(); }); });
}

RUVO_NATIVE(void, AccessParameters_1setSoundConfig)
(JNIEnv* env, jclass, jlong self, jobject, jlong option, jobject) {
    set_option(env, self, &Parameters::set_sound_config, option);
}

RUVO_NATIVE(jlong, AccessParameters_1getSoundConfig)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_copy(env, self, &Parameters::get_sound_config);
}

RUVO_NATIVE(void, AccessParameters_1setRelayConfig)
(JNIEnv* env, jclass, jlong self, jobject, jlong option, jobject) {
    set_option(env, self, &Parameters::set_relay_config, option);
}

RUVO_NATIVE(jlong, AccessParameters_1getRelayConfig)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_copy(env, self, &Parameters::get_relay_config);
}

RUVO_NATIVE(void, AccessParameters_1setDisplayConfig)
(JNIEnv* env, jclass, jlong self, jobject, jlong option, jobject) {
    set_option(env, self, &Parameters::set_display_config, option);
}

RUVO_NATIVE(jlong, AccessParameters_1getDisplayConfig)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_copy(env, self, &Parameters::get_display_config);
}

RUVO_NATIVE(void, AccessParameters_1setScreenConfig)
(JNIEnv* env, jclass, jlong self, jobject, jlong option, jobject) {
    set_option(env, self, &Parameters::set_screen_config, option);
}

RUVO_NATIVE(jlong, AccessParameters_1getScreenConfig)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_copy(env, self, &Parameters::get_screen_config);
}

RUVO_DELETE_HOLDER(AccessParameters, Access_parameters)
