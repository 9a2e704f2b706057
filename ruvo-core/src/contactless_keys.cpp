// The key values: each access is a core operation of its own. Key bytes are secrets: a write
// records only their length.
#include "velkor/ruvo/contactless_keys.h"

#include <string>

#include "value_fields.h"

namespace velkor::ruvo {

namespace {

using fields::read;
using fields::write;

// Overload for Key_bytes fields. It records the operation, then only the value's size, e.g. '16
// bytes' for a 16-byte key, so the key bytes never enter the argument record.
void write(const char* operation, Key_bytes& field, const Key_bytes& value) {
    sim::operation(operation);
    sim::record_argument(operation, std::to_string(value.size()) + " bytes");
    // The assignment comes after both records, so the call is already recorded even if the copy
    // throws.
    field = value;
}

}  // namespace

// Records only the operation. Every field is left to its declaration's initializer.
Contactless_desfire_key::Contactless_desfire_key() {
    sim::operation("Contactless_desfire_key::Contactless_desfire_key");
}

// Stores each value as given and records only the operation name, with no argument record. Neither
// the key bytes nor their length are recorded at construction. The dates are plain strings kept
// without parsing.
Contactless_desfire_key::Contactless_desfire_key(Contactless_cipher_algo cipher_algo, unsigned int key_id,
                                                 const Key_bytes& key_value, const std::string& validity_start_date,
                                                 const std::string& validity_end_date, unsigned int version)
    : cipher_algo_(cipher_algo),
      key_id_(key_id),
      key_value_(key_value),
      validity_start_date_(validity_start_date),
      validity_end_date_(validity_end_date),
      version_(version) {
    sim::operation("Contactless_desfire_key::Contactless_desfire_key");
}

Contactless_cipher_algo Contactless_desfire_key::get_cipher_algo() const {
    return read("Contactless_desfire_key::get_cipher_algo", cipher_algo_);
}
void Contactless_desfire_key::set_cipher_algo(Contactless_cipher_algo value) {
    write("Contactless_desfire_key::set_cipher_algo", cipher_algo_, value);
}

unsigned int Contactless_desfire_key::get_key_id() const {
    return read("Contactless_desfire_key::get_key_id", key_id_);
}
void Contactless_desfire_key::set_key_id(unsigned int value) {
    write("Contactless_desfire_key::set_key_id", key_id_, value);
}

// Returns the key bytes themselves, by value. The setter's record, by contrast, carries only their
// length.
Key_bytes Contactless_desfire_key::get_key_value() const {
    return read("Contactless_desfire_key::get_key_value", key_value_);
}
// value is Key_bytes, so the length-only overload above handles it, not fields::write.
void Contactless_desfire_key::set_key_value(const Key_bytes& value) {
    write("Contactless_desfire_key::set_key_value", key_value_, value);
}

std::string Contactless_desfire_key::get_validity_start_date() const {
    return read("Contactless_desfire_key::get_validity_start_date", validity_start_date_);
}
// Any string is accepted. Nothing checks its format or that it comes before the end date.
void Contactless_desfire_key::set_validity_start_date(const std::string& value) {
    write("Contactless_desfire_key::set_validity_start_date", validity_start_date_, value);
}

std::string Contactless_desfire_key::get_validity_end_date() const {
    return read("Contactless_desfire_key::get_validity_end_date", validity_end_date_);
}
void Contactless_desfire_key::set_validity_end_date(const std::string& value) {
    write("Contactless_desfire_key::set_validity_end_date", validity_end_date_, value);
}

unsigned int Contactless_desfire_key::get_version() const {
    return read("Contactless_desfire_key::get_version", version_);
}
// Like the other non-key setters, this goes through fields::write rather than the length-only
// overload.
void Contactless_desfire_key::set_version(unsigned int value) {
    write("Contactless_desfire_key::set_version", version_, value);
}

Contactless_mifare_key::Contactless_mifare_key() {
    sim::operation("Contactless_mifare_key::Contactless_mifare_key");
}

// Holds two keys for one sector, key_a and key_b, both stored as given. Like the other key
// constructors, it records no argument.
Contactless_mifare_key::Contactless_mifare_key(unsigned int sector_number, Contactless_cipher_algo cipher_algo,
                                               const Key_bytes& key_a, const Key_bytes& key_b,
                                               const std::string& validity_start_date,
                                               const std::string& validity_end_date, unsigned int version)
    : sector_number_(sector_number),
      cipher_algo_(cipher_algo),
      key_a_(key_a),
      key_b_(key_b),
      validity_start_date_(validity_start_date),
      validity_end_date_(validity_end_date),
      version_(version) {
    sim::operation("Contactless_mifare_key::Contactless_mifare_key");
}

// Returns the sector number as stored. Nothing in this file limits its range.
unsigned int Contactless_mifare_key::get_sector_number() const {
    return read("Contactless_mifare_key::get_sector_number", sector_number_);
}
void Contactless_mifare_key::set_sector_number(unsigned int value) {
    write("Contactless_mifare_key::set_sector_number", sector_number_, value);
}

Contactless_cipher_algo Contactless_mifare_key::get_cipher_algo() const {
    return read("Contactless_mifare_key::get_cipher_algo", cipher_algo_);
}
void Contactless_mifare_key::set_cipher_algo(Contactless_cipher_algo value) {
    write("Contactless_mifare_key::set_cipher_algo", cipher_algo_, value);
}

Key_bytes Contactless_mifare_key::get_key_a() const {
    return read("Contactless_mifare_key::get_key_a", key_a_);
}
// Uses a length-only record, as every Key_bytes setter in this file does: a 6-byte key_a is
// recorded as '6 bytes'.
void Contactless_mifare_key::set_key_a(const Key_bytes& value) {
    write("Contactless_mifare_key::set_key_a", key_a_, value);
}

Key_bytes Contactless_mifare_key::get_key_b() const {
    return read("Contactless_mifare_key::get_key_b", key_b_);
}
// key_b is recorded the same way as key_a, so the two keys are told apart only by the operation
// name.
void Contactless_mifare_key::set_key_b(const Key_bytes& value) {
    write("Contactless_mifare_key::set_key_b", key_b_, value);
}

std::string Contactless_mifare_key::get_validity_start_date() const {
    return read("Contactless_mifare_key::get_validity_start_date", validity_start_date_);
}
void Contactless_mifare_key::set_validity_start_date(const std::string& value) {
    write("Contactless_mifare_key::set_validity_start_date", validity_start_date_, value);
}

std::string Contactless_mifare_key::get_validity_end_date() const {
    return read("Contactless_mifare_key::get_validity_end_date", validity_end_date_);
}
void Contactless_mifare_key::set_validity_end_date(const std::string& value) {
    write("Contactless_mifare_key::set_validity_end_date", validity_end_date_, value);
}

unsigned int Contactless_mifare_key::get_version() const {
    return read("Contactless_mifare_key::get_version", version_);
}
void Contactless_mifare_key::set_version(unsigned int value) {
    write("Contactless_mifare_key::set_version", version_, value);
}

Contactless_iclass_key::Contactless_iclass_key() {
    sim::operation("Contactless_iclass_key::Contactless_iclass_key");
}

// The page index comes first, then the two keys, the dates and the version. All are stored
// unchecked.
Contactless_iclass_key::Contactless_iclass_key(unsigned int page_index, const Key_bytes& key_1, const Key_bytes& key_2,
                                               const std::string& validity_start_date,
                                               const std::string& validity_end_date, unsigned int version)
    : page_index_(page_index),
      key_1_(key_1),
      key_2_(key_2),
      validity_start_date_(validity_start_date),
      validity_end_date_(validity_end_date),
      version_(version) {
    sim::operation("Contactless_iclass_key::Contactless_iclass_key");
}

unsigned int Contactless_iclass_key::get_page_index() const {
    return read("Contactless_iclass_key::get_page_index", page_index_);
}
// Goes through fields::write, so the index is handled like any other non-key value.
void Contactless_iclass_key::set_page_index(unsigned int value) {
    write("Contactless_iclass_key::set_page_index", page_index_, value);
}

Key_bytes Contactless_iclass_key::get_key_1() const {
    return read("Contactless_iclass_key::get_key_1", key_1_);
}
// key_1 and key_2 each get a length-only record, e.g. '8 bytes'.
void Contactless_iclass_key::set_key_1(const Key_bytes& value) {
    write("Contactless_iclass_key::set_key_1", key_1_, value);
}

Key_bytes Contactless_iclass_key::get_key_2() const {
    return read("Contactless_iclass_key::get_key_2", key_2_);
}
// Same length-only record as key_1.
void Contactless_iclass_key::set_key_2(const Key_bytes& value) {
    write("Contactless_iclass_key::set_key_2", key_2_, value);
}

std::string Contactless_iclass_key::get_validity_start_date() const {
    return read("Contactless_iclass_key::get_validity_start_date", validity_start_date_);
}
void Contactless_iclass_key::set_validity_start_date(const std::string& value) {
    write("Contactless_iclass_key::set_validity_start_date", validity_start_date_, value);
}

std::string Contactless_iclass_key::get_validity_end_date() const {
    return read("Contactless_iclass_key::get_validity_end_date", validity_end_date_);
}
void Contactless_iclass_key::set_validity_end_date(const std::string& value) {
    write("Contactless_iclass_key::set_validity_end_date", validity_end_date_, value);
}

unsigned int Contactless_iclass_key::get_version() const {
    return read("Contactless_iclass_key::get_version", version_);
}
void Contactless_iclass_key::set_version(unsigned int value) {
    write("Contactless_iclass_key::set_version", version_, value);
}

Contactless_q3_key::Contactless_q3_key() {
    sim::operation("Contactless_q3_key::Contactless_q3_key");
}

// Takes the key first and the sector index second, the reverse of the Mifare constructor's
// sector-first order.
Contactless_q3_key::Contactless_q3_key(const Key_bytes& key, unsigned int sector_index)
    : key_(key), sector_index_(sector_index) {
    sim::operation("Contactless_q3_key::Contactless_q3_key");
}

Key_bytes Contactless_q3_key::get_key() const {
    return read("Contactless_q3_key::get_key", key_);
}
void Contactless_q3_key::set_key(const Key_bytes& value) {
    // Length-only record. The key is returned in full only by get_key.
    write("Contactless_q3_key::set_key", key_, value);
}

unsigned int Contactless_q3_key::get_sector_index() const {
    return read("Contactless_q3_key::get_sector_index", sector_index_);
}
void Contactless_q3_key::set_sector_index(unsigned int value) {
    // Stored unchecked, like the other index and sector fields here.
    write("Contactless_q3_key::set_sector_index", sector_index_, value);
}

Rsa_key::Rsa_key() {
    sim::operation("Rsa_key::Rsa_key");
}

// The private exponent, public exponent and modulo are all Key_bytes and are stored as given.
// Construction records none of them, not even their lengths.
Rsa_key::Rsa_key(unsigned int index, const Key_bytes& private_exponent, const Key_bytes& public_exponent,
                 const Key_bytes& modulo, const std::string& validity_start_date, const std::string& validity_end_date,
                 unsigned int version)
    : index_(index),
      private_exponent_(private_exponent),
      public_exponent_(public_exponent),
      modulo_(modulo),
      validity_start_date_(validity_start_date),
      validity_end_date_(validity_end_date),
      version_(version) {
    sim::operation("Rsa_key::Rsa_key");
}

unsigned int Rsa_key::get_index() const {
    return read("Rsa_key::get_index", index_);
}
void Rsa_key::set_index(unsigned int value) {
    write("Rsa_key::set_index", index_, value);
}

Key_bytes Rsa_key::get_private_exponent() const {
    return read("Rsa_key::get_private_exponent", private_exponent_);
}
// Length-only record: a 256-byte private exponent is recorded as '256 bytes'.
void Rsa_key::set_private_exponent(const Key_bytes& value) {
    write("Rsa_key::set_private_exponent", private_exponent_, value);
}

Key_bytes Rsa_key::get_public_exponent() const {
    return read("Rsa_key::get_public_exponent", public_exponent_);
}
// The public exponent is also Key_bytes, so it too is recorded only by length, even though it is
// not secret.
void Rsa_key::set_public_exponent(const Key_bytes& value) {
    write("Rsa_key::set_public_exponent", public_exponent_, value);
}

Key_bytes Rsa_key::get_modulo() const {
    return read("Rsa_key::get_modulo", modulo_);
}
// The modulo follows the same Key_bytes rule: only its size reaches the record.
void Rsa_key::set_modulo(const Key_bytes& value) {
    write("Rsa_key::set_modulo", modulo_, value);
}

std::string Rsa_key::get_validity_start_date() const {
    return read("Rsa_key::get_validity_start_date", validity_start_date_);
}
void Rsa_key::set_validity_start_date(const std::string& value) {
    write("Rsa_key::set_validity_start_date", validity_start_date_, value);
}

std::string Rsa_key::get_validity_end_date() const {
    return read("Rsa_key::get_validity_end_date", validity_end_date_);
}
void Rsa_key::set_validity_end_date(const std::string& value) {
    write("Rsa_key::set_validity_end_date", validity_end_date_, value);
}

// Returns the version as stored. Nothing here compares versions or dates.
unsigned int Rsa_key::get_version() const {
    return read("Rsa_key::get_version", version_);
}
void Rsa_key::set_version(unsigned int value) {
    write("Rsa_key::set_version", version_, value);
}

Usb_script_key::Usb_script_key() {
    sim::operation("Usb_script_key::Usb_script_key");
}

// The only field is the key. Construction records the operation but no length.
Usb_script_key::Usb_script_key(const Key_bytes& key) : key_(key) {
    sim::operation("Usb_script_key::Usb_script_key");
}

Key_bytes Usb_script_key::get_key() const {
    return read("Usb_script_key::get_key", key_);
}
// Length-only record, e.g. '32 bytes' for a 32-byte key.
void Usb_script_key::set_key(const Key_bytes& value) {
    write("Usb_script_key::set_key", key_, value);
}

Aes_key::Aes_key() {
    sim::operation("Aes_key::Aes_key");
}

// Stores the id, key bytes, dates and version as given. The key's length is not checked against
// any AES size.
Aes_key::Aes_key(unsigned int key_id, const Key_bytes& key_value, const std::string& validity_start_date,
                 const std::string& validity_end_date, unsigned int version)
    : key_id_(key_id),
      key_value_(key_value),
      validity_start_date_(validity_start_date),
      validity_end_date_(validity_end_date),
      version_(version) {
    sim::operation("Aes_key::Aes_key");
}

unsigned int Aes_key::get_key_id() const {
    return read("Aes_key::get_key_id", key_id_);
}
void Aes_key::set_key_id(unsigned int value) {
    write("Aes_key::set_key_id", key_id_, value);
}

// Returns the full key bytes by value, unlike the setter's length-only record.
Key_bytes Aes_key::get_key_value() const {
    return read("Aes_key::get_key_value", key_value_);
}
// Key_bytes again, so only the length is recorded, e.g. '16 bytes'.
void Aes_key::set_key_value(const Key_bytes& value) {
    write("Aes_key::set_key_value", key_value_, value);
}

std::string Aes_key::get_validity_start_date() const {
    return read("Aes_key::get_validity_start_date", validity_start_date_);
}
void Aes_key::set_validity_start_date(const std::string& value) {
    write("Aes_key::set_validity_start_date", validity_start_date_, value);
}

std::string Aes_key::get_validity_end_date() const {
    return read("Aes_key::get_validity_end_date", validity_end_date_);
}
void Aes_key::set_validity_end_date(const std::string& value) {
    write("Aes_key::set_validity_end_date", validity_end_date_, value);
}

// Returns the version through fields::read with this method's qualified name.
unsigned int Aes_key::get_version() const {
    return read("Aes_key::get_version", version_);
}
void Aes_key::set_version(unsigned int value) {
    write("Aes_key::set_version", version_, value);
}

}  // namespace velkor::ruvo
