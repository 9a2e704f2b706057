// The settings and options of a terminal's biometric service: how captures are made and matched.
#pragma once

namespace velkor::ruvo {

// How many captures an acquisition makes of each finger.
enum Enrollment_type : int {
    // ONE_ACQUISITION is 0, so a value left at zero means one capture per finger;
    // THREE_ACQUISITIONS is 1, not 3, so the enumerator is not a count.
    ENROLLMENT_TYPE_ONE_ACQUISITION = 0,
    ENROLLMENT_TYPE_THREE_ACQUISITIONS = 1,
};

enum Return_matching_score : int {
    MATCHING_SCORE_DISABLED = 0,
    MATCHING_SCORE_ENABLED = 1,
};

enum Biometric_coder : int {
    BIOMETRIC_CODER_STANDARD = 0,
    BIOMETRIC_CODER_JUVENILE = 1,
    BIOMETRIC_CODER_THIN_FINGER = 2,
};

// FFD and KSR levels share the numbers NONE 0 to HIGH 3 but are distinct enum types: passing one
// where the other is expected needs an explicit cast.
enum FFD_security_level : int {
    FFD_SECURITY_LEVEL_NONE = 0,
    FFD_SECURITY_LEVEL_LOW = 1,
    FFD_SECURITY_LEVEL_MEDIUM = 2,
    FFD_SECURITY_LEVEL_HIGH = 3,
};

enum KSR_security_level : int {
    KSR_SECURITY_LEVEL_NONE = 0,
    KSR_SECURITY_LEVEL_LOW = 1,
    KSR_SECURITY_LEVEL_MEDIUM = 2,
    KSR_SECURITY_LEVEL_HIGH = 3,
};

enum Fingerprint_latent_detection : int {
    FINGERPRINT_LATENT_DETECTION_OFF = 0,
    FINGERPRINT_LATENT_DETECTION_ON = 1,
};

// No NONE value here: LOW is 0, so a zeroed threshold is LOW.
enum Acquisition_security_threshold : int {
    ACQUISITION_SECURITY_THRESHOLD_LOW = 0,
    ACQUISITION_SECURITY_THRESHOLD_MEDIUM = 1,
    ACQUISITION_SECURITY_THRESHOLD_HIGH = 2,
};

enum Export_fingerprint_quality : int {
    EXPORT_FINGERPRINT_QUALITY_OFF = 0,
    EXPORT_FINGERPRINT_QUALITY_ON = 1,
};

enum Bio_matching_order : int {
    BIO_MATCHING_ORDER_DATABASE = 0,
    BIO_MATCHING_ORDER_LAST_MATCHED_FIRST = 1,
};

// NONE is 0, yet Image_description in biometry_messages.h starts image_category at RAW.
enum Bio_image_category : int {
    BIO_IMAGE_CATEGORY_NONE = 0,
    BIO_IMAGE_CATEGORY_RAW = 1,
    BIO_IMAGE_CATEGORY_PROCESSED = 2,
};

}  // namespace velkor::ruvo
