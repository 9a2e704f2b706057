/*
 * Holds a user access rule as an array of per-check values, where -1 means the check is not set
 * and a set value runs from 0 to its highest allowed value. serialize writes a three-byte header
 * and then one byte per check. deserialize validates the length, the header and every value into a
 * local array, and copies it into the rule only when all of it passes, so a failed call leaves the
 * rule unchanged. Most accessors come from macros that map bool to 1 or 0. An unset check reads as
 * 0, and is_..._set tells an unset check apart from one that is false.
 */
#include "velkor/ruvo/user_access_rule.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

namespace {
// Serialized form: "VR", a format byte, then one byte per check (0xFF: not set).
constexpr unsigned char magic_0 = 'V';
constexpr unsigned char magic_1 = 'R';
// The format byte must match exactly on input, so a different value is rejected.
constexpr unsigned char format = 1;
// The marker 0xFF stands for -1 in the bytes, and it can never clash with a real value, because
// every check's highest value must stay below it.
constexpr unsigned char not_set = 0xFF;
// The header size must equal the three bytes pushed at the start of serialize.
constexpr std::size_t header_size = 3;

// The face auth rule may range up to FACE_AUTH_RULE_MANDATORY, while every other check is boolean
// and stops at 1.
int highest_value(Vexa_user_access_rule::Check check) {
    return check == Vexa_user_access_rule::CONTROL_FACE_AUTH_RULE ? FACE_AUTH_RULE_MANDATORY : 1;
}
}  // namespace

Vexa_user_access_rule::Vexa_user_access_rule() {
    sim::operation("Vexa_user_access_rule::Vexa_user_access_rule");
    // Every check starts unset.
    std::fill(std::begin(values_), std::end(values_), -1);
}

std::vector<unsigned char> Vexa_user_access_rule::serialize() const {
    sim::operation("Vexa_user_access_rule::serialize");
    std::vector<unsigned char> bytes{magic_0, magic_1, format};
    // For example, values {-1, 1, 0} become the bytes 'V', 'R', 1, 0xFF, 1, 0.
    for (int value : values_) bytes.push_back(value < 0 ? not_set : static_cast<unsigned char>(value));
    return bytes;
}

void Vexa_user_access_rule::deserialize(const std::vector<unsigned char>& bytes) {
    sim::operation("Vexa_user_access_rule::deserialize");
    sim::record_argument("Vexa_user_access_rule::deserialize", std::to_string(bytes.size()) + " bytes");
    // The length must be exactly 3 plus CHECK_COUNT, so input that is truncated or has trailing
    // bytes is rejected.
    if (bytes.size() != header_size + CHECK_COUNT || bytes[0] != magic_0 || bytes[1] != magic_1 || bytes[2] != format)
        throw Argument_exception("not a serialized user access rule");
    int values[CHECK_COUNT];
    for (int check = 0; check < CHECK_COUNT; ++check) {
        const unsigned char byte = bytes[header_size + check];
        // 0xFF is accepted as unset. Any other byte must not exceed the check's highest value, so
        // a byte of 2 for a boolean check throws.
        if (byte != not_set && byte > highest_value(static_cast<Check>(check)))
            throw Argument_exception("invalid value in a serialized user access rule");
        values[check] = byte == not_set ? -1 : byte;
    }
    // The new values are committed only after every byte has been validated.
    std::copy(std::begin(values), std::end(values), std::begin(values_));
}

void Vexa_user_access_rule::reset() {
    sim::operation("Vexa_user_access_rule::reset");
    std::fill(std::begin(values_), std::end(values_), -1);
}

// Two rules are equal when every check holds the same value, and an unset check counts as its own
// value, -1.
bool Vexa_user_access_rule::operator==(const Vexa_user_access_rule& other) const {
    return std::equal(std::begin(values_), std::end(values_), std::begin(other.values_));
}

int Vexa_user_access_rule::get(const char* operation, Check check) const {
    sim::operation(operation);
    // An unset check reads as 0, the same as a check set to false.
    return values_[check] < 0 ? 0 : values_[check];
}

bool Vexa_user_access_rule::is_set(const char* operation, Check check) const {
    sim::operation(operation);
    return values_[check] >= 0;
}

