// Wireless access of a terminal: one Wi-Fi network (as set on the terminal or as found by a scan)
// and the settings of a mobile data network.
#pragma once

#include <string>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Wifi_encryption_type : int {
    WIFI_ENCRYPTION_NONE = 0,
    WIFI_ENCRYPTION_WEP = 1,
    WIFI_ENCRYPTION_WPA_PSK = 2,
    WIFI_ENCRYPTION_WPA2_PSK = 3,
};

// A plain value: the setters take any value; the terminal judges the whole when it is applied.
// The password is a secret: it is never shown in a text.
class Wifi_settings {
public:
    Wifi_settings();
    Wifi_settings(std::string SSID, std::string BSSID, unsigned int frequency, unsigned int signal_level,
                  Wifi_encryption_type encryption_type, std::string password, unsigned int wep_key_index);
    Wifi_settings(const Wifi_settings&) = default;
    Wifi_settings& operator=(const Wifi_settings&) = default;
    virtual ~Wifi_settings() = default;

    std::string get_SSID() const;
    void set_SSID(const std::string& SSID);
    std::string get_BSSID() const;
    void set_BSSID(const std::string& BSSID);
    // In MHz.
    unsigned int get_frequency() const;
    void set_frequency(unsigned int frequency);
    // In percent of the best reception.
    unsigned int get_signal_level() const;
    void set_signal_level(unsigned int level);
    Wifi_encryption_type get_encryption_type() const;
    void set_encryption_type(Wifi_encryption_type type);
    std::string get_password() const;
    void set_password(const std::string& password);
    // 1 to 4 with WEP; 0 otherwise.
    unsigned int get_wep_key_index() const;
    void set_wep_key_index(unsigned int index);

private:
    std::string SSID_;
    std::string BSSID_;
    unsigned int frequency_ = 0;
    unsigned int signal_level_ = 0;
    Wifi_encryption_type encryption_type_ = WIFI_ENCRYPTION_NONE;
    std::string password_;
    unsigned int wep_key_index_ = 0;
    Instance_count live_{"Wifi_settings"};
};

// A plain value of four texts. The PIN code is a secret: it is never shown in a text.
class Mobile_network_settings {
public:
    Mobile_network_settings();
    Mobile_network_settings(std::string access_point_name, std::string username, std::string pin_code,
                            std::string access_number);
    Mobile_network_settings(const Mobile_network_settings&) = default;
    Mobile_network_settings& operator=(const Mobile_network_settings&) = default;
    virtual ~Mobile_network_settings() = default;

    std::string get_access_point_name() const;
    void set_access_point_name(const std::string& name);
    std::string get_username() const;
    void set_username(const std::string& username);
    std::string get_pin_code() const;
    void set_pin_code(const std::string& pin_code);
    std::string get_access_number() const;
    void set_access_number(const std::string& number);

private:
    std::string access_point_name_;
    std::string username_;
    std::string pin_code_;
    std::string access_number_;
    Instance_count live_{"Mobile_network_settings"};
};

}  // namespace velkor::ruvo
