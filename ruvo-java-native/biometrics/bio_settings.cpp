// BioManager settings: each get asks the core and each set hands the value on at once; enumerations
// cross as their values, unsigned figures as Java longs, the duress flag as a boolean.
#include "biometrics/core_names.h"
#include "runtime/accessors.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using Manager = core::Bio_manager;

// Enumeration settings cross as Java ints through get_value and set_value. The core type of each
// comes from the member pointer, so no enumeration is named in this file.
RUVO_NATIVE(jint, BioManager_1getBiometricCoder)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Manager::get_biometric_coder);
}
RUVO_NATIVE(void, BioManager_1setBiometricCoder)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    // The value is handed straight to the core; nothing in this file checks or caches it, so the
    // core decides what an out-of-range value does.
    set_value(env, self, &Manager::set_biometric_coder, value);
}
RUVO_NATIVE(jint, BioManager_1getFFDSecurityLevel)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Manager::get_FFD_security_level);
}
// This setter and the KSR one carry underscores in their Java names, escaped as _1 in the exported
// symbol, while their getters use camel case. Renaming either side breaks the binding between the
// Java declaration and this function.
RUVO_NATIVE(void, BioManager_1set_1FFD_1security_1level)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Manager::set_FFD_security_level, value);
}
RUVO_NATIVE(jint, BioManager_1getKSRSecurityLevel)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Manager::get_KSR_security_level);
}
RUVO_NATIVE(void, BioManager_1set_1KSR_1security_1level)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Manager::set_KSR_security_level, value);
}
RUVO_NATIVE(jint, BioManager_1getSecurityLevelCompatibility)(JNIEnv* env, jclass, jlong self, jobject) {
    // The Java name is shorter than the core member: this pair reads and writes the advanced
    // security levels compatibility setting.
    return get_value(env, self, &Manager::get_advanced_security_levels_compatibility);
}
RUVO_NATIVE(void, BioManager_1setSecurityLevelCompatibility)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Manager::set_advanced_security_levels_compatibility, value);
}
RUVO_NATIVE(jlong, BioManager_1getBioPresenceDetectionMode)(JNIEnv* env, jclass, jlong self, jobject) {
    // The presence detection mode is an unsigned figure, not an enumeration, so it crosses as a
    // Java long through get_uint and set_uint.
    return get_uint(env, self, &Manager::get_bio_presence_detection_mode);
}
RUVO_NATIVE(void, BioManager_1setBioPresenceDetectionMode)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Manager::set_bio_presence_detection_mode, value);
}
RUVO_NATIVE(jint, BioManager_1getFingerprintLatentDetection)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Manager::get_fingerprint_latent_detection);
}
RUVO_NATIVE(void, BioManager_1setFingerprintLatentDetection)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Manager::set_fingerprint_latent_detection, value);
}
RUVO_NATIVE(jlong, BioManager_1getAcquisitionQualityThreshold)(JNIEnv* env, jclass, jlong self, jobject) {
    // The quality threshold is unsigned and travels as a Java long.
    return get_uint(env, self, &Manager::get_acquisition_quality_threshold);
}
RUVO_NATIVE(void, BioManager_1setAcquisitionQualityThreshold)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Manager::set_acquisition_quality_threshold, value);
}
RUVO_NATIVE(jint, BioManager_1getAcquisitionSecurityThreshold)(JNIEnv* env, jclass, jlong self, jobject) {
    // Unlike the quality threshold, the security threshold goes through get_value and crosses as a
    // Java int.
    return get_value(env, self, &Manager::get_acquisition_security_threshold);
}
RUVO_NATIVE(void, BioManager_1setAcquisitionSecurityThreshold)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Manager::set_acquisition_security_threshold, value);
}
RUVO_NATIVE(jint, BioManager_1getExportFingerprintQuality)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Manager::get_export_fingerprint_quality);
}
RUVO_NATIVE(void, BioManager_1setExportFingerprintQuality)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Manager::set_export_fingerprint_quality, value);
}
RUVO_NATIVE(jboolean, BioManager_1getAcquireDuressFinger)(JNIEnv* env, jclass, jlong self, jobject) {
    // The duress flag is a jboolean both ways, through get_flag and set_flag.
    return get_flag(env, self, &Manager::get_acquire_duress_finger);
}
RUVO_NATIVE(void, BioManager_1setAcquireDuressFinger)(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Manager::set_acquire_duress_finger, value);
}
RUVO_NATIVE(jint, BioManager_1getMatchingOrder)(JNIEnv* env, jclass, jlong self, jobject) {
    // Matching order and image category below follow the same int pattern as the other
    // enumerations.
    return get_value(env, self, &Manager::get_matching_order);
}
RUVO_NATIVE(void, BioManager_1setMatchingOrder)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Manager::set_matching_order, value);
}
RUVO_NATIVE(jint, BioManager_1getImageCategory)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Manager::get_image_category);
}
RUVO_NATIVE(void, BioManager_1setImageCategory)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Manager::set_image_category, value);
}
