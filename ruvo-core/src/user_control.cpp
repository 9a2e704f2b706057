/*
 * Implements two read-only sets of user control flags, each with a list of available field names.
 * User_control_check keeps its flags in checks_, an array of check_count bools, and
 * User_control_reference keeps its flags in references_, an array of reference_count bools. Each
 * named getter reads a fixed index through a shared helper, which passes the getter's qualified
 * name and the element to fields::read. The index mapping exists only in the getters, so an array
 * given to a constructor must follow the same order.
 */
#include "velkor/ruvo/user_control.h"

#include <utility>

#include "value_fields.h"

namespace velkor::ruvo {

// With no arguments, the checks and the field list keep their declared defaults.
User_control_check::User_control_check() {
    sim::operation("User_control_check::User_control_check");
}

// The check array is copied in and the field list is moved in.
User_control_check::User_control_check(const std::array<bool, check_count>& checks,
                                       std::vector<std::string> available_fields)
    : checks_(checks), available_fields_(std::move(available_fields)) {
    sim::operation("User_control_check::User_control_check");
}

// Like the transaction entry getter, this one is not const.
std::vector<std::string> User_control_check::get_available_fields() {
    return fields::read("User_control_check::get_available_fields", available_fields_);
}

// std::array operator[] does no bounds check, so every index passed here must be below
// check_count.
bool User_control_check::check(const char* operation, std::size_t index) const {
    return fields::read(operation, checks_[index]);
}

// clang-format off
bool User_control_check::get_id_check_DB() const { return check("User_control_check::get_id_check_DB", 0); }
// Index 1 is the SC identity check. An array built for the constructor puts that flag in element
// 1.
bool User_control_check::get_id_check_SC() const { return check("User_control_check::get_id_check_SC", 1); }
bool User_control_check::get_bio_check() const { return check("User_control_check::get_bio_check", 2); }
bool User_control_check::get_pin_check() const { return check("User_control_check::get_pin_check", 3); }
bool User_control_check::get_usr_rule_check() const { return check("User_control_check::get_usr_rule_check", 4); }
// Indices 0 to 19 are each used by exactly one getter, which keeps the mapping one-to-one.
bool User_control_check::get_biopin_check() const { return check("User_control_check::get_biopin_check", 5); }
bool User_control_check::get_face_detection_check() const { return check("User_control_check::get_face_detection_check", 6); }
bool User_control_check::get_face_detection_mandatory() const { return check("User_control_check::get_face_detection_mandatory", 7); }
bool User_control_check::get_face_detection_photo_check() const { return check("User_control_check::get_face_detection_photo_check", 8); }
bool User_control_check::get_white_list_check() const { return check("User_control_check::get_white_list_check", 9); }
// The VIP list check is at index 10 and the stolen SC list check is at index 11.
bool User_control_check::get_VIP_list_check() const { return check("User_control_check::get_VIP_list_check", 10); }
bool User_control_check::get_stolen_SC_list_check() const { return check("User_control_check::get_stolen_SC_list_check", 11); }
bool User_control_check::get_multi_usr_check() const { return check("User_control_check::get_multi_usr_check", 12); }
bool User_control_check::get_duress_check() const { return check("User_control_check::get_duress_check", 13); }
bool User_control_check::get_access_schedule_check() const { return check("User_control_check::get_access_schedule_check", 14); }
bool User_control_check::get_holiday_schedule_check() const { return check("User_control_check::get_holiday_schedule_check", 15); }
bool User_control_check::get_expiry_date_check() const { return check("User_control_check::get_expiry_date_check", 16); }
bool User_control_check::get_tna_ext_mode_check() const { return check("User_control_check::get_tna_ext_mode_check", 17); }
bool User_control_check::get_job_code_list_check() const { return check("User_control_check::get_job_code_list_check", 18); }
// The highest index used is 19, so check_count must be at least 20 for every getter to stay in
// range.
bool User_control_check::get_timed_anti_passback_check() const { return check("User_control_check::get_timed_anti_passback_check", 19); }
// clang-format on

User_control_reference::User_control_reference() {
    sim::operation("User_control_reference::User_control_reference");
}

// The reference array is copied in and the field list is moved in, in the same way as for the
// check set.
User_control_reference::User_control_reference(const std::array<bool, reference_count>& references,
                                               std::vector<std::string> available_fields)
    : references_(references), available_fields_(std::move(available_fields)) {
    sim::operation("User_control_reference::User_control_reference");
}

std::vector<std::string> User_control_reference::get_available_fields() {
    return fields::read("User_control_reference::get_available_fields", available_fields_);
}

// As with checks, the index must be below reference_count, because operator[] on std::array is not
// checked.
bool User_control_reference::reference(const char* operation, std::size_t index) const {
    return fields::read(operation, references_[index]);
}

// clang-format off
bool User_control_reference::get_control_mode_ref_in_DB() const { return reference("User_control_reference::get_control_mode_ref_in_DB", 0); }
// Index 1 is the user record reference, and index 0 belongs to the control mode reference above.
bool User_control_reference::get_user_record_ref_in_DB() const { return reference("User_control_reference::get_user_record_ref_in_DB", 1); }
bool User_control_reference::get_id_check_ref_in_DB() const { return reference("User_control_reference::get_id_check_ref_in_DB", 2); }
bool User_control_reference::get_id_check_ref_on_SC() const { return reference("User_control_reference::get_id_check_ref_on_SC", 3); }
bool User_control_reference::get_finger_ref_in_DB() const { return reference("User_control_reference::get_finger_ref_in_DB", 4); }
bool User_control_reference::get_pin_ref_in_DB() const { return reference("User_control_reference::get_pin_ref_in_DB", 5); }
bool User_control_reference::get_expiry_date_ref_in_DB() const { return reference("User_control_reference::get_expiry_date_ref_in_DB", 6); }
bool User_control_reference::get_access_schedule_ref_in_DB() const { return reference("User_control_reference::get_access_schedule_ref_in_DB", 7); }
// The highest index used is 8, so reference_count must be at least 9.
bool User_control_reference::get_holiday_schedule_ref_in_DB() const { return reference("User_control_reference::get_holiday_schedule_ref_in_DB", 8); }
// clang-format on

}  // namespace velkor::ruvo
