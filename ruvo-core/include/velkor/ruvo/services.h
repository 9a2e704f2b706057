// The services of a terminal: configuration, users databases, user interface, external links, logs,
// card encoder, biometrics, key management and schedules. Each is a value that shares the device
// it was made for, so copies keep working after the Terminal that made them is gone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"
// Values of the card encoder.
#include "velkor/ruvo/cards.h"
// Values of the biometric service.
#include "velkor/ruvo/bio_results.h"
#include "velkor/ruvo/bio_settings.h"
#include "velkor/ruvo/event_handlers.h"
// Values of the configuration service.
#include "velkor/ruvo/configuration_event.h"
#include "velkor/ruvo/date_time_settings.h"
#include "velkor/ruvo/ip_settings.h"
#include "velkor/ruvo/network_settings.h"
#include "velkor/ruvo/parameter.h"
#include "velkor/ruvo/serial_settings.h"
#include "velkor/ruvo/status.h"
#include "velkor/ruvo/video_phone.h"
// Values of the user interface and the external links.
#include "velkor/ruvo/access_parameters.h"
#include "velkor/ruvo/user_interface_values.h"
#include "velkor/ruvo/contactless_keys.h"
#include "velkor/ruvo/seos_key.h"
#include "velkor/ruvo/crypto_objects.h"

namespace velkor::ruvo {

namespace sim {
class Device;
struct Service_access;
}  // namespace sim

class Config_proxy {
public:
    Config_proxy(const Config_proxy&) = default;
    Config_proxy& operator=(const Config_proxy&) = default;
    virtual ~Config_proxy() = default;

    // Authorized addresses and ranges, IPv4 and IPv6; a malformed address: Invalid_entry_exception.
    void add_authorized_ip(const std::string& address);
    void delete_authorized_ip(const std::string& address);
    std::vector<std::string> retrieve_authorized_ips(Ip_version version);
    std::vector<Ip_range> retrieve_authorized_ip_ranges(Ip_version version);
    void add_authorized_ip_range(const Ip_range& range);
    void delete_authorized_ip_range(const Ip_range& range);

    void load_video_phone_configuration(const std::vector<Video_phone_parameters>& entries);
    std::vector<Video_phone_parameters> retrieve_video_phone_configuration();

    // Registry keys and named parameters; a key the terminal does not know gets a non-OK status.
    Status_set retrieve_all_registry_keys(Parameter_set& parameters);
    Status_set retrieve_parameter_set(Parameter_set& parameters);
    Status_set send_parameter_set(const Parameter_set& parameters);
    std::vector<unsigned char> retrieve_registry_file(const std::string& name);
    std::vector<unsigned char> retrieve_registry_file_description(const std::string& name);

    std::vector<Configuration_event> retrieve_configuration_events(const std::vector<Log_action>& event_ids);
    void update_configuration_events(const std::vector<Configuration_event>& events);

    Ip_settings retrieve_ip_settings(Ip_channel channel, Ip_version version);
    void update_ip_settings(const Ip_settings& settings);
    Date_time_settings retrieve_local_date_time_settings();
    void update_local_date_time_settings(const Date_time_settings& settings);
    Serial_communication_settings retrieve_serial_communication_settings();
    void update_serial_communication_settings(const Serial_communication_settings& settings);
    std::vector<std::string> retrieve_predefined_time_zone_list();

    Wifi_settings retrieve_wifi_settings();
    void update_wifi_settings(const Wifi_settings& settings);
    std::vector<Wifi_settings> scan_wifi_networks();
    Mobile_network_settings retrieve_mobile_network_settings();
    void update_mobile_network_settings(const Mobile_network_settings& settings);

private:
    friend struct sim::Service_access;
    explicit Config_proxy(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"Config_proxy"};
};

// Values of the users databases (velkor/ruvo/record.h, database_format.h, dynamic_message.h,
// users_status.h).
class Database_format;
class Dynamic_message;
class Record;
class Record_set;
class Status_set;
class Users_detailed_status;

// One users database of the terminal. Field numbers count from 1 in the order of the database's
// format (0 is the record identifier); users are counted from 0 in the order they were stored.
class Database_proxy {
public:
    Database_proxy(const Database_proxy&) = default;
    Database_proxy& operator=(const Database_proxy&) = default;
    virtual ~Database_proxy() = default;

