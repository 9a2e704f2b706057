// BiometryMessage, ImageMessage and FingerImageMessage: read-only views of the messages a biometry
// handler receives, valid while the handler runs. One handle serves all three classes: each base
// part has the address of the whole message.
#include "biometrics/core_names.h"
#include "runtime/accessors.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using Message = core::Biometry_message;
using Image = core::Image_message;

// A handle kept after the handler returns points at a message that may no longer exist, so these
// getters are for use inside the handler only.
RUVO_NATIVE(jint, BiometryMessage_1getMessageType)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Message::get_message_type);
}
RUVO_NATIVE(jint, BiometryMessage_1getIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Message::get_index);
}
RUVO_NATIVE(jint, BiometryMessage_1getFormat)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Message::get_format);
}
RUVO_NATIVE(jbyteArray, BiometryMessage_1getData)(JNIEnv* env, jclass, jlong self, jobject) {
    // bytes_result turns the data vector into a new Java byte[], which stays usable after the
    // handler returns, unlike the message itself.
    return get_field<jbyteArray>(env, self, &Message::get_data,
                                 [env](const std::vector<unsigned char>& data) { return bytes_result(env, data); });
}
RUVO_NATIVE(jboolean, BiometryMessage_1isEqual)(JNIEnv* env, jclass, jlong self, jobject, jlong other, jobject) {
    return guarded<jboolean>(env, [&] {
        // The compared message is resolved read-only before the receiver, and is_equal's bool
        // crosses as a jboolean through bool_result.
        const auto& compared = const_ref_arg<Message>(env, other);
        auto& message = receiver<Message>(env, self);
        return bool_result(translated(env, [&] { return message.is_equal(compared); }));
    });
}

// The image getters dispatch through the message's own class.
RUVO_NATIVE(jint, ImageMessage_1getWidth)(JNIEnv* env, jclass, jlong self, jobject) {
    // Width, height and the resolutions cross as Java ints through get_value, the same way the
    // enumerations do.
    return get_value(env, self, &Image::get_width);
}
RUVO_NATIVE(jint, ImageMessage_1getHeight)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Image::get_height);
}
RUVO_NATIVE(jint, ImageMessage_1getHorizontalResolution)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Image::get_horizontal_resolution);
}
RUVO_NATIVE(jint, ImageMessage_1getVerticalResolution)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Image::get_vertical_resolution);
}
RUVO_NATIVE(jint, ImageMessage_1getCompressionAlgorithm)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Image::get_compression_algorithm);
}
RUVO_NATIVE(jint, ImageMessage_1getBitDepth)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Image::get_bit_depth);
}
RUVO_NATIVE(jint, ImageMessage_1getConsolidationStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Image::get_consolidation_status);
}
RUVO_NATIVE(jboolean, ImageMessage_1isReferenceImage)(JNIEnv* env, jclass, jlong self, jobject) {
    // Whether this is the reference image comes back as a jboolean through get_flag.
    return get_flag(env, self, &Image::is_reference_image);
}
RUVO_NATIVE(jint, ImageMessage_1getBiometryId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Image::get_biometry_id);
}
RUVO_NATIVE(jint, ImageMessage_1getColorSpace)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Image::get_color_space);
}
RUVO_NATIVE(jint, ImageMessage_1getImageCategory)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Image::get_image_category);
}
RUVO_NATIVE(jint, FingerImageMessage_1getFingerId)(JNIEnv* env, jclass, jlong self, jobject) {
    // The only getter of a finger image message. Its image and base getters are reached through
    // the upcasts at the end.
    return get_value(env, self, &core::Finger_image_message::get_finger_id);
}

// Each Java class gets its own delete for its own core type. The upcasts that follow map a
// FingerImageMessage handle to an Image_message one and an ImageMessage handle to a
// Biometry_message one, which lets the base getters reach a derived message.
RUVO_DELETE_OBJECT(BiometryMessage, Biometry_message)
RUVO_DELETE_OBJECT(ImageMessage, Image_message)
RUVO_DELETE_OBJECT(FingerImageMessage, Finger_image_message)
RUVO_UPCAST(ImageMessage, Image_message, Biometry_message)
RUVO_UPCAST(FingerImageMessage, Finger_image_message, Image_message)
