// Bio_manager: captures take their finger from the device's finger source at once (never wait);
// matching compares templates byte for byte with the users of a database.
#include <mutex>
#include <optional>
#include <string>

#include "velkor/ruvo/biometry_messages.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/bio_store.h"
#include "velkor/ruvo/sim/device.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

// Handler pointers are read and written under the mutex; a handler is called only after it is
// released, so a handler may register another one.
struct Bio_manager::Handlers {
    // Guards the five slots below. The slots only point at handlers; nothing here deletes them, so
    // a handler must stay alive while it is registered.
    std::mutex mutex;
    // nullptr means nothing is registered. notify then skips the event without error.
    Finger_event_handler* finger = nullptr;
    Quality_event_handler* quality = nullptr;
    Enrollment_event_handler* enrollment = nullptr;
    Image_event_handler* image = nullptr;
    Biometry_event_handler* biometry = nullptr;
};

namespace {

using Handlers = Bio_manager::Handlers;

// The pointer-to-member slot lets one function serve all five setters. Passing nullptr unregisters
// the handler in that slot.
template <class H>
void set_handler(Handlers& handlers, H* Handlers::*slot, H* handler) {
    std::lock_guard<std::mutex> lock(handlers.mutex);
    handlers.*slot = handler;
}

// Calls `event(handler)` on the handler registered in `slot`, if any.
template <class H, class Event>
void notify(Handlers& handlers, H* Handlers::*slot, Event event) {
    // The pointer is copied under the lock and called after the lock is released. A handler that
    // called a set_*_handler method during the call would otherwise try to lock the same
    // non-recursive std::mutex and block forever. A handler replaced at the same moment may still
    // receive this one event.
    H* handler = nullptr;
    {
        std::lock_guard<std::mutex> lock(handlers.mutex);
        handler = handlers.*slot;
    }
    if (handler != nullptr) event(*handler);
}

// Events the device sends from a thread of its own. A failing handler does not stop the
// operation; what it said is kept for tests.
template <class Work>
void on_device_thread(const char* operation, Work work) {
    // A non-empty returned text is recorded under "<operation>/handler_failure", for example
    // "Bio_manager::enroll/handler_failure", and the caller carries on as if the handler had
    // succeeded.
    const std::string failure = sim::run_on_core_thread(work);
    if (!failure.empty()) sim::record_argument((std::string(operation) + "/handler_failure").c_str(), failure);
}

// Joins the values with "|": {2, 1, 0} gives "2|1|0", and an empty list gives "".
std::string text_of(std::initializer_list<long long> values) {
    std::string out;
    for (long long v : values) out += (out.empty() ? "" : "|") + std::to_string(v);
    return out;
}

void record(const char* operation, std::initializer_list<long long> values) {
    // The text is built only when hooks are active.
    if (sim::hooks_active()) sim::record_argument(operation, text_of(values));
}

struct Capture {
    // The status starts as BIO_FAILED and the finger as empty. Each path through capture
    // overwrites the status before returning.
    Biometric_status status = BIO_FAILED;
    std::optional<sim::Simulated_finger> finger;
};

// One capture: the finger and quality events and the image, on the caller's thread (a failing
// handler ends the capture), then the finger image message from the device's thread.
Capture capture(sim::Device& device, Handlers& handlers, const char* operation, int index) {
    Capture result;
    unsigned int threshold = 0;
    Bio_image_category category = BIO_IMAGE_CATEGORY_RAW;
    // The finger, quality threshold and image category are copied out in one locked call, so they
    // belong together and the rest of capture works on those copies.
    device.locked([&](sim::Device& d) {
        auto& state = d.area<sim::Bio_state>();
        result.finger = state.finger;
        threshold = state.settings.quality_threshold;
        category = state.settings.image_category;
    });
    // With no finger, only the FINGER_NO_FINGER event is sent. No quality, image or biometry
    // events follow.
    if (!result.finger) {
        notify(handlers, &Handlers::finger, [](Finger_event_handler& h) { h.on_finger_event(FINGER_NO_FINGER); });
        result.status = BIO_NO_FINGER;
        return result;
    }
    const sim::Simulated_finger& finger = *result.finger;
    // Events go out in a fixed order: placed, quality, image, removed. The biometry message
    // follows from the device's thread. The image event reports 8 bits per pixel and no
    // compression.
    const std::vector<unsigned char> pixels = sim::finger_image(finger);
    notify(handlers, &Handlers::finger, [](Finger_event_handler& h) { h.on_finger_event(FINGER_PLACED); });
    notify(handlers, &Handlers::quality, [&](Quality_event_handler& h) { h.on_quality_event(finger.quality); });
    notify(handlers, &Handlers::image, [&](Image_event_handler& h) {
        h.on_image_event(pixels, finger.width, finger.height, finger.resolution, 8, IMAGE_COMPRESSION_NONE,
                         finger.quality);
    });
    notify(handlers, &Handlers::finger, [](Finger_event_handler& h) { h.on_finger_event(FINGER_REMOVED); });
    Image_description image;
    image.width = finger.width;
    image.height = finger.height;
    image.horizontal_resolution = finger.resolution;
    image.vertical_resolution = finger.resolution;
    image.biometry_id = finger.finger;
    image.image_category = category;
    // index is the position of this capture within a multi-finger request, starting at 0.
    on_device_thread(operation, [&] {
        const Finger_image_message message(index, pixels, image, finger.finger);
        notify(handlers, &Handlers::biometry, [&](Biometry_event_handler& h) { h.on_biometry_event(message); });
    });
    // The quality check comes after all events, so handlers see a bad-quality image too. A
    // negative quality is tested before the cast, because casting it to unsigned would give a huge
    // value that always passes. With a threshold of 50, a quality of 40 gives BIO_BAD_QUALITY, and
    // 60 gives BIO_OK. A threshold of 0 accepts any non-negative quality.
    result.status =
        finger.quality < 0 || static_cast<unsigned int>(finger.quality) < threshold ? BIO_BAD_QUALITY : BIO_OK;
    return result;
}

// Captures `finger_count` fingers (at least one) into `record`; the record changes only when all
// of them were captured.
Biometric_status capture_into(sim::Device& device, Handlers& handlers, const char* operation, Record& record,
                              Bio_data_format format, unsigned int finger_count,
                              Enrollment_event_handler* Handlers::*progress = nullptr) {
    // A finger_count of 0 is treated as 1.
    const unsigned int count = finger_count == 0 ? 1 : finger_count;
    std::vector<Bio_data> captured;
    for (unsigned int i = 0; i < count; ++i) {
        const Capture one = capture(device, handlers, operation, static_cast<int>(i));
        // The first failing capture ends the loop with its status. Earlier captures are discarded
        // and record is left untouched.
        if (one.status != BIO_OK) return one.status;
        // The finger's id becomes the identifier. The quality cast cannot see a negative value,
        // because capture returns BIO_BAD_QUALITY for those.
        captured.emplace_back(one.finger->template_bytes, BIO_DATA_TYPE_FINGERPRINT, format, one.finger->finger,
                              static_cast<unsigned int>(one.finger->quality));
        // Progress is reported only after a successful capture, as (done, total): two fingers give
        // (1, 2) then (2, 2).
        if (progress != nullptr)
            on_device_thread(operation, [&] {
                notify(handlers, progress, [&](Enrollment_event_handler& h) {
                    h.on_enrollment_event(static_cast<int>(i + 1), static_cast<int>(count));
                });
            });
    }
    // Bio data is appended after any already in record, and only once every capture has succeeded.
    for (const Bio_data& bio_data : captured) record.add_bio_data(bio_data);
    return BIO_OK;
}

unsigned int score_of(const sim::Simulated_finger& finger) {
    // The score is 2000 plus the quality, with a negative quality counted as 0. A quality of 35
    // scores 2035.
    return 2000u + static_cast<unsigned int>(finger.quality < 0 ? 0 : finger.quality);
}

}  // namespace

