// The options of an access managed from outside.
#include "velkor/ruvo/access_parameters.h"

#include "value_fields.h"

namespace velkor::ruvo {

using fields::read;
using fields::write;

Screen_config_optional::Screen_config_optional() {
    sim::operation("Screen_config_optional::Screen_config_optional");
}

// Copies all three text lines, the font size and its set flag, so is_font_size_set on the target
// matches the source. Access_parameters::set_screen_config assigns through this operator.
Screen_config_optional& Screen_config_optional::operator=(const Screen_config_optional& other) {
    sim::operation("Screen_config_optional::operator=");
    for (int i = 0; i < 3; ++i) lines_[i] = other.lines_[i];
    font_size_ = other.font_size_;
    font_size_set_ = other.font_size_set_;
    return *this;
}

// Empties all three lines and zeroes the font size. The cleared flag makes is_font_size_set report
// false until set_font_size is called again.
void Screen_config_optional::reset() {
    sim::operation("Screen_config_optional::reset");
    for (auto& line : lines_) line.clear();
    font_size_ = 0;
    font_size_set_ = false;
}

void Screen_config_optional::set_text_line_1(std::string text) {
    write("Screen_config_optional::set_text_line_1", lines_[0], text);
}
std::string Screen_config_optional::get_text_line_1() const {
    return read("Screen_config_optional::get_text_line_1", lines_[0]);
}
void Screen_config_optional::set_text_line_2(std::string text) {
    write("Screen_config_optional::set_text_line_2", lines_[1], text);
}
std::string Screen_config_optional::get_text_line_2() const {
    return read("Screen_config_optional::get_text_line_2", lines_[1]);
}
void Screen_config_optional::set_text_line_3(std::string text) {
    write("Screen_config_optional::set_text_line_3", lines_[2], text);
}
std::string Screen_config_optional::get_text_line_3() const {
    return read("Screen_config_optional::get_text_line_3", lines_[2]);
}

// The set flag is raised here, after the write, and not inside write.
void Screen_config_optional::set_font_size(unsigned int size) {
    write("Screen_config_optional::set_font_size", font_size_, size);
    font_size_set_ = true;
}
// The flag is not checked here, so after reset this returns 0 rather than failing. Callers that
// must tell 0 from "never set" should ask is_font_size_set first.
unsigned int Screen_config_optional::get_font_size() const {
    return read("Screen_config_optional::get_font_size", font_size_);
}
bool Screen_config_optional::is_font_size_set() const {
    return read("Screen_config_optional::is_font_size_set", font_size_set_);
}

// Each of the four configs is held as its own member. The setters replace a member as a whole, and
// the getters return it by value.
Access_parameters::Access_parameters() {
    sim::operation("Access_parameters::Access_parameters");
}

// The config is taken and stored by value. Changing a config after passing it in, or changing one
// returned by get_sound_config, does not change the stored one unless it goes back through this
// setter.
void Access_parameters::set_sound_config(Sound_config_optional config) {
    sim::operation("Access_parameters::set_sound_config");
    sound_ = config;
}
Sound_config_optional Access_parameters::get_sound_config() const {
    sim::operation("Access_parameters::get_sound_config");
    return sound_;
}
void Access_parameters::set_relay_config(Relay_config_optional config) {
    sim::operation("Access_parameters::set_relay_config");
    relay_ = config;
}
Relay_config_optional Access_parameters::get_relay_config() const {
    sim::operation("Access_parameters::get_relay_config");
    return relay_;
}
void Access_parameters::set_display_config(Display_config_optional config) {
    sim::operation("Access_parameters::set_display_config");
    display_ = config;
}
Display_config_optional Access_parameters::get_display_config() const {
    sim::operation("Access_parameters::get_display_config");
    return display_;
}
// Assigning here goes through Screen_config_optional::operator=, which carries the three lines,
// the font size and its set flag across.
void Access_parameters::set_screen_config(Screen_config_optional config) {
    sim::operation("Access_parameters::set_screen_config");
    screen_ = config;
}
Screen_config_optional Access_parameters::get_screen_config() const {
    sim::operation("Access_parameters::get_screen_config");
    return screen_;
}

}  // namespace velkor::ruvo
