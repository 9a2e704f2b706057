/*
 * Implements the log information classes. The base class holds only a terminal class, and its
 * default instance reports the vexa class. The tolm subclass carries a Tolm_log_values bundle and
 * exposes each field through getters generated by a macro. The vexa subclass carries a capacity
 * and a size. Every getter reads through fields::read under its qualified name.
 */
#include "velkor/ruvo/log_information.h"

#include <utility>

#include "value_fields.h"

namespace velkor::ruvo {

// A default base object reports TERMINAL_CLASS_VEXA, which is what a caller sees when no
// family-specific information is built.
Log_information::Log_information() : type_(TERMINAL_CLASS_VEXA) {
    sim::operation("Log_information::Log_information");
}

Terminal_class Log_information::get_type() const {
    return fields::read("Log_information::get_type", type_);
}

Tolm_log_information::Tolm_log_information() : Log_information(TERMINAL_CLASS_TOLM) {
    sim::operation("Tolm_log_information::Tolm_log_information");
}

Tolm_log_information::Tolm_log_information(Tolm_log_values values)
    : Log_information(TERMINAL_CLASS_TOLM), values_(std::move(values)) {
    sim::operation("Tolm_log_information::Tolm_log_information");
}

// Expands to get_<field>, which reads values_.field and labels it
// "Tolm_log_information::get_<field>" through stringizing. Adding a getter only needs the field to
// exist in Tolm_log_values.
#define RUVO_TOLM_LOG_GETTER(type, field)                                        \
    type Tolm_log_information::get_##field() const {                             \
        return fields::read("Tolm_log_information::get_" #field, values_.field); \
    }

RUVO_TOLM_LOG_GETTER(unsigned int, version)
RUVO_TOLM_LOG_GETTER(unsigned int, current_line_index)
RUVO_TOLM_LOG_GETTER(unsigned int, max_number_of_lines)
RUVO_TOLM_LOG_GETTER(unsigned int, line_size)
RUVO_TOLM_LOG_GETTER(unsigned int, bio_events_number_of_lines)
RUVO_TOLM_LOG_GETTER(bool, base_state)
RUVO_TOLM_LOG_GETTER(bool, is_log_enabled)
RUVO_TOLM_LOG_GETTER(bool, is_bio_events_log_exist)

Vexa_log_information::Vexa_log_information() : Log_information(TERMINAL_CLASS_VEXA) {
    sim::operation("Vexa_log_information::Vexa_log_information");
}

// Capacity and size are stored as given, with no check that size stays within capacity.
Vexa_log_information::Vexa_log_information(unsigned int capacity, unsigned int size)
    : Log_information(TERMINAL_CLASS_VEXA), capacity_(capacity), size_(size) {
    sim::operation("Vexa_log_information::Vexa_log_information");
}

unsigned int Vexa_log_information::get_capacity() const {
    return fields::read("Vexa_log_information::get_capacity", capacity_);
}

unsigned int Vexa_log_information::get_size() const {
    return fields::read("Vexa_log_information::get_size", size_);
}

}  // namespace velkor::ruvo
