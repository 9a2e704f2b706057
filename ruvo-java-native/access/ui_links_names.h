// Core names of the classes of the user interface and the external links, for the null texts of
// their arguments; the classes natives reach through holders; and the one shape their option
// classes share.
#pragma once

#include "runtime/accessors.h"
#include "velkor/ruvo/access_parameters.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/user_interface_values.h"

RUVO_CORE_NAME(Screen_config_optional)
RUVO_CORE_NAME(Sound_config_optional)
RUVO_CORE_NAME(Relay_config_optional)
RUVO_CORE_NAME(Display_config_optional)
RUVO_CORE_NAME(Access_parameters)
RUVO_CORE_NAME(Display_text_optional)
RUVO_CORE_NAME(Keypad_input)
RUVO_CORE_NAME(Read_keypad_optional)
RUVO_CORE_NAME(External_links)
RUVO_CORE_NAME(User_interface)

RUVO_HELD_CLASS(Access_parameters)
RUVO_HELD_CLASS(Display_text_optional)
RUVO_HELD_CLASS(Read_keypad_optional)

namespace ruvo_ui {

// `reset()` of an option object, reached as its class is (by address or through its holder).
template <class T>
void reset_options(JNIEnv* env, jlong self) {
    using namespace ruvo_jni;
    guarded<void>(env, [&] {
        T& options = Object_at<T>::get(env, self);
        translated(env, [&] { options.reset(); });
    });
}

}  // namespace ruvo_ui
