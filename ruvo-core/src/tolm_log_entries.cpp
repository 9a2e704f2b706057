/*
 * Defines three kinds of log entry, each built from a bundle of values that is moved in at
 * construction, with the entry type handed to the Log_entry base. All getters come from one macro
 * that reads a single member of values_ through fields::read and tags the read with
 * "Class::get_member", a name formed by concatenating string literals. None of these entries has a
 * setter, so after construction an entry only reports what it was built with.
 */
#include "velkor/ruvo/tolm_log_entries.h"

#include <utility>

#include "value_fields.h"

// One const getter of a stored value: a core operation of its own.
#define RUVO_ENTRY_GETTER(entry_class, type, field)                       \
    type entry_class::get_##field() const {                               \
        return fields::read(#entry_class "::get_" #field, values_.field); \
    }

namespace velkor::ruvo {

// The values are taken by value and then moved into values_, so a caller may move a bundle in or
// have it copied.
Tolm_authentication_log_entry::Tolm_authentication_log_entry(Entry_type type, Tolm_authentication_values values)
    : Log_entry(type), values_(std::move(values)) {
    // The base and values_ are both initialized before the operation is registered.
    sim::operation("Tolm_authentication_log_entry::Tolm_authentication_log_entry");
}

RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, std::string, date)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, Authentication_log_event, action_type_event)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, Attendance_action_type, action_type_attendance)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, unsigned int, quality_threshold)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, unsigned int, timeout)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, unsigned int, matching_threshold)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, std::string, user_id)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, unsigned int, duration_in_seconds)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, Log_result, result)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, unsigned int, biometric_data_count)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, unsigned int, match_biometric_id)
RUVO_ENTRY_GETTER(Tolm_authentication_log_entry, Pressed_key, pressed_key)

Tolm_bio_events_log_entry::Tolm_bio_events_log_entry(Entry_type type, Tolm_bio_events_values values)
    : Log_entry(type), values_(std::move(values)) {
    // The bio events entry follows the same pattern of construction as the authentication entry,
    // with its own values type.
    sim::operation("Tolm_bio_events_log_entry::Tolm_bio_events_log_entry");
}

// The member names in these lines must match the members of Tolm_bio_events_values, because the
// macro pastes each one after values_.
RUVO_ENTRY_GETTER(Tolm_bio_events_log_entry, Biometric_database_log_event, action_type_event)
RUVO_ENTRY_GETTER(Tolm_bio_events_log_entry, unsigned int, admin_database)
RUVO_ENTRY_GETTER(Tolm_bio_events_log_entry, std::string, admin_id)
RUVO_ENTRY_GETTER(Tolm_bio_events_log_entry, std::string, date)
RUVO_ENTRY_GETTER(Tolm_bio_events_log_entry, unsigned int, user_database)
RUVO_ENTRY_GETTER(Tolm_bio_events_log_entry, std::string, user_id)

Tolm_identification_log_entry::Tolm_identification_log_entry(Entry_type type, Tolm_identification_values values)
    : Log_entry(type), values_(std::move(values)) {
    // The identification entry is built the same way, with its values moved in after the base
    // receives the type.
    sim::operation("Tolm_identification_log_entry::Tolm_identification_log_entry");
}

// Some getters share names with the authentication entry, such as date and result, but they read a
// different values type and are registered under this class name.
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, std::string, date)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, Identification_log_event, action_type_event)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, Attendance_action_type, action_type_attendance)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, unsigned int, flash_type)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, std::string, database_name)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, std::string, user_id)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, unsigned int, timeout)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, unsigned int, duration_in_seconds)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, unsigned int, person_index)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, Log_result, result)
RUVO_ENTRY_GETTER(Tolm_identification_log_entry, Pressed_key, pressed_key)

}  // namespace velkor::ruvo
