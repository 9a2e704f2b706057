// Values of the user-interface service: the options of a shown text and of a keypad reading, what
// the keypad gave, and the kinds an operation names (imaging device, image format, keyboard).
#pragma once

#include <string>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Imaging_device : int {
    IMAGING_DEVICE_FRONT_CAMERA = 0,
    IMAGING_DEVICE_BARCODE_CAMERA = 1,
    IMAGING_DEVICE_FINGER_SENSOR = 2
};

enum Mime_image_format : int { MIME_IMAGE_FORMAT_BMP = 0, MIME_IMAGE_FORMAT_JPEG = 1, MIME_IMAGE_FORMAT_PNG = 2 };

enum User_keyboard_type : int {
    USER_KEYBOARD_TYPE_NUMERIC = 0,
    USER_KEYBOARD_TYPE_ALPHANUMERIC = 1,
    USER_KEYBOARD_TYPE_PASSWORD = 2
};

// Optional background colour (0xRRGGBB), text colour and font size (points) of a shown text.
class Display_text_optional {
public:
    Display_text_optional();
    virtual ~Display_text_optional() = default;

    void reset();
    void set_background_color(unsigned int color);
    unsigned int get_background_color() const;
    bool is_background_color_set() const;
    void set_text_color(unsigned int color);
    unsigned int get_text_color() const;
    bool is_text_color_set() const;
    void set_font_size(unsigned int size);
    unsigned int get_font_size() const;
    bool is_font_size_set() const;

private:
    unsigned int background_color_ = 0;
    unsigned int text_color_ = 0;
    unsigned int font_size_ = 0;
    bool background_color_set_ = false;
    bool text_color_set_ = false;
    bool font_size_set_ = false;
    Instance_count live_{"Display_text_optional"};
};

// What the user entered on the keypad.
class Keypad_input {
public:
    Keypad_input();
    Keypad_input(const Keypad_input&) = default;
    Keypad_input& operator=(const Keypad_input&) = default;
    virtual ~Keypad_input() = default;

    std::string get_input_text() const;
    void set_input_text(std::string text);

private:
    std::string input_text_;
    Instance_count live_{"Keypad_input"};
};

// Up to three lines of text shown while the keypad is read; empty lines are not shown.
class Read_keypad_optional {
public:
    Read_keypad_optional();
    virtual ~Read_keypad_optional() = default;

    void reset();
    void set_text_line_1(std::string text);
    std::string get_text_line_1() const;
    void set_text_line_2(std::string text);
    std::string get_text_line_2() const;
    void set_text_line_3(std::string text);
    std::string get_text_line_3() const;

private:
    std::string lines_[3];
    Instance_count live_{"Read_keypad_optional"};
};

}  // namespace velkor::ruvo
