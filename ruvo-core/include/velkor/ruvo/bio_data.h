// One biometric template: its bytes with their type, format, finger, quality, security-levels
// compatibility, duress mark and status.
#pragma once

#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Bio_data_type : int {
    BIO_DATA_TYPE_FINGERPRINT = 0,
    BIO_DATA_TYPE_FINGER_VEIN = 1,
    BIO_DATA_TYPE_FACE = 2,
};

enum Bio_data_format : int {
    BIO_DATA_FORMAT_NONE = 0,
    COMPACT_V1 = 1,
    COMPACT_V2 = 2,
    ISO_19794_2 = 3,
    ANSI_378 = 4,
    // The terminal's own template format: what a capture gives when nothing else is asked for.
    NATIVE_TEMPLATE = 129,
};

// The finger a template or an image belongs to.
enum Bio_data_identifier : int {
    BIO_DATA_ID_UNKNOWN = 0,
    BIO_DATA_ID_RIGHT_THUMB = 1,
    BIO_DATA_ID_RIGHT_INDEX = 2,
    BIO_DATA_ID_RIGHT_MIDDLE = 3,
    BIO_DATA_ID_RIGHT_RING = 4,
    BIO_DATA_ID_RIGHT_LITTLE = 5,
    BIO_DATA_ID_LEFT_THUMB = 6,
    BIO_DATA_ID_LEFT_INDEX = 7,
    BIO_DATA_ID_LEFT_MIDDLE = 8,
    BIO_DATA_ID_LEFT_RING = 9,
    BIO_DATA_ID_LEFT_LITTLE = 10,
};

// Whether a template also serves the terminal's advanced security levels.
enum Advanced_security_levels_compatibility : int {
    ADVANCED_SECURITY_LEVELS_NOT_COMPATIBLE = 0,
    ADVANCED_SECURITY_LEVELS_COMPATIBLE = 1,
};

enum Bio_data_duress : int {
    BIO_DATA_NOT_DURESS = 0,
    BIO_DATA_DURESS = 1,
};

enum Bio_data_status : int {
    BIO_DATA_STATUS_UNKNOWN = 0,
    BIO_DATA_STATUS_VALID = 1,
    BIO_DATA_STATUS_REJECTED = 2,
};

// A new template has no identifier, quality 0, no compatibility, no duress mark and an unknown
// status. A set_bio_data overload replaces the bytes and the attributes it takes; the others keep
// their values.
class Bio_data {
public:
    Bio_data();
    Bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format);
    Bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
             Bio_data_identifier identifier);
    Bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
             Bio_data_identifier identifier, unsigned int quality);
    Bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
             Bio_data_identifier identifier, unsigned int quality,
             Advanced_security_levels_compatibility compatibility);
    Bio_data(const Bio_data&) = default;
    Bio_data& operator=(const Bio_data&) = default;
    virtual ~Bio_data();

    void set_bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format);
    void set_bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                      Bio_data_identifier identifier);
    void set_bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                      Bio_data_identifier identifier, unsigned int quality);
    void set_bio_data(const std::vector<unsigned char>& data, Bio_data_type type, Bio_data_format format,
                      Bio_data_identifier identifier, unsigned int quality,
                      Advanced_security_levels_compatibility compatibility);

    std::vector<unsigned char> get_data() const;
    Bio_data_type get_type() const;
    Bio_data_format get_format() const;
    Bio_data_identifier get_identifier() const;
    unsigned int get_quality() const;
    Advanced_security_levels_compatibility get_security_levels_compatibility() const;
    Bio_data_duress get_duress() const;
    void set_duress(Bio_data_duress duress);
    Bio_data_status get_status() const;
    void set_status(Bio_data_status status);

private:
    std::vector<unsigned char> data_;
    Bio_data_type type_ = BIO_DATA_TYPE_FINGERPRINT;
    Bio_data_format format_ = BIO_DATA_FORMAT_NONE;
    Bio_data_identifier identifier_ = BIO_DATA_ID_UNKNOWN;
    unsigned int quality_ = 0;
    Advanced_security_levels_compatibility compatibility_ = ADVANCED_SECURITY_LEVELS_NOT_COMPATIBLE;
    Bio_data_duress duress_ = BIO_DATA_NOT_DURESS;
    Bio_data_status status_ = BIO_DATA_STATUS_UNKNOWN;
    Instance_count live_{"Bio_data"};
};

}  // namespace velkor::ruvo