    unsigned int get_database_id() const;
    // The newer family has only its built-in database 0, which cannot be made or destroyed
    // (Operation_not_supported_exception). Creating a database that exists makes it anew, empty;
    // destroying one that does not exist does nothing.
    void create_database(Database_format format, unsigned int size);
    void destroy_database();
    void erase_database();

    unsigned int get_max_bio_data_count() const;
    unsigned int get_used_records() const;
    unsigned int get_free_records() const;
    unsigned int get_max_records() const;
    unsigned int get_field_count() const;
    // Whether the database exists and serves this proxy: on the older family, only once this
    // proxy has created it.
    bool is_valid() const;
    // When the database last changed, "YYYYMMDDTHHMMSS".
    std::string get_timestamp() const;
    Database_format get_format() const;

    // One status per record, named by its identifier. A record whose identifier is stored
    // replaces it. More new records than free room: Database_exception, nothing stored.
    Status_set add_users(const Record_set& records);
    // Replaces the public fields the records carry; their users must be stored.
    Status_set update_public_fields(const Record_set& records);
    // The database then holds exactly the records of the set.
    Status_set update_terminal(const Record_set& records);
    Status_set remove_users(const std::vector<std::string>& record_ids);

    std::vector<unsigned char> retrieve_public_field_by_user_id(std::string record_id, unsigned int field);
    std::vector<unsigned char> retrieve_public_field_by_user_index(unsigned int user, unsigned int field);
    // The public fields of the users from that user on.
    Record_set retrieve_all_public_fields(unsigned int first_user);
    // The first user, from that user on, whose field holds exactly `value`.
    Record find_record(unsigned int field, unsigned int first_user, const std::vector<unsigned char>& value);
    // Fills each record of the set from the stored user of its identifier.
    Status_set retrieve_users(Record_set& records);

    void add_dynamic_messages(const std::vector<Dynamic_message>& messages);
    std::vector<Dynamic_message> retrieve_dynamic_messages(const std::vector<std::string>& record_ids);
    std::vector<std::string> retrieve_record_ids_with_dynamic_message();
    void remove_dynamic_messages(const std::vector<std::string>& record_ids);

    std::shared_ptr<Users_detailed_status> get_users_detailed_status() const;

private:
    friend struct sim::Service_access;
    Database_proxy(std::shared_ptr<sim::Device> device, unsigned int database)
        : device_(std::move(device)), database_(database) {}

    std::shared_ptr<sim::Device> device_;
    unsigned int database_ = 0;
    bool made_ = false;  // this proxy created its database (older family)
    Instance_count live_{"Database_proxy"};
};

// The screen, keys and keypad of the terminal, its language files and its imaging devices. Keys
// come from what was pressed on the keypad; with none pressed a read fails at once
// (Operation_timeout_exception). Language files are named by their first line.
class User_interface {
public:
    User_interface(const User_interface&) = default;
    User_interface& operator=(const User_interface&) = default;
    virtual ~User_interface() = default;

