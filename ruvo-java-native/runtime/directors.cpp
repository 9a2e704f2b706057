/*
 * Binds each of the ten director classes to its Java handler and forwards core events to the Java
 * peer. A traits object names the Java base class, handler method and descriptor that
 * connect_java_peer compares to detect an override, and the slot of upcall_method_ids whose static
 * method upcall calls. Each event method hands upcall two callables: the core's own
 * implementation, run when the Java class does not override the handler, and a converter that
 * calls the static method on jni_class_ref with the peer and the event's arguments as JNI values.
 * Java objects built for a call are freed when the converter returns.
 */
#include "directors.h"

#include "handles.h"
#include "java_strings.h"

namespace ruvo_jni {

// The entries 0 to 9 give each traits object its own slot of the ten in upcall_method_ids; a new
// or reordered traits object must keep its entry unique and below 10.
const Director_traits usb_traits{"velkor/ruvo/api/UsbEventHandler", "OnUsbEvent", "(Lvelkor/ruvo/api/UsbDeviceEvent;)V",
                                 0, "null upcall object in velkor::ruvo::Usb_event_handler::on_usb_event "};
const Director_traits system_traits{"velkor/ruvo/api/SystemEventHandler", "OnSystemEvent",
                                    "(Lvelkor/ruvo/api/UsbSystemEvent;)V", 1,
                                    "null upcall object in velkor::ruvo::System_event_handler::on_system_event "};
const Director_traits tls_keylog_traits{
    "velkor/ruvo/api/TlsKeylogEventHandler", "OnTlsKeylogEvent", "(Ljava/lang/String;)V", 2,
    "null upcall object in velkor::ruvo::Tls_keylog_event_handler::on_tls_keylog_event "};
const Director_traits finger_traits{"velkor/ruvo/api/FingerEventHandler", "OnFingerEvent",
                                    "(Lvelkor/ruvo/api/FingerEventStatus;)V", 3,
                                    "null upcall object in velkor::ruvo::Finger_event_handler::on_finger_event "};
const Director_traits image_traits{"velkor/ruvo/api/ImageEventHandler", "OnImageEvent",
                                   "([BIIIILvelkor/ruvo/api/ImageCompressionAlgorithm;I)V", 4,
                                   "null upcall object in velkor::ruvo::Image_event_handler::on_image_event "};
const Director_traits enrollment_traits{
    "velkor/ruvo/api/EnrollmentEventHandler", "OnEnrollmentEvent", "(II)V", 5,
    "null upcall object in velkor::ruvo::Enrollment_event_handler::on_enrollment_event "};
const Director_traits quality_traits{"velkor/ruvo/api/QualityEventHandler", "OnQualityEvent", "(I)V", 6,
                                     "null upcall object in velkor::ruvo::Quality_event_handler::on_quality_event "};
const Director_traits biometry_traits{"velkor/ruvo/api/BiometryEventHandler", "OnBiometryEvent",
                                      "(Lvelkor/ruvo/api/BiometryMessage;)V", 7,
                                      "null upcall object in velkor::ruvo::Biometry_event_handler::on_biometry_event "};
const Director_traits commit_traits{"velkor/ruvo/api/CommitEventHandler", "OnCommitEvent",
                                    "(Lvelkor/ruvo/api/CommitMessage;)V", 8,
                                    "null upcall object in velkor::ruvo::Commit_event_handler::on_commit_event "};
const Director_traits progress_traits{"velkor/ruvo/api/ProgressEventHandler", "OnProgressEvent",
                                      "(Lvelkor/ruvo/api/ProgressMessage;)V", 9,
                                      "null upcall object in velkor::ruvo::Progress_event_handler::on_progress_event "};

namespace {
// The static call with jint-like arguments after the peer.
template <class... Args>
auto static_call(Args... args) {
    // Captured by copy because the arguments are parameters of static_call and end when it
    // returns, before upcall runs the closure; static_call(jint{2}, jint{5}) yields a call with
    // the arguments (peer, 2, 5).
    return [=](JNIEnv* env, jobject peer, jmethodID method) {
        env->CallStaticVoidMethod(jni_class_ref, method, peer, args...);
    };
}

// A borrowed message travels as its address; it is valid only during the call.
template <class M>
jlong borrowed(const M& message) {
    // The const_cast only satisfies raw_handle's non-const parameter; this code never writes
    // through the pointer.
    return raw_handle(const_cast<M*>(&message));
}
}  // namespace

}  // namespace ruvo_jni

