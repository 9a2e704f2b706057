// The optional settings of three outputs of a terminal, used when it manages an access: the relay,
// the sound and the display. Each holds a state and a timeout, each set or not set.
#pragma once

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// Each state enum has its own DEFAULT enumerator, at 2 here and for the display but at 3 for
// sound, which has two non-off values; compare with the enumerators rather than with numbers.
enum Mmi_relay_state : int { MMI_RELAY_OFF = 0, MMI_RELAY_ON = 1, MMI_RELAY_DEFAULT = 2 };
enum Mmi_sound_state : int { MMI_SOUND_OFF = 0, MMI_SOUND_GRANTED = 1, MMI_SOUND_DENIED = 2, MMI_SOUND_DEFAULT = 3 };
enum Mmi_display_state : int { MMI_DISPLAY_OFF = 0, MMI_DISPLAY_MESSAGE = 1, MMI_DISPLAY_DEFAULT = 2 };

class Relay_config_optional {
public:
    Relay_config_optional();
    virtual ~Relay_config_optional() = default;

    void set_relay_state(Mmi_relay_state state);
    // Not set: Argument_exception.
    Mmi_relay_state get_relay_state() const;
    bool is_relay_state_set() const;
    void set_relay_timeout(unsigned int timeout);
    unsigned int get_relay_timeout() const;
    bool is_relay_timeout_set() const;
    void reset();

private:
    // A new config holds MMI_RELAY_DEFAULT here with state_set_ false. set_relay_state also
    // accepts MMI_RELAY_DEFAULT, so the value alone cannot tell a chosen default from an unset
    // one; hence the separate flag.
    Mmi_relay_state state_ = MMI_RELAY_DEFAULT;
    bool state_set_ = false;
    // 0 until set; timeout_set_ keeps an unset timeout apart from one set to 0.
    unsigned int timeout_ = 0;
    bool timeout_set_ = false;
    Instance_count live_{"Relay_config_optional"};
};

class Sound_config_optional {
public:
    Sound_config_optional();
    virtual ~Sound_config_optional() = default;

    void set_sound_state(Mmi_sound_state state);
    Mmi_sound_state get_sound_state() const;
    bool is_sound_state_set() const;
    void set_sound_timeout(unsigned int timeout);
    unsigned int get_sound_timeout() const;
    bool is_sound_timeout_set() const;
    void reset();

private:
    Mmi_sound_state state_ = MMI_SOUND_DEFAULT;
    bool state_set_ = false;
    unsigned int timeout_ = 0;
    bool timeout_set_ = false;
    Instance_count live_{"Sound_config_optional"};
};

class Display_config_optional {
public:
    Display_config_optional();
    virtual ~Display_config_optional() = default;

    void set_display_state(Mmi_display_state state);
    Mmi_display_state get_display_state() const;
    bool is_display_state_set() const;
    void set_message_timeout(unsigned int timeout);
    unsigned int get_message_timeout() const;
    bool is_message_timeout_set() const;
    void reset();

private:
    Mmi_display_state state_ = MMI_DISPLAY_DEFAULT;
    // As for the relay, state and timeout each carry their own flag, so either may be set without
    // the other.
    bool state_set_ = false;
    unsigned int timeout_ = 0;
    bool timeout_set_ = false;
    Instance_count live_{"Display_config_optional"};
};

}  // namespace velkor::ruvo
