// The SEOS key: each access is a core operation of its own. Key bytes are secrets: a write records
// only their length.
#include "velkor/ruvo/seos_key.h"

#include "value_fields.h"

namespace velkor::ruvo {

namespace {

using fields::read;
using fields::write;

// For Key_bytes fields the record holds only the size, e.g. a 16-byte key is recorded as "16
// bytes". The whole value then replaces the field.
void write(const char* operation, Key_bytes& field, const Key_bytes& value) {
    sim::operation(operation);
    sim::record_argument(operation, std::to_string(value.size()) + " bytes");
    field = value;
}

}  // namespace

// Reports the operation but records no argument, since nothing is passed in.
Contactless_seos_key::Contactless_seos_key() {
    sim::operation("Contactless_seos_key::Contactless_seos_key");
}

Contactless_seos_key::Contactless_seos_key(Contactless_cipher_algo cipher_algo, unsigned int key_id,
                                           const Key_bytes& key_value, const std::string& validity_start_date,
                                           const std::string& validity_end_date)
    : cipher_algo_(cipher_algo),
      key_id_(key_id),
      key_value_(key_value),
      validity_start_date_(validity_start_date),
      validity_end_date_(validity_end_date) {
    sim::operation("Contactless_seos_key::Contactless_seos_key");
    // One record carries all five arguments separated by spaces, with the key reduced to its
    // length. For example, algo 1, id 7 and a 16-byte key give "1 7 16 bytes" followed by the two
    // date strings as passed. The dates are not checked.
    sim::record_argument("Contactless_seos_key::Contactless_seos_key",
                         std::to_string(cipher_algo) + " " + std::to_string(key_id) + " " +
                             std::to_string(key_value.size()) + " bytes " + validity_start_date + " " +
                             validity_end_date);
}

Contactless_cipher_algo Contactless_seos_key::get_cipher_algo() const {
    return read("Contactless_seos_key::get_cipher_algo", cipher_algo_);
}
void Contactless_seos_key::set_cipher_algo(Contactless_cipher_algo value) {
    write("Contactless_seos_key::set_cipher_algo", cipher_algo_, value);
}

unsigned int Contactless_seos_key::get_key_id() const {
    return read("Contactless_seos_key::get_key_id", key_id_);
}
void Contactless_seos_key::set_key_id(unsigned int value) {
    write("Contactless_seos_key::set_key_id", key_id_, value);
}

// The getter hands the full key bytes back to the caller as a Key_bytes value.
Key_bytes Contactless_seos_key::get_key_value() const {
    return read("Contactless_seos_key::get_key_value", key_value_);
}
// Passes a Key_bytes value to write, which the local overload above takes, so the new key is
// recorded by its length only.
void Contactless_seos_key::set_key_value(const Key_bytes& value) {
    write("Contactless_seos_key::set_key_value", key_value_, value);
}

// The validity dates are stored and returned as the strings given. Neither their format nor the
// order of start and end is checked here.
std::string Contactless_seos_key::get_validity_start_date() const {
    return read("Contactless_seos_key::get_validity_start_date", validity_start_date_);
}
void Contactless_seos_key::set_validity_start_date(const std::string& value) {
    write("Contactless_seos_key::set_validity_start_date", validity_start_date_, value);
}

std::string Contactless_seos_key::get_validity_end_date() const {
    return read("Contactless_seos_key::get_validity_end_date", validity_end_date_);
}
void Contactless_seos_key::set_validity_end_date(const std::string& value) {
    write("Contactless_seos_key::set_validity_end_date", validity_end_date_, value);
}

}  // namespace velkor::ruvo
