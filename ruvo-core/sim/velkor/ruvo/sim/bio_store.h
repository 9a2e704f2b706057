// The biometric side of a device: its finger source and its biometric settings, kept on the device
// as an area, and how captures meet the users databases. With the device's mutex held.
#pragma once

#include <optional>
#include <vector>

#include "velkor/ruvo/bio_settings.h"
#include "velkor/ruvo/record.h"
#include "velkor/ruvo/sim/device.h"

namespace velkor::ruvo::sim {

// A finger on the sensor: the template it gives and the image the sensor takes of it.
struct Simulated_finger {
    std::vector<unsigned char> template_bytes;
    Bio_data_identifier finger = BIO_DATA_ID_RIGHT_INDEX;
    int width = 32;
    int height = 40;
    int resolution = 500;
    int quality = 80;
};

struct Bio_settings {
    Biometric_coder coder = BIOMETRIC_CODER_STANDARD;
    FFD_security_level ffd = FFD_SECURITY_LEVEL_MEDIUM;
    KSR_security_level ksr = KSR_SECURITY_LEVEL_MEDIUM;
    Advanced_security_levels_compatibility compatibility = ADVANCED_SECURITY_LEVELS_NOT_COMPATIBLE;
    unsigned int presence_detection_mode = 0;
    Fingerprint_latent_detection latent_detection = FINGERPRINT_LATENT_DETECTION_OFF;
    unsigned int quality_threshold = 20;
    Acquisition_security_threshold security_threshold = ACQUISITION_SECURITY_THRESHOLD_MEDIUM;
    Export_fingerprint_quality export_quality = EXPORT_FINGERPRINT_QUALITY_OFF;
    bool acquire_duress_finger = false;
    Bio_matching_order matching_order = BIO_MATCHING_ORDER_DATABASE;
    Bio_image_category image_category = BIO_IMAGE_CATEGORY_RAW;
    std::vector<Bio_data_format> additional_formats;
};

struct Bio_state {
    std::optional<Simulated_finger> finger;  // none: nothing on the sensor
    Bio_settings settings;
};

// A user of `database` holding a template equal, byte for byte, to `template_bytes`, and its index
// in the database. The one place that reads the users of a database for matching.
struct Matched_user {
    Record record;
    unsigned int index = 0;
};
std::optional<Matched_user> user_with_template(Device& device, unsigned int database,
                                               const std::vector<unsigned char>& template_bytes);

// Stores the user in `database` (replacing a user of the same id) and returns its index. A
// database that does not exist: Database_exception.
unsigned int store_user(Device& device, unsigned int database, const Record& record);

// The pixels the sensor gives for the finger: width x height deterministic bytes.
std::vector<unsigned char> finger_image(const Simulated_finger& finger);

}  // namespace velkor::ruvo::sim
