// Terminal: what the device says about itself (hardware kinds, identity and versions, figures,
// descriptors and peripherals). Every answer is asked of the device afresh.
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/terminal.h"

namespace velkor::ruvo {

namespace {

// Marks the operation, looks up the connected device under the same operation name, and then reads
// the one identity field chosen by the member pointer while the device's lock is held. The lambda
// returns by value, so strings and vectors leave the lock as copies rather than references into
// device state.
template <class T>
T identity_value(const Terminal& terminal, const char* operation, T sim::Identity::*field) {
    sim::operation(operation);
    sim::Device& device = sim::session_of(terminal).connected_device(operation);
    return device.locked([field](sim::Device& d) { return d.settings().identity.*field; });
}

// The identity keeps hardware kinds as plain ints. The static_cast hands the stored int to the
// caller as enum E unchanged, so the enum carries whatever number the device's identity holds.
template <class E>
E kind(const Terminal& terminal, const char* operation, int sim::Identity::*field) {
    return static_cast<E>(identity_value(terminal, operation, field));
}

}  // namespace

// --- hardware kinds ------------------------------------------------------------------------------

Terminal_type Terminal::get_terminal_type() const {
    // Each getter passes its own qualified name, and identity_value uses that name both for the
    // operation mark and for the connected-device lookup.
    return kind<Terminal_type>(*this, "Terminal::get_terminal_type", &sim::Identity::terminal_type);
}
Platform_type Terminal::get_platform_type() const {
    return kind<Platform_type>(*this, "Terminal::get_platform_type", &sim::Identity::platform_type);
}
Keyboard_type Terminal::get_keyboard_type() const {
    return kind<Keyboard_type>(*this, "Terminal::get_keyboard_type", &sim::Identity::keyboard_type);
}
Reader_type Terminal::get_reader_type() const {
    return kind<Reader_type>(*this, "Terminal::get_reader_type", &sim::Identity::reader_type);
}
Screen_type Terminal::get_screen_type() const {
    return kind<Screen_type>(*this, "Terminal::get_screen_type", &sim::Identity::screen_type);
}
Buzzer_type Terminal::get_buzzer_type() const {
    return kind<Buzzer_type>(*this, "Terminal::get_buzzer_type", &sim::Identity::buzzer_type);
}

// --- identity and versions -----------------------------------------------------------------------

std::string Terminal::get_serial_number() const {
    // Strings come back as copies taken under the lock, so later changes to the device's identity
    // do not reach a string already returned.
    return identity_value(*this, "Terminal::get_serial_number", &sim::Identity::serial_number);
}
std::string Terminal::get_extended_serial_number() const {
    return identity_value(*this, "Terminal::get_extended_serial_number", &sim::Identity::extended_serial_number);
}
std::string Terminal::get_embedded_ruvo_version() const {
    return identity_value(*this, "Terminal::get_embedded_ruvo_version", &sim::Identity::embedded_ruvo_version);
}
std::string Terminal::get_contactless_version() const {
    return identity_value(*this, "Terminal::get_contactless_version", &sim::Identity::contactless_version);
}
std::string Terminal::get_bio_sensor_product_info() const {
    return identity_value(*this, "Terminal::get_bio_sensor_product_info", &sim::Identity::bio_sensor_product_info);
}
std::string Terminal::get_bio_sensor_sensor_info() const {
    return identity_value(*this, "Terminal::get_bio_sensor_sensor_info", &sim::Identity::bio_sensor_sensor_info);
}
std::string Terminal::get_bio_sensor_software_info() const {
    return identity_value(*this, "Terminal::get_bio_sensor_software_info", &sim::Identity::bio_sensor_software_info);
}
std::string Terminal::get_bio_sensor_version_info() const {
    return identity_value(*this, "Terminal::get_bio_sensor_version_info", &sim::Identity::bio_sensor_version_info);
}
std::string Terminal::get_bio_application_name() const {
    return identity_value(*this, "Terminal::get_bio_application_name", &sim::Identity::bio_application_name);
}
std::string Terminal::get_bio_application_version() const {
    return identity_value(*this, "Terminal::get_bio_application_version", &sim::Identity::bio_application_version);
}
std::string Terminal::get_bio_application_comment() const {
    return identity_value(*this, "Terminal::get_bio_application_comment", &sim::Identity::bio_application_comment);
}

// --- firmware and capacity figures ---------------------------------------------------------------

unsigned int Terminal::get_minor_firmware_version() const {
    // These figures are read from the identity as stored. Nothing here combines or checks them, so
    // major and minor come from two separate locked reads.
    return identity_value(*this, "Terminal::get_minor_firmware_version", &sim::Identity::minor_firmware_version);
}
unsigned int Terminal::get_major_firmware_version() const {
    return identity_value(*this, "Terminal::get_major_firmware_version", &sim::Identity::major_firmware_version);
}
unsigned int Terminal::get_receipt_buffer_size() const {
    return identity_value(*this, "Terminal::get_receipt_buffer_size", &sim::Identity::receipt_buffer_size);
}
unsigned int Terminal::get_send_buffer_size() const {
    return identity_value(*this, "Terminal::get_send_buffer_size", &sim::Identity::send_buffer_size);
}
unsigned int Terminal::get_database_count() const {
    return identity_value(*this, "Terminal::get_database_count", &sim::Identity::database_count);
}
unsigned int Terminal::get_max_number_of_users_per_base() const {
    return identity_value(*this, "Terminal::get_max_number_of_users_per_base",
                          &sim::Identity::max_number_of_users_per_base);
}

// --- descriptors and peripherals -----------------------------------------------------------------

std::vector<std::string> Terminal::get_descriptors() const {
    // This does the operation mark and the connection lookup itself instead of going through
    // identity_value. That way only the first element of each descriptor pair leaves the lock, and
    // the vector is reserved to the descriptor count.
    sim::operation("Terminal::get_descriptors");
    sim::Device& device = sim::session_of(*this).connected_device("Terminal::get_descriptors");
    // Only the names are copied, straight from the device.
    return device.locked([](sim::Device& d) {
        const auto& descriptors = d.settings().identity.descriptors;
        std::vector<std::string> names;
        names.reserve(descriptors.size());
        for (const auto& descriptor : descriptors) names.push_back(descriptor.first);
        return names;
    });
}

// The whole int list is copied under the lock. Each element is then cast to Terminal_peripheral
// outside the lock, in the device's order; an empty list gives an empty vector.
std::vector<Terminal_peripheral> Terminal::get_peripherals() const {
    std::vector<Terminal_peripheral> peripherals;
    for (int p : identity_value(*this, "Terminal::get_peripherals", &sim::Identity::peripherals))
        peripherals.push_back(static_cast<Terminal_peripheral>(p));
    return peripherals;
}

// The argument is recorded before identity_value marks the operation and looks up the connection,
// so it is recorded even when that lookup fails.
std::string Terminal::get_descriptor_value(const std::string& descriptor) const {
    sim::record_argument("Terminal::get_descriptor_value", descriptor);
    // The range-for keeps the returned copy alive for the whole loop. The search is linear and the
    // first matching name wins; an empty descriptor matches only a descriptor stored with an empty
    // name.
    for (const auto& [name, value] :
         identity_value(*this, "Terminal::get_descriptor_value", &sim::Identity::descriptors))
        if (name == descriptor) return value;
    // Reached only when no stored name equals the one asked for; the exception carries the
    // requested descriptor and OPERATION_NOT_FOUND.
    throw Invalid_entry_exception("unknown descriptor", descriptor, OPERATION_NOT_FOUND);
}

}  // namespace velkor::ruvo
