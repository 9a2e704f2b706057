// Relay, sound and display options: a state and a timeout, each remembered as set or not.
#include "velkor/ruvo/access_outputs.h"

#include <string>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

// One family of three: the state is refused when it was never set.
#define RUVO_OUTPUT_OPTIONS(Class, State, Default, state_name, timeout_name)                        \
    Class::Class() {                                                                                \
        sim::operation(#Class "::" #Class);                                                         \
    }                                                                                               \
    void Class::set_##state_name(State state) {                                                     \
        sim::operation(#Class "::set_" #state_name);                                                \
        sim::record_argument(#Class "::set_" #state_name, std::to_string(static_cast<int>(state))); \
        state_ = state;                                                                             \
        state_set_ = true;                                                                          \
    }                                                                                               \
    State Class::get_##state_name() const {                                                         \
        sim::operation(#Class "::get_" #state_name);                                                \
        if (!state_set_) throw Argument_exception(#state_name " is not set");                       \
        return state_;                                                                              \
    }                                                                                               \
    bool Class::is_##state_name##_set() const {                                                     \
        sim::operation(#Class "::is_" #state_name "_set");                                          \
        return state_set_;                                                                          \
    }                                                                                               \
    void Class::set_##timeout_name(unsigned int timeout) {                                          \
        sim::operation(#Class "::set_" #timeout_name);                                              \
        sim::record_argument(#Class "::set_" #timeout_name, std::to_string(timeout));               \
        timeout_ = timeout;                                                                         \
        timeout_set_ = true;                                                                        \
    }                                                                                               \
    unsigned int Class::get_##timeout_name() const {                                                \
        sim::operation(#Class "::get_" #timeout_name);                                              \
        return timeout_;                                                                            \
    }                                                                                               \
    bool Class::is_##timeout_name##_set() const {                                                   \
        sim::operation(#Class "::is_" #timeout_name "_set");                                        \
        return timeout_set_;                                                                        \
    }                                                                                               \
    void Class::reset() {                                                                           \
        sim::operation(#Class "::reset");                                                           \
        state_ = Default;                                                                           \
        state_set_ = false;                                                                         \
        timeout_ = 0;                                                                               \
        timeout_set_ = false;                                                                       \
    }

// Each expansion defines, for the named class, a constructor, a setter, getter and is-set check
// for the state, the same three for the timeout, and reset(). The setter stores the value and
// raises its set flag. It passes the state to sim::record_argument as its integer value, so a
// state whose enumerator is 2 is recorded as "2". Only the state getter checks its flag:
// get_relay_state throws Argument_exception("relay_state is not set") until set_relay_state is
// called. get_relay_timeout returns timeout_ whether or not it was set.
RUVO_OUTPUT_OPTIONS(Relay_config_optional, Mmi_relay_state, MMI_RELAY_DEFAULT, relay_state, relay_timeout)
RUVO_OUTPUT_OPTIONS(Sound_config_optional, Mmi_sound_state, MMI_SOUND_DEFAULT, sound_state, sound_timeout)
RUVO_OUTPUT_OPTIONS(Display_config_optional, Mmi_display_state, MMI_DISPLAY_DEFAULT, display_state, message_timeout)

#undef RUVO_OUTPUT_OPTIONS

}  // namespace velkor::ruvo
