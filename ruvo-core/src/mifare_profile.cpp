// The MIFARE card profile: plain values; each public operation is a core operation of its own.
#include "velkor/ruvo/mifare_profile.h"

#include <string>

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

namespace {

// Builds the comma-joined text of the five settings that the constructors record. The three enums
// are written as their int values, so block 4, 2 blocks and enums with values 1, 0 and 3 give
// "4,2,1,0,3".
std::string settings_text(unsigned int starting_block, unsigned int number_of_blocks, Security_policy policy,
                          Contactless_cipher_algo cipher, Contactless_diversify_algo diversify) {
    return std::to_string(starting_block) + "," + std::to_string(number_of_blocks) + "," +
           std::to_string(static_cast<int>(policy)) + "," + std::to_string(static_cast<int>(cipher)) + "," +
           std::to_string(static_cast<int>(diversify));
}

}  // namespace

// The default constructor only reports the operation and records no argument. The fields keep
// whatever the header initializes them to.
Mifare_profile::Mifare_profile() {
    sim::operation("Mifare_profile::Mifare_profile");
}

Mifare_profile::Mifare_profile(unsigned int starting_block, unsigned int number_of_blocks,
                               Security_policy security_policy, Contactless_cipher_algo cipher_algo,
                               Contactless_diversify_algo diversify_algo)
    : starting_block_(starting_block),
      number_of_blocks_(number_of_blocks),
      security_policy_(security_policy),
      cipher_algo_(cipher_algo),
      diversify_algo_(diversify_algo) {
    sim::operation("Mifare_profile::Mifare_profile");
    // Only the settings are recorded. This overload takes no data, so data_ keeps its default.
    sim::record_argument("Mifare_profile::Mifare_profile",
                         settings_text(starting_block, number_of_blocks, security_policy, cipher_algo, diversify_algo));
}

Mifare_profile::Mifare_profile(unsigned int starting_block, unsigned int number_of_blocks,
                               Security_policy security_policy, Contactless_cipher_algo cipher_algo,
                               Contactless_diversify_algo diversify_algo, const std::vector<unsigned char>& data)
    : starting_block_(starting_block),
      number_of_blocks_(number_of_blocks),
      security_policy_(security_policy),
      cipher_algo_(cipher_algo),
      diversify_algo_(diversify_algo) {
    sim::operation("Mifare_profile::Mifare_profile");
    // Only the byte count of data is appended, never its content. With the settings above and 16
    // bytes, the recorded text is "4,2,1,0,3,16".
    sim::record_argument("Mifare_profile::Mifare_profile",
                         settings_text(starting_block, number_of_blocks, security_policy, cipher_algo, diversify_algo) +
                             "," + std::to_string(data.size()));
    // The bytes are copied into data_ in the body, after the hooks have been called, rather than
    // in the initializer list.
    data_ = data;
}

// Each setter follows the same order: report the operation, record the new value as text, then
// store it. Any unsigned value is accepted as it is.
void Mifare_profile::set_starting_block(unsigned int value) {
    sim::operation("Mifare_profile::set_starting_block");
    sim::record_argument("Mifare_profile::set_starting_block", std::to_string(value));
    starting_block_ = value;
}

// Getters report the operation and record no argument.
unsigned int Mifare_profile::get_starting_block() const {
    sim::operation("Mifare_profile::get_starting_block");
    return starting_block_;
}

void Mifare_profile::set_number_of_blocks(unsigned int value) {
    sim::operation("Mifare_profile::set_number_of_blocks");
    sim::record_argument("Mifare_profile::set_number_of_blocks", std::to_string(value));
    number_of_blocks_ = value;
}

unsigned int Mifare_profile::get_number_of_blocks() const {
    sim::operation("Mifare_profile::get_number_of_blocks");
    return number_of_blocks_;
}

void Mifare_profile::set_security_policy(Security_policy value) {
    sim::operation("Mifare_profile::set_security_policy");
    sim::record_argument("Mifare_profile::set_security_policy", std::to_string(static_cast<int>(value)));
    security_policy_ = value;
}

Security_policy Mifare_profile::get_security_policy() const {
    sim::operation("Mifare_profile::get_security_policy");
    return security_policy_;
}

void Mifare_profile::set_cipher_algo(Contactless_cipher_algo value) {
    sim::operation("Mifare_profile::set_cipher_algo");
    sim::record_argument("Mifare_profile::set_cipher_algo", std::to_string(static_cast<int>(value)));
    cipher_algo_ = value;
}

Contactless_cipher_algo Mifare_profile::get_cipher_algo() const {
    sim::operation("Mifare_profile::get_cipher_algo");
    return cipher_algo_;
}

void Mifare_profile::set_diversify_algo(Contactless_diversify_algo value) {
    sim::operation("Mifare_profile::set_diversify_algo");
    sim::record_argument("Mifare_profile::set_diversify_algo", std::to_string(static_cast<int>(value)));
    diversify_algo_ = value;
}

Contactless_diversify_algo Mifare_profile::get_diversify_algo() const {
    sim::operation("Mifare_profile::get_diversify_algo");
    return diversify_algo_;
}

// As in the constructor, only the size of the new data is recorded.
void Mifare_profile::set_data(const std::vector<unsigned char>& data) {
    sim::operation("Mifare_profile::set_data");
    sim::record_argument("Mifare_profile::set_data", std::to_string(data.size()));
    data_ = data;
}

// The vector is returned by value, so callers get their own copy of data_.
std::vector<unsigned char> Mifare_profile::get_data() const {
    sim::operation("Mifare_profile::get_data");
    return data_;
}

// Unlike the public operations, the _impl methods make no hook calls.
Card_profile_type Mifare_profile::get_profile_type_impl() const {
    return CARD_PROFILE_MIFARE;
}

// What the encoder works with: the data, as one row.
Card_rows Mifare_profile::get_read_data_impl() const {
    // The result holds exactly one row whatever data_ contains.
    return {data_};
}

bool Mifare_profile::is_equal_impl(const Card_profile& other) const {
    // The type is checked first, so a profile of another kind fails before its rows are fetched.
    // This side contributes only data_, so the starting block, block count, policy and algorithms
    // play no part in equality.
    return other.get_profile_type() == CARD_PROFILE_MIFARE && other.get_read_data() == get_read_data_impl();
}

}  // namespace velkor::ruvo