    void display_screen(unsigned int screen, unsigned int timeout, unsigned int flags, const std::string& text);
    void display_text(unsigned int line, unsigned int column, unsigned int timeout, const std::string& text,
                      std::shared_ptr<Display_text_optional> options);
    // The next key pressed; `accepted` lists the keys taken (empty: any), others are passed over.
    std::string read_key(const std::string& accepted, unsigned int timeout);
    Keypad_input read_keypad(unsigned int timeout, User_keyboard_type keyboard,
                             std::shared_ptr<Read_keypad_optional> options);
    void erase_language_file(const std::string& language);
    std::vector<unsigned char> read_language_file(const std::string& language);
    // The name of the language file at `index`, in the order they were uploaded.
    std::string read_language_name(unsigned int index);
    void upload_language_file(const std::vector<unsigned char>& file);
    std::vector<unsigned char> capture_image(Imaging_device device, Mime_image_format format);

private:
    friend struct sim::Service_access;
    explicit User_interface(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"User_interface"};
};

// The links of the terminal to an outside access controller: grants, raw data and managed
// accesses. Without access parameters, manage_access fails (Argument_null_exception).
class External_links {
public:
    External_links(const External_links&) = default;
    External_links& operator=(const External_links&) = default;
    virtual ~External_links() = default;

    void grant_access(Access_authorization authorization, unsigned int number);
    void send_data(const std::vector<unsigned char>& data);
    void manage_access(std::shared_ptr<Access_parameters> parameters);

private:
    friend struct sim::Service_access;
    explicit External_links(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"External_links"};
};

class Criteria;
class Log_information;
class Log_interpreter;
class User_log_iterator;

// The log of one user: a user log file on the terminal, made with a capacity, filled in batches,
// read back from an entry index. Entries are opaque bytes; a pattern selects entries starting with it.
class User_log_proxy {
public:
    User_log_proxy(const User_log_proxy&) = default;
    User_log_proxy& operator=(const User_log_proxy&) = default;
    virtual ~User_log_proxy() = default;

    void create_log_file(unsigned int capacity);
    void delete_log_file();
    Status_set add_log_entries(const std::vector<std::vector<unsigned char>>& entries);
    unsigned int retrieve_number_of_log_entries(const std::vector<unsigned char>& pattern);
    User_log_iterator retrieve_log_entries(unsigned int first, unsigned int count,
                                           const std::vector<unsigned char>& pattern);

private:
    friend struct sim::Service_access;
    User_log_proxy(std::shared_ptr<sim::Device> device, std::string user)
        : device_(std::move(device)), user_(std::move(user)) {}

    std::shared_ptr<sim::Device> device_;
    std::string user_;
    Instance_count live_{"User_log_proxy"};
};

// One card encoder of the terminal: it works on the card presented to the terminal's card field.
// With no card there, every operation fails at once with Encoder_exception.
class Encoder {
public:
    Encoder(const Encoder&) = default;
    Encoder& operator=(const Encoder&) = default;
    virtual ~Encoder() = default;

    // Erasing clears the card's data; writing replaces it with the rows of the set's profiles, in
    // the set's order; reading gives a profile carrying the card's data. An empty set: Encoder_exception.
    void erase_card(Card_profile_set& profiles);
    void write_card(Card_profile_set& profiles);
    std::shared_ptr<Card_profile> read_card(Card_profile_set& profiles);
    std::shared_ptr<Card_information> retrieve_card_information();
    void process_special_card(Special_card_type type);

private:
    friend struct sim::Service_access;
    Encoder(std::shared_ptr<sim::Device> device, unsigned int encoder)
        : device_(std::move(device)), encoder_(encoder) {}

    std::shared_ptr<sim::Device> device_;
    unsigned int encoder_ = 0;
    Instance_count live_{"Encoder"};
};

// The access log of the terminal: its entries, selected by criteria, marked as read and erased.
class Log_proxy {
public:
    Log_proxy(const Log_proxy&) = default;
    Log_proxy& operator=(const Log_proxy&) = default;
    virtual ~Log_proxy() = default;

    std::vector<std::string> get_available_log_fields();
    std::shared_ptr<Log_information> retrieve_log_information(const Criteria& criteria);
    Log_interpreter retrieve_logs(const Criteria& criteria, const std::vector<std::string>& fields);
    void erase_log();
    void erase_log(const Criteria& criteria);
    void erase_log_legacy();
    void mark_as_read(const Criteria& criteria);

private:
    friend struct sim::Service_access;
    explicit Log_proxy(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"Log_proxy"};
};

// Captures, matching and the biometric settings of the terminal. The settings are the device's;
// the handlers registered are this manager's (and its copies'), called only while one of its
// operations runs. The core does not own a handler. Its destructor is not virtual.
class Bio_manager {
public:
    Bio_manager(const Bio_manager&) = default;
    Bio_manager& operator=(const Bio_manager&) = default;
    ~Bio_manager() = default;