Bio_manager::Bio_manager(std::shared_ptr<sim::Device> device)
    : device_(std::move(device)), handlers_(std::make_shared<Handlers>()) {}

// All arguments are recorded. Only format and finger_count steer the capture.
Acquisition_result Bio_manager::acquire(Bio_data_format format, unsigned int finger_count, unsigned int acquisitions,
                                        Enrollment_type type, unsigned int timeout) {
    sim::operation("Bio_manager::acquire");
    record("Bio_manager::acquire",
           {static_cast<int>(format), finger_count, acquisitions, static_cast<int>(type), timeout});
    Record captured;
    const Biometric_status status =
        capture_into(*device_, *handlers_, "Bio_manager::acquire", captured, format, finger_count);
    // On failure the result carries an empty Record, not the fingers captured before the failure.
    return status == BIO_OK ? Acquisition_result(status, captured) : Acquisition_result(status, Record());
}

// Bio data is added to the caller's record after any it already holds. On failure the record is
// unchanged.
Biometric_status Bio_manager::acquire_record(Record& record_to_fill, Bio_data_format format, unsigned int finger_count,
                                             Enrollment_type type, unsigned int timeout) {
    sim::operation("Bio_manager::acquire_record");
    record("Bio_manager::acquire_record", {static_cast<int>(format), finger_count, static_cast<int>(type), timeout});
    return capture_into(*device_, *handlers_, "Bio_manager::acquire_record", record_to_fill, format, finger_count);
}

