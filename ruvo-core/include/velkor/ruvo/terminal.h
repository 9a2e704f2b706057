// The session with one terminal and the factory of its services.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/terminal_kinds.h"

namespace velkor::ruvo {

class Terminal;
class Tls_keylog_event_handler;

namespace sim {
struct Session;
Session& session_of(const Terminal& terminal);
}  // namespace sim

// A terminal reaches its device through connect or fast_connect. Calls that need the device fail
// with Not_connected_exception before that. A moved-from terminal is empty and connects no more.
class Terminal {
public:
    Terminal();
    Terminal(Terminal&& other) noexcept;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    virtual ~Terminal();

    // Every terminal's storage comes from here, so that running out of it can be simulated.
    static void* operator new(std::size_t size);
    static void operator delete(void* storage) noexcept;

    // --- connection and raw commands ------------------------------------------------------------
    void connect(const Connection_parameters& parameters, Application_protocol protocol);
    void fast_connect(const Connection_parameters& parameters, Application_protocol protocol);
    std::vector<unsigned char> send_command(const std::vector<unsigned char>& command);

    // --- hardware kinds -------------------------------------------------------------------------
    Terminal_type get_terminal_type() const;
    Platform_type get_platform_type() const;
    Keyboard_type get_keyboard_type() const;
    Reader_type get_reader_type() const;
    Screen_type get_screen_type() const;
    Buzzer_type get_buzzer_type() const;

    // --- identity and versions ------------------------------------------------------------------
    std::string get_serial_number() const;
    std::string get_extended_serial_number() const;
    std::string get_embedded_ruvo_version() const;
    std::string get_contactless_version() const;
    std::string get_bio_sensor_product_info() const;
    std::string get_bio_sensor_sensor_info() const;
    std::string get_bio_sensor_software_info() const;
    std::string get_bio_sensor_version_info() const;
    std::string get_bio_application_name() const;
    std::string get_bio_application_version() const;
    std::string get_bio_application_comment() const;

    // --- firmware and capacity figures ----------------------------------------------------------
    unsigned int get_minor_firmware_version() const;
    unsigned int get_major_firmware_version() const;
    unsigned int get_receipt_buffer_size() const;
    unsigned int get_send_buffer_size() const;
    unsigned int get_database_count() const;
    unsigned int get_max_number_of_users_per_base() const;

    // --- descriptors and peripherals ------------------------------------------------------------
    std::vector<std::string> get_descriptors() const;
    std::vector<Terminal_peripheral> get_peripherals() const;
    std::string get_descriptor_value(const std::string& descriptor) const;

    // --- time-out (0: none) ---------------------------------------------------------------------
    unsigned int get_timeout_in_milliseconds() const;
    void set_timeout_in_milliseconds(unsigned int timeout);

    // --- handlers (not owned: the caller keeps them alive while registered) --------------------
    void set_tls_keylog_event_handler(Tls_keylog_event_handler* handler);

private:
    friend sim::Session& sim::session_of(const Terminal& terminal);

    // The simulated session (device, connection, settings, handlers), in sim/velkor/ruvo/sim/session.h.
    std::unique_ptr<sim::Session> session_;
    Instance_count live_{"Terminal"};
};

}  // namespace velkor::ruvo
