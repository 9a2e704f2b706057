/*
 * Models biometry data messages: a base message keeps a type, an index, a format and a byte
 * payload, and image and finger-image messages add an image description and a finger identifier on
 * top of it. Each constructor passes its values down the chain. An image message stores its
 * compression algorithm as the base format and its pixels as the payload. Most getters first
 * report the call through sim::operation and then return a stored field. The small image helpers
 * that compute counts and flags do not report.
 */
#include "velkor/ruvo/biometry_messages.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

Biometry_message::Biometry_message(Biometry_message_type type, int index, int format,
                                   const std::vector<unsigned char>& data)
    : type_(type), index_(index), format_(format), data_(data) {}

Biometry_message::~Biometry_message() = default;

Biometry_message_type Biometry_message::get_message_type() const {
    sim::operation("Biometry_message::get_message_type");
    return type_;
}

int Biometry_message::get_index() const {
    sim::operation("Biometry_message::get_index");
    return index_;
}

int Biometry_message::get_format() const {
    sim::operation("Biometry_message::get_format");
    return format_;
}

// Returns a copy of the payload on each call, so a caller cannot change the stored bytes through
// it.
std::vector<unsigned char> Biometry_message::get_data() const {
    sim::operation("Biometry_message::get_data");
    return data_;
}

// Compares only the four base fields, with the payload compared byte for byte. An image's
// description and a finger's identifier play no part, so two image messages agree whenever their
// type, index, compression and pixels agree.
bool Biometry_message::is_equal(const Biometry_message& other) const {
    sim::operation("Biometry_message::is_equal");
    return type_ == other.type_ && index_ == other.index_ && format_ == other.format_ && data_ == other.data_;
}

// The format handed to the base is the compression value cast to int, so get_format and
// get_compression_algorithm always report the same algorithm.
Image_message::Image_message(int index, const std::vector<unsigned char>& pixels, const Image_description& image,
                             Biometry_message_type type)
    : Biometry_message(type, index, static_cast<int>(image.compression), pixels), image_(image) {}

Image_message::~Image_message() = default;

// Any algorithm other than IMAGE_COMPRESSION_NONE counts as compressed.
bool Image_message::is_compressed() const {
    return image_.compression != IMAGE_COMPRESSION_NONE;
}
// Width times height in int arithmetic: a 640 by 480 image gives 307200.
int Image_message::get_pixel_count() const {
    return image_.width * image_.height;
}
// Bytes per row from width and bit depth: 100 pixels at 24 bits give 2400 bits, which is 300
// bytes.
int Image_message::get_row_size() const {
    return image_.width * image_.bit_depth / 8;
}
// Any color space other than COLOR_SPACE_GRAY counts as color.
bool Image_message::is_color() const {
    return image_.color_space != COLOR_SPACE_GRAY;
}

int Image_message::get_width() const {
    sim::operation("Image_message::get_width");
    return image_.width;
}

int Image_message::get_height() const {
    sim::operation("Image_message::get_height");
    return image_.height;
}

int Image_message::get_horizontal_resolution() const {
    sim::operation("Image_message::get_horizontal_resolution");
    return image_.horizontal_resolution;
}

int Image_message::get_vertical_resolution() const {
    sim::operation("Image_message::get_vertical_resolution");
    return image_.vertical_resolution;
}

Image_compression_algorithm Image_message::get_compression_algorithm() const {
    sim::operation("Image_message::get_compression_algorithm");
    return image_.compression;
}

int Image_message::get_bit_depth() const {
    sim::operation("Image_message::get_bit_depth");
    return image_.bit_depth;
}

int Image_message::get_consolidation_status() const {
    sim::operation("Image_message::get_consolidation_status");
    return image_.consolidation_status;
}

bool Image_message::is_reference_image() const {
    sim::operation("Image_message::is_reference_image");
    return image_.reference_image;
}

Bio_data_identifier Image_message::get_biometry_id() const {
    sim::operation("Image_message::get_biometry_id");
    return image_.biometry_id;
}

Color_space Image_message::get_color_space() const {
    sim::operation("Image_message::get_color_space");
    return image_.color_space;
}

Bio_image_category Image_message::get_image_category() const {
    sim::operation("Image_message::get_image_category");
    return image_.image_category;
}

// The message type is fixed to BIOMETRY_MESSAGE_FINGER_IMAGE here, whatever the description holds,
// and the finger identifier is kept apart from the description.
Finger_image_message::Finger_image_message(int index, const std::vector<unsigned char>& pixels,
                                           const Image_description& image, Bio_data_identifier finger)
    : Image_message(index, pixels, image, BIOMETRY_MESSAGE_FINGER_IMAGE), finger_(finger) {}

Finger_image_message::~Finger_image_message() = default;

// Answers true for every finger image, whatever the description's reference flag holds;
// Image_message's own version reads that flag.
bool Finger_image_message::is_reference_image() const {
    sim::operation("Finger_image_message::is_reference_image");
    return true;
}

Bio_data_identifier Finger_image_message::get_finger_id() const {
    sim::operation("Finger_image_message::get_finger_id");
    return finger_;
}

}  // namespace velkor::ruvo