Enrollment_result Bio_manager::enroll(Record& user, const Database_format& format, Bio_data_format data_format,
                                      unsigned int database, unsigned int finger_count, unsigned int reserved,
                                      unsigned int timeout) {
    sim::operation("Bio_manager::enroll");
    record("Bio_manager::enroll",
           {static_cast<int>(data_format), database, finger_count, reserved, timeout, format.get_bio_data_max_count()});
    // The work is done on a copy, so user changes only on success. The size check counts the bio
    // data user already had plus the new captures. A user with 1, two new fingers and a maximum of
    // 2 gives 3 > 2, so the result is BIO_FAILED and nothing is stored.
    Record enrolled = user;
    const Biometric_status status = capture_into(*device_, *handlers_, "Bio_manager::enroll", enrolled, data_format,
                                                 finger_count, &Handlers::enrollment);
    if (status != BIO_OK) return Enrollment_result(status, 0);
    if (enrolled.get_bio_data_list_size() > format.get_bio_data_max_count()) return Enrollment_result(BIO_FAILED, 0);
    user = enrolled;
    // The enrolled record is stored in database, and the index that store_user returns is
    // reported.
    const unsigned int index = device_->locked([&](sim::Device& d) { return sim::store_user(d, database, user); });
    return Enrollment_result(BIO_OK, index);
}

Identification_result Bio_manager::identify(unsigned int database, const Database_format& format,
                                            unsigned int threshold, Return_matching_score score, unsigned int timeout) {
    sim::operation("Bio_manager::identify");
    record("Bio_manager::identify",
           {database, threshold, static_cast<int>(score), timeout, format.get_bio_data_max_count()});
    const Capture one = capture(*device_, *handlers_, "Bio_manager::identify", 0);
    if (one.status != BIO_OK) return Identification_result(one.status, Record(), 0, 0);
    // A user is found only by exact equality of template bytes. The threshold is then applied to
    // score_of, not to any measure of similarity. With a threshold of 2050 and a quality of 40,
    // the score is 2040, so the result is BIO_NO_HIT even when the template matches.
    const auto found = device_->locked(
        [&](sim::Device& d) { return sim::user_with_template(d, database, one.finger->template_bytes); });
    const unsigned int matching = score_of(*one.finger);
    if (!found || matching < threshold) return Identification_result(BIO_NO_HIT, Record(), 0, 0);
    // The score is reported only when MATCHING_SCORE_ENABLED is passed; otherwise it is 0.
    return Identification_result(BIO_OK, found->record, found->index, score == MATCHING_SCORE_ENABLED ? matching : 0);
}

Verification_result Bio_manager::verify(const Record& user, unsigned int threshold, Return_matching_score score,
                                        unsigned int timeout) {
    sim::operation("Bio_manager::verify");
    record("Bio_manager::verify", {threshold, static_cast<int>(score), timeout, user.get_bio_data_list_size()});
    const Capture one = capture(*device_, *handlers_, "Bio_manager::verify", 0);
    if (one.status != BIO_OK) return Verification_result(one.status, 0);
    bool hit = false;
    // Stops at the first bio data whose bytes equal the captured template. A user with no bio data
    // never matches.
    for (unsigned int i = 0; i < user.get_bio_data_list_size() && !hit; ++i)
        hit = user.get_bio_data(i).get_data() == one.finger->template_bytes;
    const unsigned int matching = score_of(*one.finger);
    if (!hit || matching < threshold) return Verification_result(BIO_NO_HIT, 0);
    return Verification_result(BIO_OK, score == MATCHING_SCORE_ENABLED ? matching : 0);
}

// Back to the settings the device had when it was made; the users and the finger stay.
void Bio_manager::reset() {
    sim::operation("Bio_manager::reset");
    // The whole settings block is replaced with a default-constructed Bio_settings, including the
    // quality threshold and image category that capture reads. Registered handlers are left as
    // they are.
    device_->locked([](sim::Device& d) { d.area<sim::Bio_state>().settings = sim::Bio_settings(); });
}

void Bio_manager::set_finger_event_handler(Finger_event_handler* handler) {
    sim::operation("Bio_manager::set_finger_event_handler");
    set_handler(*handlers_, &Handlers::finger, handler);
}

