/*
 * Gives the core's default event callbacks. Each one traces its call through sim::operation, and
 * callbacks that receive plain values also record them as text through sim::record_argument. The
 * biometry, commit and progress callbacks take message objects and record nothing about them. The
 * image callback records only the byte count and dimensions, and the TLS keylog callback only
 * traces its call.
 */
#include "velkor/ruvo/event_handlers.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

// The default implementations ignore the event; they are counted so that a caller can tell that
// the core's own implementation ran.
void Usb_event_handler::on_usb_event(Usb_device_event event) {
    sim::operation("Usb_event_handler::on_usb_event");
    // The event is recorded as its integer value.
    sim::record_argument("Usb_event_handler::on_usb_event", std::to_string(event));
}

void System_event_handler::on_system_event(Usb_system_event event) {
    sim::operation("System_event_handler::on_system_event");
    sim::record_argument("System_event_handler::on_system_event", std::to_string(event));
}

void Tls_keylog_event_handler::on_tls_keylog_event(const std::string&) {
    // The line is key material: it is counted, never recorded.
    sim::operation("Tls_keylog_event_handler::on_tls_keylog_event");
}

void Finger_event_handler::on_finger_event(Finger_event_status status) {
    sim::operation("Finger_event_handler::on_finger_event");
    sim::record_argument("Finger_event_handler::on_finger_event", std::to_string(status));
}

// The unnamed parameters and the compression algorithm are not recorded.
void Image_event_handler::on_image_event(const std::vector<unsigned char>& image, int width, int height, int, int,
                                         Image_compression_algorithm, int) {
    sim::operation("Image_event_handler::on_image_event");
    // Only the size and dimensions are recorded: 1200 bytes at 40 by 30 gives "1200:40x30".
    sim::record_argument("Image_event_handler::on_image_event",
                         std::to_string(image.size()) + ":" + std::to_string(width) + "x" + std::to_string(height));
}

void Enrollment_event_handler::on_enrollment_event(int step, int total_steps) {
    sim::operation("Enrollment_event_handler::on_enrollment_event");
    // Recorded as step over total, so step 2 of 5 gives "2/5".
    sim::record_argument("Enrollment_event_handler::on_enrollment_event",
                         std::to_string(step) + "/" + std::to_string(total_steps));
}

void Quality_event_handler::on_quality_event(int quality) {
    sim::operation("Quality_event_handler::on_quality_event");
    sim::record_argument("Quality_event_handler::on_quality_event", std::to_string(quality));
}

// The message content is not recorded, only the call itself.
void Biometry_event_handler::on_biometry_event(const Biometry_message&) {
    sim::operation("Biometry_event_handler::on_biometry_event");
}

void Commit_event_handler::on_commit_event(const Commit_message&) {
    sim::operation("Commit_event_handler::on_commit_event");
}

void Progress_event_handler::on_progress_event(const Progress_message&) {
    sim::operation("Progress_event_handler::on_progress_event");
}

}  // namespace velkor::ruvo