using namespace ruvo_jni;
namespace core = velkor::ruvo;

void SwigDirector_UsbEventHandler::on_usb_event(core::Usb_device_event event) {
    // The qualified call runs the core's own implementation without virtual dispatch, where an
    // unqualified call would re-enter this override; the event enumerator travels as its integer
    // value.
    upcall([&] { Usb_event_handler::on_usb_event(event); }, static_call(static_cast<jint>(event)));
}

void SwigDirector_SystemEventHandler::on_system_event(core::Usb_system_event event) {
    upcall([&] { System_event_handler::on_system_event(event); }, static_call(static_cast<jint>(event)));
}

void SwigDirector_TlsKeylogEventHandler::on_tls_keylog_event(const std::string& line) {
    upcall([&] { Tls_keylog_event_handler::on_tls_keylog_event(line); },
           [&](JNIEnv* env, jobject peer, jmethodID method) {
               // The string is built only when upcall reaches the Java call, so a handler that is
               // not overridden or a missing peer costs no conversion; the releaser deletes the
               // local reference when the converter returns.
               Local_ref_releaser text(env, new_java_string(env, line));
               if (text.ref == nullptr) return;  // out of memory: reported as the event's exception
               env->CallStaticVoidMethod(jni_class_ref, method, peer, text.ref);
           });
}

void SwigDirector_FingerEventHandler::on_finger_event(core::Finger_event_status status) {
    upcall([&] { Finger_event_handler::on_finger_event(status); }, static_call(static_cast<jint>(status)));
}

void SwigDirector_ImageEventHandler::on_image_event(const std::vector<unsigned char>& image, int width, int height,
                                                    int resolution, int bits_per_pixel,
                                                    core::Image_compression_algorithm compression, int quality) {
    upcall(
        [&] {
            Image_event_handler::on_image_event(image, width, height, resolution, bits_per_pixel, compression, quality);
        },
        [&](JNIEnv* env, jobject peer, jmethodID method) {
            // An image larger than a Java array, or one the VM has no room for, fails the event:
            // the handler never sees a cut image.
            Local_ref_releaser bytes(env, new_java_byte_array(env, image.data(), image.size()));
            if (bytes.ref == nullptr) return;
            // Brace initialisation makes each int-to-jint conversion fail to compile if it would
            // narrow; the compression value goes through static_cast as its integer value.
            env->CallStaticVoidMethod(jni_class_ref, method, peer, bytes.ref, jint{width}, jint{height},
                                      jint{resolution}, jint{bits_per_pixel}, static_cast<jint>(compression),
                                      jint{quality});
        });
}

void SwigDirector_EnrollmentEventHandler::on_enrollment_event(int step, int total_steps) {
    // Step and total arrive as two ints after the peer: step 3 of 5 reaches Java as (peer, 3, 5).
    upcall([&] { Enrollment_event_handler::on_enrollment_event(step, total_steps); },
           static_call(jint{step}, jint{total_steps}));
}

void SwigDirector_QualityEventHandler::on_quality_event(int quality) {
    upcall([&] { Quality_event_handler::on_quality_event(quality); }, static_call(jint{quality}));
}

void SwigDirector_BiometryEventHandler::on_biometry_event(const core::Biometry_message& message) {
    // The message goes as its address rather than being converted, so no Java object is built and
    // the Java side reaches the very object the caller passed.
    upcall([&] { Biometry_event_handler::on_biometry_event(message); }, static_call(borrowed(message)));
}

void SwigDirector_CommitEventHandler::on_commit_event(const core::Commit_message& message) {
    upcall([&] { Commit_event_handler::on_commit_event(message); }, static_call(borrowed(message)));
}

void SwigDirector_ProgressEventHandler::on_progress_event(const core::Progress_message& message) {
    upcall([&] { Progress_event_handler::on_progress_event(message); }, static_call(borrowed(message)));
}
