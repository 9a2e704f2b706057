// A simulated terminal. Its state outlives every Terminal, proxy and connection that reaches it:
// they share it through a std::shared_ptr. One mutex guards all of it, since callbacks may run on
// threads the core owns; never call a handler while holding it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace velkor::ruvo::sim {

// The terminal families. A connection must name the device's own family.
enum class Family { tolm = 1, vexa = 2 };

// How a device is reached. Empty texts and 0 ports: not reachable that way.
struct Reach {
    std::string address;
    unsigned short tcp_port = 0;
    unsigned short tls_port = 0;
    unsigned short factory_tls_port = 0;
    std::string serial_port;
    std::string usb_serial_number;
};

// What the device says about itself. Kinds are kept as the enumerators' values.
struct Identity {
    std::string serial_number;
    std::string extended_serial_number;
    std::string embedded_ruvo_version;
    std::string contactless_version;
    std::string bio_sensor_product_info;
    std::string bio_sensor_sensor_info;
    std::string bio_sensor_software_info;
    std::string bio_sensor_version_info;
    std::string bio_application_name;
    std::string bio_application_version;
    std::string bio_application_comment;

    int terminal_type = 0;
    int platform_type = 0;
    int keyboard_type = 0;
    int reader_type = 0;
    int screen_type = 0;
    int buzzer_type = 0;

    unsigned int minor_firmware_version = 0;
    unsigned int major_firmware_version = 0;
    unsigned int receipt_buffer_size = 0;
    unsigned int send_buffer_size = 0;
    unsigned int database_count = 0;
    unsigned int max_number_of_users_per_base = 0;

    // Name and value, in the order the device lists them.
    std::vector<std::pair<std::string, std::string>> descriptors;
    std::vector<int> peripherals;
};

// The TLS side of the device. Passphrases are secrets: they never reach a text.
struct Tls_settings {
    bool enabled = true;
    // A build with the TLS library opens the material itself: the loaded bundle with the
    // passphrase the device's key management holds for PASSPHRASE_TLS_CLIENT, the client's key
    // with the passphrase the client was given. A build without it (the Windows one) compares
    // those passphrases with these two instead.
    // What the key of a TLS client certificate is protected with.
    std::string client_passphrase;
    // What the certificate bundle loaded into the device is protected with.
    std::string bundle_passphrase;
};

// The card technologies and key kinds the device's reader and key store support. Keys and cards
// of a technology it does not support are refused.
struct Card_support {
    bool iclass = true;
    bool desfire = true;
    bool mifare = true;
    bool q3_cards = true;
    bool rsa_keys = true;
};

struct Device_settings {
    Family family = Family::vexa;
    Reach reach;
    Identity identity;
    Tls_settings tls;
    Card_support cards;
};

// A plausible identity for a new device of `family`.
Identity default_identity(Family family, const std::string& serial_number);

class Device {
public:
    Device(long id, Device_settings settings);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Fixed at creation: the registry's name of the device.
    long id() const { return id_; }

    // Guards everything below.
    std::mutex& mutex() const { return mutex_; }

    // With mutex() held.
    Device_settings& settings() { return settings_; }
    const Device_settings& settings() const { return settings_; }
    // Counts connections, so that what a connection produces differs from one to the next.
    unsigned long next_connection_number() { return ++connections_; }

    // State that other parts of the simulator keep on the device, one value per type, made on
    // first use. With mutex() held.
    template <class T>
    T& area() {
        std::shared_ptr<void>& slot = areas_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Runs `f(device)` with the mutex held and returns what it returns.
    template <class F>
    decltype(auto) locked(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::forward<F>(f)(*this);
    }

private:
    const long id_;
    mutable std::mutex mutex_;
    Device_settings settings_;
    unsigned long connections_ = 0;
    std::map<std::type_index, std::shared_ptr<void>> areas_;
};

}  // namespace velkor::ruvo::sim