void Bio_manager::set_quality_event_handler(Quality_event_handler* handler) {
    sim::operation("Bio_manager::set_quality_event_handler");
    set_handler(*handlers_, &Handlers::quality, handler);
}

void Bio_manager::set_enrollment_event_handler(Enrollment_event_handler* handler) {
    sim::operation("Bio_manager::set_enrollment_event_handler");
    set_handler(*handlers_, &Handlers::enrollment, handler);
}

void Bio_manager::set_image_event_handler(Image_event_handler* handler) {
    sim::operation("Bio_manager::set_image_event_handler");
    set_handler(*handlers_, &Handlers::image, handler);
}

void Bio_manager::set_biometry_event_handler(Biometry_event_handler* handler) {
    sim::operation("Bio_manager::set_biometry_event_handler");
    set_handler(*handlers_, &Handlers::biometry, handler);
}

namespace {
// Reads and writes one setting of the device.
template <class V>
V read_setting(sim::Device& device, const char* operation, V sim::Bio_settings::*field) {
    sim::operation(operation);
    // The value is read in one locked call and returned as a copy.
    return device.locked([&](sim::Device& d) { return d.area<sim::Bio_state>().settings.*field; });
}

template <class V>
void write_setting(sim::Device& device, const char* operation, V sim::Bio_settings::*field, const V& value) {
    sim::operation(operation);
    device.locked([&](sim::Device& d) { d.area<sim::Bio_state>().settings.*field = value; });
}
}  // namespace

void Bio_manager::set_additional_biometric_format(const std::vector<Bio_data_format>& formats) {
    sim::operation("Bio_manager::set_additional_biometric_format");
    // The formats are recorded comma-separated, so {1, 3} gives "1,3". The text is built only when
    // hooks are active.
    if (sim::hooks_active()) {
        std::string text;
        for (Bio_data_format f : formats) text += (text.empty() ? "" : ",") + std::to_string(f);
        sim::record_argument("Bio_manager::set_additional_biometric_format", text);
    }
    // The whole list is replaced, not appended to.
    device_->locked([&](sim::Device& d) { d.area<sim::Bio_state>().settings.additional_formats = formats; });
}

std::vector<Bio_data_format> Bio_manager::get_additional_biometric_format() const {
    return read_setting(*device_, "Bio_manager::get_additional_biometric_format",
                        &sim::Bio_settings::additional_formats);
}

// Each expansion defines a getter and setter pair for one Bio_settings field, each calling
// sim::operation with its own name. capture reads quality_threshold and image_category afresh on
// every call, so setting them takes effect at the next capture.
#define RUVO_BIO_SETTING(type, getter, setter, field)                                       \
    type Bio_manager::getter() const {                                                      \
        return read_setting(*device_, "Bio_manager::" #getter, &sim::Bio_settings::field);  \
    }                                                                                       \
    void Bio_manager::setter(type value) {                                                  \
        write_setting(*device_, "Bio_manager::" #setter, &sim::Bio_settings::field, value); \
    }

RUVO_BIO_SETTING(Biometric_coder, get_biometric_coder, set_biometric_coder, coder)
RUVO_BIO_SETTING(FFD_security_level, get_FFD_security_level, set_FFD_security_level, ffd)
RUVO_BIO_SETTING(KSR_security_level, get_KSR_security_level, set_KSR_security_level, ksr)
RUVO_BIO_SETTING(Advanced_security_levels_compatibility, get_advanced_security_levels_compatibility,
                 set_advanced_security_levels_compatibility, compatibility)
RUVO_BIO_SETTING(unsigned int, get_bio_presence_detection_mode, set_bio_presence_detection_mode,
                 presence_detection_mode)
RUVO_BIO_SETTING(Fingerprint_latent_detection, get_fingerprint_latent_detection, set_fingerprint_latent_detection,
                 latent_detection)
RUVO_BIO_SETTING(unsigned int, get_acquisition_quality_threshold, set_acquisition_quality_threshold, quality_threshold)
RUVO_BIO_SETTING(Acquisition_security_threshold, get_acquisition_security_threshold, set_acquisition_security_threshold,
                 security_threshold)
RUVO_BIO_SETTING(Export_fingerprint_quality, get_export_fingerprint_quality, set_export_fingerprint_quality,
                 export_quality)
RUVO_BIO_SETTING(bool, get_acquire_duress_finger, set_acquire_duress_finger, acquire_duress_finger)
RUVO_BIO_SETTING(Bio_matching_order, get_matching_order, set_matching_order, matching_order)
RUVO_BIO_SETTING(Bio_image_category, get_image_category, set_image_category, image_category)

#undef RUVO_BIO_SETTING

}  // namespace velkor::ruvo