    Acquisition_result acquire(Bio_data_format format, unsigned int finger_count, unsigned int acquisitions,
                               Enrollment_type type, unsigned int timeout);
    Biometric_status acquire_record(Record& record, Bio_data_format format, unsigned int finger_count,
                                    Enrollment_type type, unsigned int timeout);
    // Captures the fingers into the record and stores it in the users database; `reserved` is
    // passed on to the device and has no effect on the simulated one.
    Enrollment_result enroll(Record& record, const Database_format& format, Bio_data_format data_format,
                             unsigned int database, unsigned int finger_count, unsigned int reserved,
                             unsigned int timeout);
    Identification_result identify(unsigned int database, const Database_format& format, unsigned int threshold,
                                   Return_matching_score score, unsigned int timeout);
    Verification_result verify(const Record& record, unsigned int threshold, Return_matching_score score,
                               unsigned int timeout);
    void reset();

    void set_finger_event_handler(Finger_event_handler* handler);
    void set_quality_event_handler(Quality_event_handler* handler);
    void set_enrollment_event_handler(Enrollment_event_handler* handler);
    void set_image_event_handler(Image_event_handler* handler);
    void set_biometry_event_handler(Biometry_event_handler* handler);

    void set_additional_biometric_format(const std::vector<Bio_data_format>& formats);
    std::vector<Bio_data_format> get_additional_biometric_format() const;

    Biometric_coder get_biometric_coder() const;
    void set_biometric_coder(Biometric_coder coder);
    FFD_security_level get_FFD_security_level() const;
    void set_FFD_security_level(FFD_security_level level);
    KSR_security_level get_KSR_security_level() const;
    void set_KSR_security_level(KSR_security_level level);
    Advanced_security_levels_compatibility get_advanced_security_levels_compatibility() const;
    void set_advanced_security_levels_compatibility(Advanced_security_levels_compatibility compatibility);
    unsigned int get_bio_presence_detection_mode() const;
    void set_bio_presence_detection_mode(unsigned int mode);
    Fingerprint_latent_detection get_fingerprint_latent_detection() const;
    void set_fingerprint_latent_detection(Fingerprint_latent_detection detection);
    unsigned int get_acquisition_quality_threshold() const;
    void set_acquisition_quality_threshold(unsigned int threshold);
    Acquisition_security_threshold get_acquisition_security_threshold() const;
    void set_acquisition_security_threshold(Acquisition_security_threshold threshold);
    Export_fingerprint_quality get_export_fingerprint_quality() const;
    void set_export_fingerprint_quality(Export_fingerprint_quality quality);
    bool get_acquire_duress_finger() const;
    void set_acquire_duress_finger(bool acquire);
    Bio_matching_order get_matching_order() const;
    void set_matching_order(Bio_matching_order order);
    Bio_image_category get_image_category() const;
    void set_image_category(Bio_image_category category);

    // Opaque: the registered handlers, shared by a manager and its copies.
    struct Handlers;

private:
    friend struct sim::Service_access;
    explicit Bio_manager(std::shared_ptr<sim::Device> device);

