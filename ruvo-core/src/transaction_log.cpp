/*
 * Holds a Vexa transaction log entry whose values are moved in at construction, and a simple
 * iterator over raw user log records. Each entry getter reads one member of values_ through
 * fields::read, tagged with its qualified name. The iterator keeps a list of byte records and a
 * position that next advances by one. A caller asks has_next before each next, because next throws
 * once the records run out.
 */
#include "velkor/ruvo/transaction_log.h"

#include <utility>

#include "velkor/ruvo/exceptions.h"
#include "value_fields.h"

namespace velkor::ruvo {

// The values bundle is moved into values_, and every getter below reads from it.
Vexa_transaction_log_entry::Vexa_transaction_log_entry(Transaction_values values) : values_(std::move(values)) {
    sim::operation("Vexa_transaction_log_entry::Vexa_transaction_log_entry");
}

// This getter is not const, so it can only be called on an entry that is not const.
std::vector<std::string> Vexa_transaction_log_entry::get_available_fields() {
    return fields::read("Vexa_transaction_log_entry::get_available_fields", values_.available_fields);
}

Operation_log_status Vexa_transaction_log_entry::get_action_status() const {
    return fields::read("Vexa_transaction_log_entry::get_action_status", values_.action_status);
}

std::string Vexa_transaction_log_entry::get_date() const {
    return fields::read("Vexa_transaction_log_entry::get_date", values_.date);
}

std::string Vexa_transaction_log_entry::get_name() const {
    return fields::read("Vexa_transaction_log_entry::get_name", values_.name);
}

std::string Vexa_transaction_log_entry::get_first_name() const {
    return fields::read("Vexa_transaction_log_entry::get_first_name", values_.first_name);
}

unsigned int Vexa_transaction_log_entry::get_channel() const {
    return fields::read("Vexa_transaction_log_entry::get_channel", values_.channel);
}

// The action data comes back as a byte vector by value, so the caller gets a vector of its own.
std::vector<unsigned char> Vexa_transaction_log_entry::get_action_data() const {
    return fields::read("Vexa_transaction_log_entry::get_action_data", values_.action_data);
}

Log_action Vexa_transaction_log_entry::get_action() const {
    return fields::read("Vexa_transaction_log_entry::get_action", values_.action);
}

std::string Vexa_transaction_log_entry::get_user_id() const {
    return fields::read("Vexa_transaction_log_entry::get_user_id", values_.user_id);
}

std::string Vexa_transaction_log_entry::get_csn() const {
    return fields::read("Vexa_transaction_log_entry::get_csn", values_.csn);
}

unsigned int Vexa_transaction_log_entry::get_job_code() const {
    return fields::read("Vexa_transaction_log_entry::get_job_code", values_.job_code);
}

unsigned int Vexa_transaction_log_entry::get_duration_in_seconds() const {
    return fields::read("Vexa_transaction_log_entry::get_duration_in_seconds", values_.duration_in_seconds);
}

unsigned int Vexa_transaction_log_entry::get_match_biometric_id() const {
    return fields::read("Vexa_transaction_log_entry::get_match_biometric_id", values_.match_biometric_id);
}

unsigned int Vexa_transaction_log_entry::get_pressed_key() const {
    return fields::read("Vexa_transaction_log_entry::get_pressed_key", values_.pressed_key);
}

// The picture is a plain byte vector, and the infrared picture further down is held in a separate
// member.
std::vector<unsigned char> Vexa_transaction_log_entry::get_picture() const {
    return fields::read("Vexa_transaction_log_entry::get_picture", values_.picture);
}

unsigned int Vexa_transaction_log_entry::get_error_code() const {
    return fields::read("Vexa_transaction_log_entry::get_error_code", values_.error_code);
}

// The matching score is a signed long long, the only field here of that type.
long long Vexa_transaction_log_entry::get_matching_score() const {
    return fields::read("Vexa_transaction_log_entry::get_matching_score", values_.matching_score);
}

unsigned int Vexa_transaction_log_entry::get_user_role() const {
    return fields::read("Vexa_transaction_log_entry::get_user_role", values_.user_role);
}

// The two user control types returned here and below are the ones defined in user_control.cpp.
User_control_reference Vexa_transaction_log_entry::get_referenced_user_control() const {
    return fields::read("Vexa_transaction_log_entry::get_referenced_user_control", values_.referenced_user_control);
}

User_control_check Vexa_transaction_log_entry::get_to_do_user_control() const {
    return fields::read("Vexa_transaction_log_entry::get_to_do_user_control", values_.to_do_user_control);
}

User_control_check Vexa_transaction_log_entry::get_done_user_control() const {
    return fields::read("Vexa_transaction_log_entry::get_done_user_control", values_.done_user_control);
}

std::string Vexa_transaction_log_entry::get_unique_id() const {
    return fields::read("Vexa_transaction_log_entry::get_unique_id", values_.unique_id);
}

Mask_presence Vexa_transaction_log_entry::get_mask_presence() const {
    return fields::read("Vexa_transaction_log_entry::get_mask_presence", values_.mask_presence);
}

std::vector<unsigned char> Vexa_transaction_log_entry::get_picture_infrared() const {
    return fields::read("Vexa_transaction_log_entry::get_picture_infrared", values_.picture_infrared);
}

// records_ is left empty, so if position_ starts at zero, has_next returns false and next throws
// at once.
User_log_iterator::User_log_iterator() {
    sim::operation("User_log_iterator::User_log_iterator");
}

// The records are moved in, and they are returned in the same order as given.
User_log_iterator::User_log_iterator(std::vector<std::vector<unsigned char>> records) : records_(std::move(records)) {
    sim::operation("User_log_iterator::User_log_iterator");
}

bool User_log_iterator::has_next() const {
    sim::operation("User_log_iterator::has_next");
    // position_ counts the records already returned. With two records, has_next is true at
    // positions 0 and 1 and false at 2.
    return position_ < records_.size();
}

std::vector<unsigned char> User_log_iterator::next() {
    sim::operation("User_log_iterator::next");
    // Past the end, next throws Argument_out_of_range_exception instead of returning an empty
    // vector, and the position stays where it is.
    if (position_ >= records_.size()) throw Argument_out_of_range_exception("no record left in the user log");
    // The post-increment returns the record at the old position and then moves on. The element is
    // copied out, so records_ itself is not changed.
    return records_[position_++];
}

}  // namespace velkor::ruvo
