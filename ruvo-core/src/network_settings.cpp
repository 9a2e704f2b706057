/*
 * Holds Wi-Fi and mobile network connection values as plain fields, with no checks and no link
 * between fields. The constructors and the secret setters call the sim hooks directly. Every other
 * accessor passes its operation name and field to fields::read or fields::write. The password and
 * PIN setters go through write_secret instead, so the hooks get only the length of the new secret.
 * Getters, including get_password and get_pin_code, all use the same fields::read. The value
 * constructors record all their arguments joined by "|" with the secret masked, and build that
 * text only when hooks are active.
 */
#include "velkor/ruvo/network_settings.h"

#include <utility>

#include "value_fields.h"

namespace velkor::ruvo {

using fields::read;
using fields::shown;
using fields::write;

namespace {
// What the hooks record of a secret: its length, never its characters.
std::string masked(const std::string& secret) {
    // An 8-character password becomes "<8 hidden>", and an empty one becomes "<0 hidden>".
    return "<" + std::to_string(secret.size()) + " hidden>";
}

// Reports the operation, records the masked form, then stores the real value. The field therefore
// holds the secret while the hooks see only its length.
void write_secret(const char* operation, std::string& field, const std::string& value) {
    sim::operation(operation);
    sim::record_argument(operation, masked(value));
    field = value;
}
}  // namespace

// The default constructor records no argument. Fields keep their header defaults.
Wifi_settings::Wifi_settings() {
    sim::operation("Wifi_settings::Wifi_settings");
}

// The strings are taken by value and moved into the members. For that reason the body must read
// SSID_, BSSID_ and password_, since the parameters are already moved from.
Wifi_settings::Wifi_settings(std::string SSID, std::string BSSID, unsigned int frequency, unsigned int signal_level,
                             Wifi_encryption_type encryption_type, std::string password, unsigned int wep_key_index)
    : SSID_(std::move(SSID)),
      BSSID_(std::move(BSSID)),
      frequency_(frequency),
      signal_level_(signal_level),
      encryption_type_(encryption_type),
      password_(std::move(password)),
      wep_key_index_(wep_key_index) {
    sim::operation("Wifi_settings::Wifi_settings");
    // The text is built only when hooks are active. Its order is SSID|BSSID|frequency|signal
    // level|encryption as int|masked password|WEP key index. SSID and BSSID go in full.
    if (sim::hooks_active())
        sim::record_argument("Wifi_settings::Wifi_settings", SSID_ + "|" + BSSID_ + "|" + shown(frequency) + "|" +
                                                                 shown(signal_level) + "|" +
                                                                 shown(static_cast<int>(encryption_type)) + "|" +
                                                                 masked(password_) + "|" + shown(wep_key_index));
}

// Like the other plain accessors, this getter only forwards its operation name and field to the
// shared helper.
std::string Wifi_settings::get_SSID() const {
    return read("Wifi_settings::get_SSID", SSID_);
}
void Wifi_settings::set_SSID(const std::string& SSID) {
    write("Wifi_settings::set_SSID", SSID_, SSID);
}

std::string Wifi_settings::get_BSSID() const {
    return read("Wifi_settings::get_BSSID", BSSID_);
}
void Wifi_settings::set_BSSID(const std::string& BSSID) {
    write("Wifi_settings::set_BSSID", BSSID_, BSSID);
}

unsigned int Wifi_settings::get_frequency() const {
    return read("Wifi_settings::get_frequency", frequency_);
}
void Wifi_settings::set_frequency(unsigned int frequency) {
    write("Wifi_settings::set_frequency", frequency_, frequency);
}

unsigned int Wifi_settings::get_signal_level() const {
    return read("Wifi_settings::get_signal_level", signal_level_);
}
void Wifi_settings::set_signal_level(unsigned int level) {
    write("Wifi_settings::set_signal_level", signal_level_, level);
}

Wifi_encryption_type Wifi_settings::get_encryption_type() const {
    return read("Wifi_settings::get_encryption_type", encryption_type_);
}
void Wifi_settings::set_encryption_type(Wifi_encryption_type type) {
    write("Wifi_settings::set_encryption_type", encryption_type_, type);
}

std::string Wifi_settings::get_password() const {
    return read("Wifi_settings::get_password", password_);
}
// The password uses write_secret rather than write, so the new value is masked in the record.
void Wifi_settings::set_password(const std::string& password) {
    write_secret("Wifi_settings::set_password", password_, password);
}

unsigned int Wifi_settings::get_wep_key_index() const {
    return read("Wifi_settings::get_wep_key_index", wep_key_index_);
}
// The index is stored without any range check against the encryption type.
void Wifi_settings::set_wep_key_index(unsigned int index) {
    write("Wifi_settings::set_wep_key_index", wep_key_index_, index);
}

Mobile_network_settings::Mobile_network_settings() {
    sim::operation("Mobile_network_settings::Mobile_network_settings");
}

// As with Wi-Fi, the parameters are moved into the members, so the recorded text below is built
// from the members.
Mobile_network_settings::Mobile_network_settings(std::string access_point_name, std::string username,
                                                 std::string pin_code, std::string access_number)
    : access_point_name_(std::move(access_point_name)),
      username_(std::move(username)),
      pin_code_(std::move(pin_code)),
      access_number_(std::move(access_number)) {
    sim::operation("Mobile_network_settings::Mobile_network_settings");
    // The access point name, username and access number are recorded in full. Only the PIN is
    // masked.
    if (sim::hooks_active())
        sim::record_argument("Mobile_network_settings::Mobile_network_settings",
                             access_point_name_ + "|" + username_ + "|" + masked(pin_code_) + "|" + access_number_);
}

std::string Mobile_network_settings::get_access_point_name() const {
    return read("Mobile_network_settings::get_access_point_name", access_point_name_);
}
void Mobile_network_settings::set_access_point_name(const std::string& name) {
    write("Mobile_network_settings::set_access_point_name", access_point_name_, name);
}

std::string Mobile_network_settings::get_username() const {
    return read("Mobile_network_settings::get_username", username_);
}
void Mobile_network_settings::set_username(const std::string& username) {
    write("Mobile_network_settings::set_username", username_, username);
}

std::string Mobile_network_settings::get_pin_code() const {
    return read("Mobile_network_settings::get_pin_code", pin_code_);
}
void Mobile_network_settings::set_pin_code(const std::string& pin_code) {
    // The PIN goes through write_secret, so only its length is recorded.
    write_secret("Mobile_network_settings::set_pin_code", pin_code_, pin_code);
}

std::string Mobile_network_settings::get_access_number() const {
    return read("Mobile_network_settings::get_access_number", access_number_);
}
void Mobile_network_settings::set_access_number(const std::string& number) {
    write("Mobile_network_settings::set_access_number", access_number_, number);
}

}  // namespace velkor::ruvo
