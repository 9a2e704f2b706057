// The access rule of one user of a newer-family terminal: which checks trigger an access, which
// references are checked, which controls follow. It travels as the bytes of serialize().
#pragma once

#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum User_access_face_auth_rule_type : int {
    FACE_AUTH_RULE_NONE = 0,
    FACE_AUTH_RULE_OPTIONAL = 1,
    FACE_AUTH_RULE_MANDATORY = 2,
};

// A check has a value once set (by its setter or by deserialize); reset() forgets every value.
// Checks never set read false (or FACE_AUTH_RULE_NONE).
class Vexa_user_access_rule {
public:
    Vexa_user_access_rule();
    virtual ~Vexa_user_access_rule() = default;

    std::vector<unsigned char> serialize() const;
    // Bytes that serialize() gave; others: Argument_exception, the rule unchanged.
    void deserialize(const std::vector<unsigned char>& bytes);
    void reset();
    bool operator==(const Vexa_user_access_rule& other) const;

    bool get_trigger_check_finger_bio() const;
    void set_trigger_check_finger_bio(bool check);
    bool get_trigger_check_contactless() const;
    void set_trigger_check_contactless(bool check);
    bool is_trigger_check_contactless_set() const;
    bool get_trigger_check_keyboard() const;
    void set_trigger_check_keyboard(bool check);
    bool is_trigger_check_keyboard_set() const;
    bool get_trigger_check_external_port() const;
    void set_trigger_check_external_port(bool check);
    bool get_trigger_check_QR_code() const;
    void set_trigger_check_QR_code(bool check);
    bool is_trigger_check_QR_code_set() const;
    bool get_reference_check_terminal() const;
    void set_reference_check_terminal(bool check);
    bool get_reference_check_smart_card() const;
    void set_reference_check_smart_card(bool check);

    bool get_control_check_pin_control() const;
    void set_control_check_pin_control(bool check);
    bool is_control_check_pin_control_set() const;
    bool get_control_check_finger_bio_control() const;
    void set_control_check_finger_bio_control(bool check);
    User_access_face_auth_rule_type get_control_check_user_access_face_auth_rule() const;
    void set_control_check_user_access_face_auth_rule(User_access_face_auth_rule_type rule);
    bool is_control_check_user_access_face_auth_rule_set() const;
    bool get_control_check_job_code_control() const;
    void set_control_check_job_code_control(bool check);
    bool is_control_check_job_code_control_set() const;
    bool get_control_check_tna_control() const;
    void set_control_check_tna_control(bool check);
    bool is_control_check_tna_control_set() const;
    bool get_allow_bio_substitution() const;
    void set_allow_bio_substitution(bool allow);
    bool is_allow_bio_substitution_set() const;

    // The checks, in the order of the serialized form.
    enum Check : int {
        TRIGGER_FINGER_BIO,
        TRIGGER_CONTACTLESS,
        TRIGGER_KEYBOARD,
        TRIGGER_EXTERNAL_PORT,
        TRIGGER_QR_CODE,
        REFERENCE_TERMINAL,
        REFERENCE_SMART_CARD,
        CONTROL_PIN,
        CONTROL_FINGER_BIO,
        CONTROL_FACE_AUTH_RULE,
        CONTROL_JOB_CODE,
        CONTROL_TNA,
        ALLOW_BIO_SUBSTITUTION,
        CHECK_COUNT
    };

private:
    int get(const char* operation, Check check) const;
    bool is_set(const char* operation, Check check) const;
    void set(const char* operation, Check check, int value);

    // -1: never set.
    int values_[CHECK_COUNT];
    Instance_count live_{"Vexa_user_access_rule"};
};

}  // namespace velkor::ruvo
