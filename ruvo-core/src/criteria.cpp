/*
 * Holds a set of optional criteria fields, each pairing a stored value with a flag that says
 * whether a caller ever set it. Setters go through the local set helper, which reports the
 * operation to sim, records the argument text when hooks are active, then stores the value and
 * raises the flag. Getters and is_*_set queries pass the field through fields::read with their own
 * operation name. The numeric action field is the one value kept without a flag.
 */
#include "velkor/ruvo/criteria.h"

#include "value_fields.h"

namespace velkor::ruvo {

namespace {
using fields::shown;
// Renders a byte pattern as text by copying each byte into a character, so set_db_pattern can
// record its argument. The using-declaration keeps the fields::shown overloads in the same
// overload set for the other value types.
std::string shown(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Stores a value and marks its field set; the value received is recorded for the tests.
template <class Field, class V>
void set(const char* operation, Field& field, const V& value) {
    // The operation is reported on every call, but the argument text is built only when hooks are
    // active.
    sim::operation(operation);
    if (sim::hooks_active()) sim::record_argument(operation, shown(value));
    // The value is stored before the flag is raised. None of the methods here lowers the flag
    // again, so after a first set the matching is_*_set query stays true, even when the value set
    // equals what the field held before.
    field.value = value;
    field.set = true;
}
}  // namespace

// Records only the operation; every field keeps its declared initial state.
Criteria::Criteria() {
    sim::operation("Criteria::Criteria");
}

void Criteria::set_filter(Operation_log_filter value) {
    set("Criteria::set_filter", filter_, value);
}
// Returns the stored value whether or not it was ever set; call is_filter_set to tell a chosen
// filter from an untouched one.
Operation_log_filter Criteria::get_filter() {
    return fields::read("Criteria::get_filter", filter_.value);
}
bool Criteria::is_filter_set() {
    return fields::read("Criteria::is_filter_set", filter_.set);
}

void Criteria::set_action_status(Operation_log_status value) {
    set("Criteria::set_action_status", action_status_, value);
}
Operation_log_status Criteria::get_action_status() {
    return fields::read("Criteria::get_action_status", action_status_.value);
}
bool Criteria::is_action_status_set() {
    return fields::read("Criteria::is_action_status_set", action_status_.set);
}

void Criteria::set_date_to(std::string value) {
    set("Criteria::set_date_to", date_to_, value);
}
std::string Criteria::get_date_to() {
    return fields::read("Criteria::get_date_to", date_to_.value);
}
bool Criteria::is_date_to_set() {
    return fields::read("Criteria::is_date_to_set", date_to_.set);
}

void Criteria::set_date_from(std::string value) {
    set("Criteria::set_date_from", date_from_, value);
}
std::string Criteria::get_date_from() {
    return fields::read("Criteria::get_date_from", date_from_.value);
}
bool Criteria::is_date_from_set() {
    return fields::read("Criteria::is_date_from_set", date_from_.set);
}

void Criteria::set_user_id(std::string value) {
    set("Criteria::set_user_id", user_id_, value);
}
std::string Criteria::get_user_id() {
    return fields::read("Criteria::get_user_id", user_id_.value);
}
bool Criteria::is_user_id_set() {
    return fields::read("Criteria::is_user_id_set", user_id_.set);
}

void Criteria::set_log_action(Log_action value) {
    set("Criteria::set_log_action", log_action_, value);
}
Log_action Criteria::get_log_action() {
    return fields::read("Criteria::get_log_action", log_action_.value);
}
bool Criteria::is_log_action_set() {
    return fields::read("Criteria::is_log_action_set", log_action_.set);
}

void Criteria::set_photo_status(bool value) {
    set("Criteria::set_photo_status", photo_status_, value);
}
bool Criteria::get_photo_status() {
    return fields::read("Criteria::get_photo_status", photo_status_.value);
}
bool Criteria::is_photo_status_set() {
    return fields::read("Criteria::is_photo_status_set", photo_status_.set);
}

// The pattern is copied whole into the field, and its bytes, not its length, go to the recorded
// argument through the local shown overload.
void Criteria::set_db_pattern(const std::vector<unsigned char>& value) {
    set("Criteria::set_db_pattern", db_pattern_, value);
}
std::vector<unsigned char> Criteria::get_db_pattern() {
    return fields::read("Criteria::get_db_pattern", db_pattern_.value);
}
bool Criteria::is_db_pattern_set() {
    return fields::read("Criteria::is_db_pattern_set", db_pattern_.set);
}

// Offset and count pairs are stored as given, with no range check here, so a negative offset is
// kept unchanged.
void Criteria::set_access_line_offset(int value) {
    set("Criteria::set_access_line_offset", access_line_offset_, value);
}
int Criteria::get_access_line_offset() {
    return fields::read("Criteria::get_access_line_offset", access_line_offset_.value);
}
bool Criteria::is_access_line_offset_set() {
    return fields::read("Criteria::is_access_line_offset_set", access_line_offset_.set);
}

void Criteria::set_access_nb_line(int value) {
    set("Criteria::set_access_nb_line", access_nb_line_, value);
}
int Criteria::get_access_nb_line() {
    return fields::read("Criteria::get_access_nb_line", access_nb_line_.value);
}
bool Criteria::is_access_nb_line_set() {
    return fields::read("Criteria::is_access_nb_line_set", access_nb_line_.set);
}

void Criteria::set_db_line_offset(int value) {
    set("Criteria::set_db_line_offset", db_line_offset_, value);
}
int Criteria::get_db_line_offset() {
    return fields::read("Criteria::get_db_line_offset", db_line_offset_.value);
}
bool Criteria::is_db_line_offset_set() {
    return fields::read("Criteria::is_db_line_offset_set", db_line_offset_.set);
}

void Criteria::set_db_nb_line(int value) {
    set("Criteria::set_db_nb_line", db_nb_line_, value);
}
int Criteria::get_db_nb_line() {
    return fields::read("Criteria::get_db_nb_line", db_nb_line_.value);
}
bool Criteria::is_db_nb_line_set() {
    return fields::read("Criteria::is_db_nb_line_set", db_nb_line_.set);
}

void Criteria::set_log_line_offset(int value) {
    set("Criteria::set_log_line_offset", log_line_offset_, value);
}
int Criteria::get_log_line_offset() {
    return fields::read("Criteria::get_log_line_offset", log_line_offset_.value);
}
bool Criteria::is_log_line_offset_set() {
    return fields::read("Criteria::is_log_line_offset_set", log_line_offset_.set);
}

void Criteria::set_log_nb_line(int value) {
    set("Criteria::set_log_nb_line", log_nb_line_, value);
}
int Criteria::get_log_nb_line() {
    return fields::read("Criteria::get_log_nb_line", log_nb_line_.value);
}
bool Criteria::is_log_nb_line_set() {
    return fields::read("Criteria::is_log_nb_line_set", log_nb_line_.set);
}

void Criteria::set_read_status(Read_status value) {
    set("Criteria::set_read_status", read_status_, value);
}
Read_status Criteria::get_read_status() {
    return fields::read("Criteria::get_read_status", read_status_.value);
}
bool Criteria::is_read_status_set() {
    return fields::read("Criteria::is_read_status_set", read_status_.set);
}

// Unlike the other setters, this writes through fields::write and keeps no set flag, so a caller
// cannot tell a chosen numeric action from the initial one.
void Criteria::set_thrift_numeric_action(int value) {
    fields::write("Criteria::set_thrift_numeric_action", thrift_numeric_action_, value);
}
int Criteria::get_thrift_numeric_action() {
    return fields::read("Criteria::get_thrift_numeric_action", thrift_numeric_action_);
}

void Criteria::set_start_unique_id(std::string value) {
    set("Criteria::set_start_unique_id", start_unique_id_, value);
}
// Returns the stored string unchanged; the start identifier is held only in text form here.
std::string Criteria::get_start_unique_id_as_string() {
    return fields::read("Criteria::get_start_unique_id_as_string", start_unique_id_.value);
}
bool Criteria::is_start_unique_id_set() {
    return fields::read("Criteria::is_start_unique_id_set", start_unique_id_.set);
}

// The start and end identifiers are set and flagged independently, and nothing here checks their
// order.
void Criteria::set_end_unique_id(std::string value) {
    set("Criteria::set_end_unique_id", end_unique_id_, value);
}
std::string Criteria::get_end_unique_id_as_string() {
    return fields::read("Criteria::get_end_unique_id_as_string", end_unique_id_.value);
}
bool Criteria::is_end_unique_id_set() {
    return fields::read("Criteria::is_end_unique_id_set", end_unique_id_.set);
}

}  // namespace velkor::ruvo
