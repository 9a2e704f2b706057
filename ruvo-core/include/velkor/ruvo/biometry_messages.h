// What a biometry handler receives during a capture: a message, or an image message describing an
// image, or a finger image message naming the finger too. The core owns every message; a handler
// receives it by reference for the duration of the call.
#pragma once

#include <vector>

#include "velkor/ruvo/bio_data.h"
#include "velkor/ruvo/bio_settings.h"
#include "velkor/ruvo/event_handlers.h"
#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Biometry_message_type : int {
    BIOMETRY_MESSAGE_TEMPLATE = 0,
    BIOMETRY_MESSAGE_IMAGE = 1,
    BIOMETRY_MESSAGE_FINGER_IMAGE = 2,
};

enum Color_space : int {
    COLOR_SPACE_GRAY = 0,
    COLOR_SPACE_RGB = 1,
};

class Biometry_message {
public:
    Biometry_message(Biometry_message_type type, int index, int format, const std::vector<unsigned char>& data);
    Biometry_message(const Biometry_message&) = default;
    Biometry_message& operator=(const Biometry_message&) = default;
    virtual ~Biometry_message();

    Biometry_message_type get_message_type() const;
    int get_index() const;
    int get_format() const;
    std::vector<unsigned char> get_data() const;
    // Equal type, index, format and data.
    bool is_equal(const Biometry_message& other) const;

private:
    Biometry_message_type type_;
    int index_;
    int format_;
    std::vector<unsigned char> data_;
    Instance_count live_{"Biometry_message"};
};

// The image's figures; the data of the message holds its pixels.
struct Image_description {
    int width = 0;
    int height = 0;
    int horizontal_resolution = 0;
    int vertical_resolution = 0;
    Image_compression_algorithm compression = IMAGE_COMPRESSION_NONE;
    int bit_depth = 8;
    int consolidation_status = 0;
    bool reference_image = false;
    Bio_data_identifier biometry_id = BIO_DATA_ID_UNKNOWN;
    Color_space color_space = COLOR_SPACE_GRAY;
    Bio_image_category image_category = BIO_IMAGE_CATEGORY_RAW;
};

class Image_message : public Biometry_message {
public:
    Image_message(int index, const std::vector<unsigned char>& pixels, const Image_description& image,
                  Biometry_message_type type = BIOMETRY_MESSAGE_IMAGE);
    ~Image_message() override;

    // How the message came to be; informative only.
    virtual bool is_compressed() const;
    virtual int get_pixel_count() const;
    virtual int get_row_size() const;
    virtual bool is_color() const;

    virtual int get_width() const;
    virtual int get_height() const;
    virtual int get_horizontal_resolution() const;
    virtual int get_vertical_resolution() const;
    virtual Image_compression_algorithm get_compression_algorithm() const;
    virtual int get_bit_depth() const;
    virtual int get_consolidation_status() const;
    virtual bool is_reference_image() const;

    Bio_data_identifier get_biometry_id() const;
    Color_space get_color_space() const;
    Bio_image_category get_image_category() const;

private:
    Image_description image_;
};

class Finger_image_message : public Image_message {
public:
    Finger_image_message(int index, const std::vector<unsigned char>& pixels, const Image_description& image,
                         Bio_data_identifier finger);
    ~Finger_image_message() override;

    // A finger image is always the reference image of its finger.
    bool is_reference_image() const override;
    Bio_data_identifier get_finger_id() const;

private:
    Bio_data_identifier finger_;
};

}  // namespace velkor::ruvo
