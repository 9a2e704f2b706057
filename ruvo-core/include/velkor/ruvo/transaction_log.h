// The newer family's transaction log: one decoded entry per transaction, and the iterator over
// the raw records of a user log.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/log_action.h"
#include "velkor/ruvo/log_entry.h"
#include "velkor/ruvo/log_kinds.h"
#include "velkor/ruvo/user_control.h"

namespace velkor::ruvo {

// What a decoded transaction holds.
struct Transaction_values {
    // Every field defaults to zero, empty or its NONE/UNKNOWN value, so any field a decoder leaves
    // unfilled reads that way.
    Operation_log_status action_status = OPERATION_LOG_STATUS_NONE;
    std::string date;
    std::string name;
    std::string first_name;
    unsigned int channel = 0;
    std::vector<unsigned char> action_data;
    Log_action action = NO_LOG_ACTION;
    std::string user_id;
    std::string csn;
    unsigned int job_code = 0;
    unsigned int duration_in_seconds = 0;
    unsigned int match_biometric_id = 0;
    unsigned int pressed_key = 0;
    std::vector<unsigned char> picture;
    unsigned int error_code = 0;
    // The only signed number here, a long long; the other numeric fields are unsigned int.
    long long matching_score = 0;
    unsigned int user_role = 0;
    // The three control fields hold final classes by value. Each carries its own list of available
    // fields, separate from the transaction's list at the end.
    User_control_reference referenced_user_control;
    User_control_check to_do_user_control;
    User_control_check done_user_control;
    std::string unique_id;
    Mask_presence mask_presence = MASK_PRESENCE_UNKNOWN;
    std::vector<unsigned char> picture_infrared;
    std::vector<std::string> available_fields;
};

// Built once from a Transaction_values that is moved or copied in, then read through getters;
// there are no setters.
class Vexa_transaction_log_entry : public Log_entry {
public:
    explicit Vexa_transaction_log_entry(Transaction_values values);

    // Virtual and not const, unlike the other getters, so it cannot be called through a const
    // entry.
    virtual std::vector<std::string> get_available_fields();

    Operation_log_status get_action_status() const;
    std::string get_date() const;
    std::string get_name() const;
    std::string get_first_name() const;
    unsigned int get_channel() const;
    std::vector<unsigned char> get_action_data() const;
    Log_action get_action() const;
    std::string get_user_id() const;
    std::string get_csn() const;
    unsigned int get_job_code() const;
    unsigned int get_duration_in_seconds() const;
    unsigned int get_match_biometric_id() const;
    unsigned int get_pressed_key() const;
    std::vector<unsigned char> get_picture() const;
    unsigned int get_error_code() const;
    long long get_matching_score() const;
    unsigned int get_user_role() const;
    User_control_reference get_referenced_user_control() const;
    User_control_check get_to_do_user_control() const;
    User_control_check get_done_user_control() const;
    std::string get_unique_id() const;
    Mask_presence get_mask_presence() const;
    std::vector<unsigned char> get_picture_infrared() const;

private:
    Transaction_values values_;
    Instance_count live_{"Vexa_transaction_log_entry"};
};

// A forward walk over the raw records of a user log, in the order the terminal gave them.
class User_log_iterator {
public:
    User_log_iterator();
    // Takes the records by value, so a caller can move them in; the iterator owns them from then
    // on.
    explicit User_log_iterator(std::vector<std::vector<unsigned char>> records);
    User_log_iterator(const User_log_iterator&) = default;
    User_log_iterator& operator=(const User_log_iterator&) = default;
    virtual ~User_log_iterator() = default;

    bool has_next() const;
    // The next record; past the last one, Invalid_entry_exception.
    std::vector<unsigned char> next();

private:
    // Owned records. A copy of the iterator copies both the records and position_, so each copy
    // walks on its own.
    std::vector<std::vector<unsigned char>> records_;
    // Index of the record that next() returns; a new iterator starts at the first.
    std::size_t position_ = 0;
    Instance_count live_{"User_log_iterator"};
};

}  // namespace velkor::ruvo
