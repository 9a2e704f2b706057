// The user controls of one logged transaction: which checks the terminal had to do or did
// (User_control_check) and where each control's reference data lay (User_control_reference).
// Neither class is meant to be derived from; their destructors are not virtual.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

class User_control_check final {
public:
    static constexpr std::size_t check_count = 20;

    User_control_check();
    // The checks in the order of their getters, and the names of the fields the terminal gave.
    User_control_check(const std::array<bool, check_count>& checks, std::vector<std::string> available_fields);
    User_control_check(const User_control_check&) = default;
    User_control_check& operator=(const User_control_check&) = default;
    ~User_control_check() = default;

    virtual std::vector<std::string> get_available_fields();

    bool get_id_check_DB() const;
    bool get_id_check_SC() const;
    bool get_bio_check() const;
    bool get_pin_check() const;
    bool get_usr_rule_check() const;
    bool get_biopin_check() const;
    bool get_face_detection_check() const;
    bool get_face_detection_mandatory() const;
    bool get_face_detection_photo_check() const;
    bool get_white_list_check() const;
    bool get_VIP_list_check() const;
    bool get_stolen_SC_list_check() const;
    bool get_multi_usr_check() const;
    bool get_duress_check() const;
    bool get_access_schedule_check() const;
    bool get_holiday_schedule_check() const;
    bool get_expiry_date_check() const;
    bool get_tna_ext_mode_check() const;
    bool get_job_code_list_check() const;
    bool get_timed_anti_passback_check() const;

private:
    bool check(const char* operation, std::size_t index) const;

    std::array<bool, check_count> checks_{};
    std::vector<std::string> available_fields_;
    Instance_count live_{"User_control_check"};
};

class User_control_reference final {
public:
    static constexpr std::size_t reference_count = 9;

    User_control_reference();
    // The references in the order of their getters, and the names of the fields the terminal gave.
    User_control_reference(const std::array<bool, reference_count>& references,
                           std::vector<std::string> available_fields);
    User_control_reference(const User_control_reference&) = default;
    User_control_reference& operator=(const User_control_reference&) = default;
    ~User_control_reference() = default;

    virtual std::vector<std::string> get_available_fields();

    bool get_control_mode_ref_in_DB() const;
    bool get_user_record_ref_in_DB() const;
    bool get_id_check_ref_in_DB() const;
    bool get_id_check_ref_on_SC() const;
    bool get_finger_ref_in_DB() const;
    bool get_pin_ref_in_DB() const;
    bool get_expiry_date_ref_in_DB() const;
    bool get_access_schedule_ref_in_DB() const;
    bool get_holiday_schedule_ref_in_DB() const;

private:
    bool reference(const char* operation, std::size_t index) const;

    std::array<bool, reference_count> references_{};
    std::vector<std::string> available_fields_;
    Instance_count live_{"User_control_reference"};
};

}  // namespace velkor::ruvo
