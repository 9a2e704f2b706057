// The description of a terminal's log: the family whose log it is and what each family tells of
// its log.
#pragma once

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/terminal_class.h"

namespace velkor::ruvo {

// Base of each family's log description; get_type reports the family recorded at construction.
class Log_information {
public:
    Log_information();
    virtual ~Log_information() = default;

    Terminal_class get_type() const;

protected:
    // Lets a derived class store its own family in type_, the value get_type returns.
    explicit Log_information(Terminal_class type) : type_(type) {}

private:
    Terminal_class type_;
    Instance_count live_{"Log_information"};
};

// A plain aggregate handed whole to Tolm_log_information; its defaults describe an enabled log of
// version 1 with room for 10000 lines of size 64, positioned at line index 0, with no bio-events
// lines.
struct Tolm_log_values {
    unsigned int version = 1;
    unsigned int current_line_index = 0;
    unsigned int max_number_of_lines = 10000;
    unsigned int line_size = 64;
    unsigned int bio_events_number_of_lines = 0;
    bool base_state = false;
    bool is_log_enabled = true;
    bool is_bio_events_log_exist = false;
};

class Tolm_log_information : public Log_information {
public:
    Tolm_log_information();
    explicit Tolm_log_information(Tolm_log_values values);

    unsigned int get_version() const;
    unsigned int get_current_line_index() const;
    unsigned int get_max_number_of_lines() const;
    unsigned int get_line_size() const;
    unsigned int get_bio_events_number_of_lines() const;
    bool get_base_state() const;
    bool get_is_log_enabled() const;
    bool get_is_bio_events_log_exist() const;

private:
    Tolm_log_values values_;
    // Copies raise the count too, through Instance_count's copy constructor.
    Instance_count live_{"Tolm_log_information"};
};

class Vexa_log_information : public Log_information {
public:
    Vexa_log_information();
    Vexa_log_information(unsigned int capacity, unsigned int size);

    unsigned int get_capacity() const;
    unsigned int get_size() const;

private:
    // With capacity 100000 and size 0, the defaults describe an empty log.
    unsigned int capacity_ = 100000;
    unsigned int size_ = 0;
    Instance_count live_{"Vexa_log_information"};
};

}  // namespace velkor::ruvo