    std::shared_ptr<sim::Device> device_;
    std::shared_ptr<Handlers> handlers_;
    Instance_count live_{"Bio_manager"};
};

// The passphrases a terminal keeps, by number.
enum Passphrase_id : int {
    PASSPHRASE_TLS_CLIENT = 0,
    PASSPHRASE_TLS_SERVER = 1,
};

// The passwords and passphrases of a terminal. Their values are secrets: no text ever names them.
enum Cryptographic_operation_type : int {
    CRYPTOGRAPHIC_OPERATION_ENCRYPT = 0,
    CRYPTOGRAPHIC_OPERATION_DECRYPT = 1,
};

enum Cryptographic_algorithm : int {
    CRYPTOGRAPHIC_ALGORITHM_AES = 0,
    CRYPTOGRAPHIC_ALGORITHM_RSA = 1,
};

enum Contactless_keys_type : int {
    CONTACTLESS_KEYS_DESFIRE = 0,
    CONTACTLESS_KEYS_MIFARE = 1,
    CONTACTLESS_KEYS_ICLASS = 2,
    CONTACTLESS_KEYS_SEOS = 3,
};

class Key_management_system {
public:
    Key_management_system(const Key_management_system&) = default;
    Key_management_system& operator=(const Key_management_system&) = default;
    virtual ~Key_management_system() = default;

    // Changes a password from its current value to a new one.
    void change_password(unsigned int password_id, const std::string& current, const std::string& replacement);
    bool check_password(unsigned int password_id, const std::string& password);
    void reset_password(unsigned int password_id);
    void change_passphrase(Passphrase_id passphrase_id, const std::string& passphrase);
    void reset_passphrase(Passphrase_id passphrase_id);

    // Crypto objects are kept on the device by identifier; each sent object gets a status.
    Status_set send_crypto_objects(const Crypto_object_set& objects);
    Crypto_object retrieve_crypto_object(unsigned int identifier);
    std::vector<unsigned char> perform_crypto_operation(Cryptographic_operation_type type,
                                                        Cryptographic_algorithm algorithm, unsigned int key_identifier,
                                                        const std::vector<unsigned char>& data);

    // Key material is stored for the card technology; only counts and lengths are recorded.
    void set_terminal_key(const std::vector<unsigned char>& key);
    void load_desfire_keys(const std::vector<Contactless_desfire_key>& keys);
    void load_mifare_keys(const std::vector<Contactless_mifare_key>& keys);
    void load_iclass_keys(const std::vector<Contactless_iclass_key>& keys);
    void load_q3_keys(const std::vector<Contactless_q3_key>& keys);
    void load_rsa_keys(const std::vector<Rsa_key>& keys);
    void load_usb_script_keys(const std::vector<Usb_script_key>& keys);
    void load_aes_keys(const std::vector<Aes_key>& keys);
    void load_seos_keys(const std::vector<Contactless_seos_key>& keys) const;
    void reset_contactless_keys(const std::vector<Contactless_keys_type>& types);

private:
    friend struct sim::Service_access;
    explicit Key_management_system(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"Key_management_system"};
};

class Week_schedule;
class Access_schedule;
class Holiday_schedule;

// Its destructor is not virtual. The schedules' values are in velkor/ruvo/schedules.h.
class Schedule_manager {
public:
    Schedule_manager(const Schedule_manager&) = default;
    Schedule_manager& operator=(const Schedule_manager&) = default;
    ~Schedule_manager() = default;

    // Access schedules by index; an index the terminal does not hold gives nothing.
    std::vector<Access_schedule> retrieve_access_schedule_by_index(const std::vector<unsigned int>& indexes);
    void store_access_schedule(const std::vector<Access_schedule>& schedules);
    void delete_access_schedule(const std::vector<unsigned int>& indexes);

    std::vector<Holiday_schedule> retrieve_holiday_schedule_by_index(const std::vector<unsigned int>& indexes);
    void store_holiday_schedule(const std::vector<Holiday_schedule>& schedules);
    void delete_holiday_schedule(const std::vector<unsigned int>& indexes);

    // The one door-open schedule; an empty week when none is stored.
    Week_schedule retrieve_door_open_schedule();
    void store_door_open_schedule(const Week_schedule& schedule);
    void delete_door_open_schedule();

private:
    friend struct sim::Service_access;
    explicit Schedule_manager(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"Schedule_manager"};
};

}  // namespace velkor::ruvo
