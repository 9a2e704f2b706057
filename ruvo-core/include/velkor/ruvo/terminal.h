// The session with one terminal and the factory of its services.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/distant_session.h"
#include "velkor/ruvo/file_details.h"
#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/job_codes.h"
#include "velkor/ruvo/maintenance.h"
#include "velkor/ruvo/security.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/status.h"
#include "velkor/ruvo/terminal_kinds.h"
#include "velkor/ruvo/transfer_messages.h"

namespace velkor::ruvo {

class Terminal;
class Tls_keylog_event_handler;
class Commit_event_handler;
class Progress_event_handler;

namespace sim {
struct Session;
Session& session_of(const Terminal& terminal);
}  // namespace sim

// A terminal reaches its device through connect or fast_connect. Calls that need the device fail
// with Not_connected_exception before that. A moved-from terminal is empty and connects no more.
// A copy reaches the same device with the same connection and settings, as a session of its own:
// handlers stay with the terminal they were registered on.
class Terminal {
public:
    Terminal();
    Terminal(Terminal&& other) noexcept;
    Terminal(const Terminal& other);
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

    // --- services: each shares the device and outlives this terminal ---------------------------
    Config_proxy create_config_proxy() const;
    Database_proxy create_database_proxy(unsigned int database) const;
    User_interface create_user_interface() const;
    External_links create_external_links() const;
    User_log_proxy create_user_log_proxy(const std::string& user) const;
    Encoder create_card_encoder(unsigned int encoder) const;
    Log_proxy create_log_proxy() const;
    Bio_manager create_bio_manager() const;
    Key_management_system create_key_management_system() const;
    Schedule_manager create_schedule_manager() const;

    // --- maintenance ----------------------------------------------------------------------------
    // The device answers a ping with the payload it was given.
    std::vector<unsigned char> ping(const std::vector<unsigned char>& payload) const;
    // Restores the named parts; unknown values refuse the whole reset.
    void factory_reset(const std::vector<Factory_reset_settings>& settings) const;
    // Restarts the device; `discard_uncommitted_files` also drops uploads not yet committed.
    void hard_reset(bool discard_uncommitted_files) const;
    void reboot() const;
    // Reads the device's versions again.
    void retrieve_version();
    // "" or "/" lists the folders; a folder lists the names of its committed files.
    std::vector<std::string> get_disk_content(const std::string& folder) const;
    // One status per step; `reboot_when_done` restarts the device after an installed update.
    Status_set update_software(const std::vector<unsigned char>& firmware, Firmware_file_format format,
                               bool reboot_when_done);
    std::vector<unsigned char> special_request(unsigned int request, const std::vector<unsigned char>& payload) const;
    // Stops the operation this terminal has in progress (an upload), if any.
    void cancel_operation() const;

    // --- distant session ------------------------------------------------------------------------
    void open_distant_session() const;
    // Closing a closed session does nothing.
    void close_distant_session() const;
    // The device keeps a share of `optional` until the session closes or another one replaces it.
    Distant_session_status manage_distant_session(Distant_session_state state,
                                                  std::shared_ptr<Distant_session_optional> optional) const;

    // --- time-out (0: none) ---------------------------------------------------------------------
    unsigned int get_timeout_in_milliseconds() const;
    void set_timeout_in_milliseconds(unsigned int timeout);

    // --- job-code categories --------------------------------------------------------------------
    // Identifiers and titles of every category, in identifier order, without their codes.
    std::vector<Job_code_category> retrieve_job_code_categories_indexes() const;
    // The categories of the identifiers asked that exist, in the order asked.
    std::vector<Job_code_category> retrieve_job_code_categories(const std::vector<unsigned int>& ids) const;
    // A category replaces the one with its identifier.
    void add_job_code_categories(const std::vector<Job_code_category>& categories) const;
    void erase_job_code_categories() const;
    // One status per identifier; an unknown one is an error.
    Status_set remove_job_code_categories(const std::vector<unsigned int>& ids) const;
    bool check_user_in_job_code(const std::string& user, unsigned int job_code) const;

    // --- files ----------------------------------------------------------------------------------
    // Uploads report their progress to the progress handler, on the caller's thread.
    void upload_file(const std::shared_ptr<File_details>& file) const;
    std::shared_ptr<File_details> download_file(const std::shared_ptr<File_details>& file) const;
    // `report` sends the commit's steps to the commit handler from a thread of the core.
    Commit_message commit_file(const std::shared_ptr<File_details>& file, bool report) const;
    void cancel_file(const std::shared_ptr<File_details>& file) const;
    void delete_file(const std::shared_ptr<File_details>& file) const;
    std::vector<std::shared_ptr<File_details>> retrieve_available_files(const File_type& type) const;

    // --- TLS certificates, security state and authentication ------------------------------------
    // Reads the two files named; the status tells what was wrong. `slot` is 0 to 3.
    Status load_ssl_certificates(const std::string& bundle_file, const std::string& authority_file);
    Status load_ssl_certificates(const std::string& bundle_file, const std::string& authority_file, unsigned int slot);
    Terminal_security_state get_terminal_security_state() const;
    void set_terminal_security_state(const Terminal_security_state& state);
    Authenticity_parameters authenticate_terminal(const Authenticity_parameters& request) const;

    // --- handlers (not owned: the caller keeps them alive while registered; null clears) --------
    void set_tls_keylog_event_handler(Tls_keylog_event_handler* handler);
    void set_commit_event_handler(Commit_event_handler* handler);
    void set_progress_event_handler(Progress_event_handler* handler);

private:
    friend sim::Session& sim::session_of(const Terminal& terminal);

    // The simulated session (device, connection, settings, handlers), in sim/velkor/ruvo/sim/session.h.
    std::unique_ptr<sim::Session> session_;
    Instance_count live_{"Terminal"};
};

}  // namespace velkor::ruvo
