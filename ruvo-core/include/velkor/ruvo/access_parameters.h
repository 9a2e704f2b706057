// The options of an access managed from outside: the relay, sound and display outputs and the
// screen (three lines of text and an optional font size).
#pragma once

#include <string>

#include "velkor/ruvo/access_outputs.h"
#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// How the terminal answers an access request granted from outside.
enum Access_authorization : int { ACCESS_AUTHORIZATION_DENIED = 0, ACCESS_AUTHORIZATION_GRANTED = 1 };

class Screen_config_optional {
public:
    Screen_config_optional();
    Screen_config_optional(const Screen_config_optional&) = default;
    Screen_config_optional& operator=(const Screen_config_optional& other);
    virtual ~Screen_config_optional() = default;

    // Clears the lines and the font size.
    void reset();
    void set_text_line_1(std::string text);
    std::string get_text_line_1() const;
    void set_text_line_2(std::string text);
    std::string get_text_line_2() const;
    void set_text_line_3(std::string text);
    std::string get_text_line_3() const;
    void set_font_size(unsigned int size);
    unsigned int get_font_size() const;
    bool is_font_size_set() const;

private:
    std::string lines_[3];
    unsigned int font_size_ = 0;
    bool font_size_set_ = false;
    Instance_count live_{"Screen_config_optional"};
};

// Each option is held as a copy: setting one copies it in, reading one copies it out.
class Access_parameters {
public:
    Access_parameters();
    virtual ~Access_parameters() = default;

    void set_sound_config(Sound_config_optional config);
    Sound_config_optional get_sound_config() const;
    void set_relay_config(Relay_config_optional config);
    Relay_config_optional get_relay_config() const;
    void set_display_config(Display_config_optional config);
    Display_config_optional get_display_config() const;
    void set_screen_config(Screen_config_optional config);
    Screen_config_optional get_screen_config() const;

private:
    Sound_config_optional sound_;
    Relay_config_optional relay_;
    Display_config_optional display_;
    Screen_config_optional screen_;
    Instance_count live_{"Access_parameters"};
};

}  // namespace velkor::ruvo
