// Values of the user-interface service.
#include "velkor/ruvo/user_interface_values.h"

#include "value_fields.h"

namespace velkor::ruvo {

using fields::read;
using fields::write;

namespace {
// Writes an optional value and marks it set.
template <class V>
void write_set(const char* operation, V& field, bool& set, const V& value) {
    // The set flag is raised only after write returns, so the flag never marks a value whose write
    // did not complete.
    write(operation, field, value);
    set = true;
}
}  // namespace

// Constructing counts as an operation of its own.
Display_text_optional::Display_text_optional() {
    sim::operation("Display_text_optional::Display_text_optional");
}

// Clears all three values and flags as a single operation. It assigns the fields directly instead
// of going through write, so no per-field operation or argument is recorded.
void Display_text_optional::reset() {
    sim::operation("Display_text_optional::reset");
    background_color_ = text_color_ = font_size_ = 0;
    background_color_set_ = text_color_set_ = font_size_set_ = false;
}

// For example, set_background_color(5) records "5", get_background_color then returns 5, and
// is_background_color_set stays true until reset.
void Display_text_optional::set_background_color(unsigned int color) {
    write_set("Display_text_optional::set_background_color", background_color_, background_color_set_, color);
}
// Returns the stored number whether or not it was set, which after reset is 0, so only
// is_background_color_set tells an unset colour from an explicit 0.
unsigned int Display_text_optional::get_background_color() const {
    return read("Display_text_optional::get_background_color", background_color_);
}
bool Display_text_optional::is_background_color_set() const {
    return read("Display_text_optional::is_background_color_set", background_color_set_);
}

void Display_text_optional::set_text_color(unsigned int color) {
    write_set("Display_text_optional::set_text_color", text_color_, text_color_set_, color);
}
unsigned int Display_text_optional::get_text_color() const {
    return read("Display_text_optional::get_text_color", text_color_);
}
bool Display_text_optional::is_text_color_set() const {
    return read("Display_text_optional::is_text_color_set", text_color_set_);
}

void Display_text_optional::set_font_size(unsigned int size) {
    write_set("Display_text_optional::set_font_size", font_size_, font_size_set_, size);
}
unsigned int Display_text_optional::get_font_size() const {
    return read("Display_text_optional::get_font_size", font_size_);
}
bool Display_text_optional::is_font_size_set() const {
    return read("Display_text_optional::is_font_size_set", font_size_set_);
}

Keypad_input::Keypad_input() {
    sim::operation("Keypad_input::Keypad_input");
}

std::string Keypad_input::get_input_text() const {
    return read("Keypad_input::get_input_text", input_text_);
}
// Goes through write, so setting the text is counted and records the text it receives.
void Keypad_input::set_input_text(std::string text) {
    write("Keypad_input::set_input_text", input_text_, text);
}

Read_keypad_optional::Read_keypad_optional() {
    sim::operation("Read_keypad_optional::Read_keypad_optional");
}

// Empties all three prompt lines as one operation, without recording an argument.
void Read_keypad_optional::reset() {
    sim::operation("Read_keypad_optional::reset");
    for (auto& line : lines_) line.clear();
}

void Read_keypad_optional::set_text_line_1(std::string text) {
    write("Read_keypad_optional::set_text_line_1", lines_[0], text);
}
std::string Read_keypad_optional::get_text_line_1() const {
    return read("Read_keypad_optional::get_text_line_1", lines_[0]);
}
void Read_keypad_optional::set_text_line_2(std::string text) {
    write("Read_keypad_optional::set_text_line_2", lines_[1], text);
}
std::string Read_keypad_optional::get_text_line_2() const {
    return read("Read_keypad_optional::get_text_line_2", lines_[1]);
}
void Read_keypad_optional::set_text_line_3(std::string text) {
    write("Read_keypad_optional::set_text_line_3", lines_[2], text);
}
std::string Read_keypad_optional::get_text_line_3() const {
    return read("Read_keypad_optional::get_text_line_3", lines_[2]);
}

}  // namespace velkor::ruvo
