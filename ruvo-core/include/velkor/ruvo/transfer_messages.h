// Reports of file transfers: the commit of a file and the progress of an operation. Handlers
// receive them by reference for the duration of the call.
#pragma once

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

class Commit_message {
public:
    Commit_message();
    Commit_message(short progress_percentage, bool has_error_code, short error_code);
    Commit_message(const Commit_message&) = default;
    Commit_message& operator=(const Commit_message&) = default;
    virtual ~Commit_message() = default;

    short get_progress_percentage() const;
    bool has_error_code() const;
    // Meaningful only when has_error_code() is true.
    short get_error_code() const;

private:
    short progress_percentage_ = 0;
    bool has_error_code_ = false;
    short error_code_ = 0;
    Instance_count live_{"Commit_message"};
};

class Progress_message {
public:
    Progress_message();
    Progress_message(unsigned int progress, unsigned int total);
    Progress_message(const Progress_message&) = default;
    Progress_message& operator=(const Progress_message&) = default;
    ~Progress_message() = default;

    unsigned int get_progress() const;
    unsigned int get_total() const;

private:
    unsigned int progress_ = 0;
    unsigned int total_ = 0;
    Instance_count live_{"Progress_message"};
};

}  // namespace velkor::ruvo
