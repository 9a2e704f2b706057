// The older family's decoded log entries: authentications, events of the biometric database and
// identifications.
#pragma once

#include <string>

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/log_entry.h"

namespace velkor::ruvo {

// Means of an authentication. NONE, 0, is what Tolm_authentication_values holds until it is set.
enum Authentication_log_event : int {
    AUTHENTICATION_LOG_EVENT_NONE = 0,
    AUTHENTICATION_LOG_EVENT_BIO = 1,
    AUTHENTICATION_LOG_EVENT_CARD = 2,
    AUTHENTICATION_LOG_EVENT_PIN = 3,
};

// Changes to the biometric database that bio-event entries record. NONE is the default in
// Tolm_bio_events_values.
enum Biometric_database_log_event : int {
    BIOMETRIC_DATABASE_LOG_EVENT_NONE = 0,
    BIOMETRIC_DATABASE_LOG_EVENT_ADD_USER = 1,
    BIOMETRIC_DATABASE_LOG_EVENT_REMOVE_USER = 2,
    BIOMETRIC_DATABASE_LOG_EVENT_ERASE = 3,
};

// Means of an identification; unlike Authentication_log_event, it has no PIN value.
enum Identification_log_event : int {
    IDENTIFICATION_LOG_EVENT_NONE = 0,
    IDENTIFICATION_LOG_EVENT_BIO = 1,
    IDENTIFICATION_LOG_EVENT_CARD = 2,
};

// Attendance direction carried by authentication and identification entries; NONE until set.
enum Attendance_action_type : int {
    ATTENDANCE_ACTION_TYPE_NONE = 0,
    ATTENDANCE_ACTION_TYPE_IN = 1,
    ATTENDANCE_ACTION_TYPE_OUT = 2,
};

// Outcome of a logged attempt. SUCCESS is 0 and the default, so a values struct left unfilled
// reads as a success.
enum Log_result : int {
    LOG_RESULT_SUCCESS = 0,
    LOG_RESULT_FAILURE = 1,
    LOG_RESULT_TIMEOUT = 2,
};

// Function key pressed during the attempt, with F1 to F4 as 1 to 4 and NONE as 0.
enum Pressed_key : int {
    PRESSED_KEY_NONE = 0,
    PRESSED_KEY_F1 = 1,
    PRESSED_KEY_F2 = 2,
    PRESSED_KEY_F3 = 3,
    PRESSED_KEY_F4 = 4,
};

// Fields of one decoded authentication entry, filled one by one and then handed whole to
// Tolm_authentication_log_entry. Every number defaults to 0 and every enum to its 0 value.
struct Tolm_authentication_values {
    // Kept as the decoded string; nothing here parses it.
    std::string date;
    Authentication_log_event action_type_event = AUTHENTICATION_LOG_EVENT_NONE;
    Attendance_action_type action_type_attendance = ATTENDANCE_ACTION_TYPE_NONE;
    unsigned int quality_threshold = 0;
    unsigned int timeout = 0;
    unsigned int matching_threshold = 0;
    std::string user_id;
    unsigned int duration_in_seconds = 0;
    Log_result result = LOG_RESULT_SUCCESS;
    unsigned int biometric_data_count = 0;
    unsigned int match_biometric_id = 0;
    Pressed_key pressed_key = PRESSED_KEY_NONE;
};

class Tolm_authentication_log_entry : public Log_entry {
public:
    // The struct is taken by value, so a caller can move a filled one in.
    Tolm_authentication_log_entry(Entry_type type, Tolm_authentication_values values);

    std::string get_date() const;
    Authentication_log_event get_action_type_event() const;
    Attendance_action_type get_action_type_attendance() const;
    unsigned int get_quality_threshold() const;
    unsigned int get_timeout() const;
    unsigned int get_matching_threshold() const;
    std::string get_user_id() const;
    unsigned int get_duration_in_seconds() const;
    Log_result get_result() const;
    unsigned int get_biometric_data_count() const;
    unsigned int get_match_biometric_id() const;
    Pressed_key get_pressed_key() const;

private:
    // The entry's only data besides what Log_entry holds. There are no setters, so the values are
    // fixed once the entry is constructed.
    Tolm_authentication_values values_;
    Instance_count live_{"Tolm_authentication_log_entry"};
};

// Fields of one biometric-database event: an administrator and a user, each given by a database
// number and an identifier string.
struct Tolm_bio_events_values {
    Biometric_database_log_event action_type_event = BIOMETRIC_DATABASE_LOG_EVENT_NONE;
    unsigned int admin_database = 0;
    std::string admin_id;
    std::string date;
    unsigned int user_database = 0;
    std::string user_id;
};

class Tolm_bio_events_log_entry : public Log_entry {
public:
    Tolm_bio_events_log_entry(Entry_type type, Tolm_bio_events_values values);

    Biometric_database_log_event get_action_type_event() const;
    unsigned int get_admin_database() const;
    std::string get_admin_id() const;
    std::string get_date() const;
    unsigned int get_user_database() const;
    std::string get_user_id() const;

private:
    Tolm_bio_events_values values_;
    Instance_count live_{"Tolm_bio_events_log_entry"};
};

// Fields of one decoded identification entry. Unlike an authentication, it names the database as a
// string and has no thresholds or biometric count.
struct Tolm_identification_values {
    std::string date;
    Identification_log_event action_type_event = IDENTIFICATION_LOG_EVENT_NONE;
    Attendance_action_type action_type_attendance = ATTENDANCE_ACTION_TYPE_NONE;
    unsigned int flash_type = 0;
    std::string database_name;
    std::string user_id;
    unsigned int timeout = 0;
    unsigned int duration_in_seconds = 0;
    unsigned int person_index = 0;
    Log_result result = LOG_RESULT_SUCCESS;
    Pressed_key pressed_key = PRESSED_KEY_NONE;
};

class Tolm_identification_log_entry : public Log_entry {
public:
    // Built like Tolm_authentication_log_entry: the struct is taken by value and read back only
    // through getters.
    Tolm_identification_log_entry(Entry_type type, Tolm_identification_values values);

    std::string get_date() const;
    Identification_log_event get_action_type_event() const;
    Attendance_action_type get_action_type_attendance() const;
    unsigned int get_flash_type() const;
    std::string get_database_name() const;
    std::string get_user_id() const;
    unsigned int get_timeout() const;
    unsigned int get_duration_in_seconds() const;
    unsigned int get_person_index() const;
    Log_result get_result() const;
    Pressed_key get_pressed_key() const;

private:
    Tolm_identification_values values_;
    Instance_count live_{"Tolm_identification_log_entry"};
};

}  // namespace velkor::ruvo
