// FingerEventHandler, QualityEventHandler, ImageEventHandler, EnrollmentEventHandler and
// BiometryEventHandler: construction of their directors, connection to the Java handler,
// ownership, and the handler called virtually or as the core's own. The one-value handlers'
// virtual calls and every delete are shared with the other handler classes.
#include "biometrics/core_names.h"
#include "runtime/handler_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
// Calls `call(handler, image)` with a copy of the Java bytes (unchanged bits); null is refused.
template <class Call>
void image_event(JNIEnv* env, jlong handle, jbyteArray image, Call call) {
    // The bytes are copied before handler_event looks up the handler, so a null image stops the
    // event before any handler runs; the copy lives until call returns.
    guarded<void>(env, [&] {
        const std::vector<unsigned char> bytes = bytes_arg(env, image);
        handler_event<core::Image_event_handler>(env, handle,
                                                 [&](core::Image_event_handler& handler) { call(handler, bytes); });
    });
}

}  // namespace

// Each handler class gets its director exports from one macro; the natives after it are its calls
// into the handler.
RUVO_DIRECTOR_EXPORTS(FingerEventHandler, SwigDirector_FingerEventHandler)

RUVO_NATIVE(void, FingerEventHandler_1OnFingerEventSwigExplicitFingerEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jint status) {
    handler_event<core::Finger_event_handler>(env, handle, [&](core::Finger_event_handler& handler) {
        // The qualified name calls Finger_event_handler's own on_finger_event with no virtual
        // dispatch, so any override is skipped, even when the object is the Java-backed director.
        handler.Finger_event_handler::on_finger_event(enum_arg<core::Finger_event_status>(status));
    });
}

RUVO_DIRECTOR_EXPORTS(QualityEventHandler, SwigDirector_QualityEventHandler)

RUVO_NATIVE(void, QualityEventHandler_1OnQualityEventSwigExplicitQualityEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jint quality) {
    handler_event<core::Quality_event_handler>(env, handle, [&](core::Quality_event_handler& handler) {
        // quality passes through as the plain jint, with no enum or unsigned conversion.
        handler.Quality_event_handler::on_quality_event(quality);
    });
}

RUVO_DIRECTOR_EXPORTS(ImageEventHandler, SwigDirector_ImageEventHandler)

RUVO_NATIVE(void, ImageEventHandler_1OnImageEvent)
(JNIEnv* env, jclass, jlong handle, jobject, jbyteArray image, jint width, jint height, jint resolution,
 jint bits_per_pixel, jint compression, jint quality) {
    image_event(env, handle, image, [&](core::Image_event_handler& handler, const std::vector<unsigned char>& bytes) {
        // This call is unqualified, so it dispatches virtually and reaches a director's override
        // when the handler is one.
        handler.on_image_event(bytes, width, height, resolution, bits_per_pixel,
                               enum_arg<core::Image_compression_algorithm>(compression), quality);
    });
}

RUVO_NATIVE(void, ImageEventHandler_1OnImageEventSwigExplicitImageEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jbyteArray image, jint width, jint height, jint resolution,
 jint bits_per_pixel, jint compression, jint quality) {
    image_event(env, handle, image, [&](core::Image_event_handler& handler, const std::vector<unsigned char>& bytes) {
        // The arguments match OnImageEvent, but the qualified call runs the base class's own
        // on_image_event.
        handler.Image_event_handler::on_image_event(bytes, width, height, resolution, bits_per_pixel,
                                                    enum_arg<core::Image_compression_algorithm>(compression), quality);
    });
}

RUVO_DIRECTOR_EXPORTS(EnrollmentEventHandler, SwigDirector_EnrollmentEventHandler)

RUVO_NATIVE(void, EnrollmentEventHandler_1OnEnrollmentEvent)
(JNIEnv* env, jclass, jlong handle, jobject, jint step, jint total_steps) {
    // step and total_steps pass through as plain jints.
    handler_event<core::Enrollment_event_handler>(
        env, handle, [&](core::Enrollment_event_handler& handler) { handler.on_enrollment_event(step, total_steps); });
}

RUVO_NATIVE(void, EnrollmentEventHandler_1OnEnrollmentEventSwigExplicitEnrollmentEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jint step, jint total_steps) {
    handler_event<core::Enrollment_event_handler>(env, handle, [&](core::Enrollment_event_handler& handler) {
        handler.Enrollment_event_handler::on_enrollment_event(step, total_steps);
    });
}

RUVO_DIRECTOR_EXPORTS(BiometryEventHandler, SwigDirector_BiometryEventHandler)

RUVO_NATIVE(void, BiometryEventHandler_1OnBiometryEvent)
(JNIEnv* env, jclass, jlong handle, jobject, jlong message, jobject) {
    // message_event resolves the message handle and gives the handler a const reference to it. The
    // lambda captures nothing, since every value it needs comes in as a parameter.
    message_event<core::Biometry_event_handler, core::Biometry_message>(
        env, handle, message, [](core::Biometry_event_handler& handler, const core::Biometry_message& lent) {
            handler.on_biometry_event(lent);
        });
}

RUVO_NATIVE(void, BiometryEventHandler_1OnBiometryEventSwigExplicitBiometryEventHandler)
(JNIEnv* env, jclass, jlong handle, jobject, jlong message, jobject) {
    message_event<core::Biometry_event_handler, core::Biometry_message>(
        env, handle, message, [](core::Biometry_event_handler& handler, const core::Biometry_message& lent) {
            // The qualified call runs Biometry_event_handler's own body rather than any override.
            handler.Biometry_event_handler::on_biometry_event(lent);
        });
}
