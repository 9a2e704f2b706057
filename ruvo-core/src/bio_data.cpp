/*
 * Holds one biometric sample: its bytes, type and format, and optionally an identifier, a quality
 * and an advanced-security-levels compatibility, plus a duress mark and a status that are set on
 * their own. The constructors and set_bio_data overloads take progressively longer argument lists.
 * Each fills only the fields it is given, and each passes a colon-joined description of its
 * arguments to sim::record_argument. The getters return copies of the stored fields.
 */
#include "velkor/ruvo/bio_data.h"

#include <string>

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

namespace {
// What a constructor or set_bio_data received: "<size>:<type>:<format>[:<identifier>[:<quality>[:<compatibility>]]]".
std::string describe(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format) {
    // Only the byte count is recorded, never the bytes themselves, and enums go in as integers.
    // For example, 3 bytes with a type of value 1 and a format of value 2 give "3:1:2".
    return std::to_string(data.size()) + ":" + std::to_string(type) + ":" + std::to_string(format);
}
// Each longer overload builds on the shorter one and appends one field. Adding an identifier of
// value 5 to the example above gives "3:1:2:5".
std::string describe(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                     Bio_data_identifier identifier) {
    return describe(data, type, format) + ":" + std::to_string(identifier);
}
std::string describe(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                     Bio_data_identifier identifier, unsigned int quality) {
    return describe(data, type, format, identifier) + ":" + std::to_string(quality);
}
}  // namespace

// Records no argument. Every field keeps the default it is given in the class declaration.
Bio_data::Bio_data() {
    sim::operation("Bio_data::Bio_data");
}

Bio_data::Bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format)
    : data_(data), type_(type), format_(format) {
    sim::operation("Bio_data::Bio_data");
    sim::record_argument("Bio_data::Bio_data", describe(data, type, format));
}

// Fields beyond the identifier, namely quality and compatibility, keep their declared defaults.
Bio_data::Bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                   Bio_data_identifier identifier)
    : data_(data), type_(type), format_(format), identifier_(identifier) {
    sim::operation("Bio_data::Bio_data");
    sim::record_argument("Bio_data::Bio_data", describe(data, type, format, identifier));
}

Bio_data::Bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                   Bio_data_identifier identifier, unsigned int quality)
    : data_(data), type_(type), format_(format), identifier_(identifier), quality_(quality) {
    sim::operation("Bio_data::Bio_data");
    sim::record_argument("Bio_data::Bio_data", describe(data, type, format, identifier, quality));
}

// No describe overload takes the compatibility, so it is appended here. For example, "3:1:2:5:40"
// becomes "3:1:2:5:40:1".
Bio_data::Bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                   Bio_data_identifier identifier, unsigned int quality,
                   Advanced_security_levels_compatibility compatibility)
    : data_(data),
      type_(type),
      format_(format),
      identifier_(identifier),
      quality_(quality),
      compatibility_(compatibility) {
    sim::operation("Bio_data::Bio_data");
    sim::record_argument("Bio_data::Bio_data",
                         describe(data, type, format, identifier, quality) + ":" + std::to_string(compatibility));
}

Bio_data::~Bio_data() = default;

// Fields not named in an overload keep their current values. A three-argument call after a
// six-argument one leaves the earlier identifier, quality and compatibility in place. No overload
// touches the duress mark or the status.
void Bio_data::set_bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format) {
    sim::operation("Bio_data::set_bio_data");
    sim::record_argument("Bio_data::set_bio_data", describe(data, type, format));
    data_ = data;
    type_ = type;
    format_ = format;
}

void Bio_data::set_bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                            Bio_data_identifier identifier) {
    sim::operation("Bio_data::set_bio_data");
    sim::record_argument("Bio_data::set_bio_data", describe(data, type, format, identifier));
    data_ = data;
    type_ = type;
    format_ = format;
    identifier_ = identifier;
}

void Bio_data::set_bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                            Bio_data_identifier identifier, unsigned int quality) {
    sim::operation("Bio_data::set_bio_data");
    sim::record_argument("Bio_data::set_bio_data", describe(data, type, format, identifier, quality));
    data_ = data;
    type_ = type;
    format_ = format;
    identifier_ = identifier;
    quality_ = quality;
}

void Bio_data::set_bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                            Bio_data_identifier identifier, unsigned int quality,
                            Advanced_security_levels_compatibility compatibility) {
    sim::operation("Bio_data::set_bio_data");
    sim::record_argument("Bio_data::set_bio_data",
                         describe(data, type, format, identifier, quality) + ":" + std::to_string(compatibility));
    data_ = data;
    type_ = type;
    format_ = format;
    identifier_ = identifier;
    quality_ = quality;
    compatibility_ = compatibility;
}

// Returns a copy of the bytes, so changing the result does not change the sample.
std::vector<unsigned char> Bio_data::get_data() const {
    sim::operation("Bio_data::get_data");
    return data_;
}

Bio_data_type Bio_data::get_type() const {
    sim::operation("Bio_data::get_type");
    return type_;
}

Bio_data_format Bio_data::get_format() const {
    sim::operation("Bio_data::get_format");
    return format_;
}

Bio_data_identifier Bio_data::get_identifier() const {
    sim::operation("Bio_data::get_identifier");
    return identifier_;
}

unsigned int Bio_data::get_quality() const {
    sim::operation("Bio_data::get_quality");
    return quality_;
}

Advanced_security_levels_compatibility Bio_data::get_security_levels_compatibility() const {
    sim::operation("Bio_data::get_security_levels_compatibility");
    return compatibility_;
}

// Duress and status are changed only through their own setters, never by the constructors or
// set_bio_data.
Bio_data_duress Bio_data::get_duress() const {
    sim::operation("Bio_data::get_duress");
    return duress_;
}

void Bio_data::set_duress(Bio_data_duress duress) {
    sim::operation("Bio_data::set_duress");
    duress_ = duress;
}

Bio_data_status Bio_data::get_status() const {
    sim::operation("Bio_data::get_status");
    return status_;
}

void Bio_data::set_status(Bio_data_status status) {
    sim::operation("Bio_data::set_status");
    status_ = status;
}

}  // namespace velkor::ruvo