void Vexa_user_access_rule::set(const char* operation, Check check, int value) {
    sim::operation(operation);
    sim::record_argument(operation, std::to_string(value));
    // Values run from 0 to the check's highest value. A negative value throws, so only reset or
    // deserialize can make a check unset again.
    if (value < 0 || value > highest_value(check)) throw Argument_out_of_range_exception("value out of range");
    values_[check] = value;
}

// The boolean getter compares the stored value with 0, and the setter stores true as 1 and false
// as 0.
#define RUVO_RULE_CHECK(stem, check)                                    \
    bool Vexa_user_access_rule::get_##stem() const {                    \
        return get("Vexa_user_access_rule::get_" #stem, check) != 0;    \
    }                                                                   \
    void Vexa_user_access_rule::set_##stem(bool value) {                \
        set("Vexa_user_access_rule::set_" #stem, check, value ? 1 : 0); \
    }
#define RUVO_RULE_IS_SET(stem, check)                                    \
    bool Vexa_user_access_rule::is_##stem##_set() const {                \
        return is_set("Vexa_user_access_rule::is_" #stem "_set", check); \
    }

// Not every check gets an is_..._set accessor; for example, the finger bio trigger has only get
// and set.
RUVO_RULE_CHECK(trigger_check_finger_bio, TRIGGER_FINGER_BIO)
RUVO_RULE_CHECK(trigger_check_contactless, TRIGGER_CONTACTLESS)
RUVO_RULE_IS_SET(trigger_check_contactless, TRIGGER_CONTACTLESS)
RUVO_RULE_CHECK(trigger_check_keyboard, TRIGGER_KEYBOARD)
RUVO_RULE_IS_SET(trigger_check_keyboard, TRIGGER_KEYBOARD)
RUVO_RULE_CHECK(trigger_check_external_port, TRIGGER_EXTERNAL_PORT)
RUVO_RULE_CHECK(trigger_check_QR_code, TRIGGER_QR_CODE)
RUVO_RULE_IS_SET(trigger_check_QR_code, TRIGGER_QR_CODE)
RUVO_RULE_CHECK(reference_check_terminal, REFERENCE_TERMINAL)
RUVO_RULE_CHECK(reference_check_smart_card, REFERENCE_SMART_CARD)
RUVO_RULE_CHECK(control_check_pin_control, CONTROL_PIN)
RUVO_RULE_IS_SET(control_check_pin_control, CONTROL_PIN)
RUVO_RULE_CHECK(control_check_finger_bio_control, CONTROL_FINGER_BIO)
RUVO_RULE_IS_SET(control_check_user_access_face_auth_rule, CONTROL_FACE_AUTH_RULE)
RUVO_RULE_CHECK(control_check_job_code_control, CONTROL_JOB_CODE)
RUVO_RULE_IS_SET(control_check_job_code_control, CONTROL_JOB_CODE)
RUVO_RULE_CHECK(control_check_tna_control, CONTROL_TNA)
RUVO_RULE_IS_SET(control_check_tna_control, CONTROL_TNA)
RUVO_RULE_CHECK(allow_bio_substitution, ALLOW_BIO_SUBSTITUTION)
RUVO_RULE_IS_SET(allow_bio_substitution, ALLOW_BIO_SUBSTITUTION)

#undef RUVO_RULE_CHECK
#undef RUVO_RULE_IS_SET

User_access_face_auth_rule_type Vexa_user_access_rule::get_control_check_user_access_face_auth_rule() const {
    // The stored int is cast to the rule type, so an unset rule yields the enum value 0.
    return static_cast<User_access_face_auth_rule_type>(
        get("Vexa_user_access_rule::get_control_check_user_access_face_auth_rule", CONTROL_FACE_AUTH_RULE));
}

// The enum is converted to int and checked against FACE_AUTH_RULE_MANDATORY by set, which throws
// when the value is out of range.
void Vexa_user_access_rule::set_control_check_user_access_face_auth_rule(User_access_face_auth_rule_type rule) {
    set("Vexa_user_access_rule::set_control_check_user_access_face_auth_rule", CONTROL_FACE_AUTH_RULE,
        static_cast<int>(rule));
}

}  // namespace velkor::ruvo
