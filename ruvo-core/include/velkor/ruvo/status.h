// Operation results: single statuses, status sets with their iterators, and time ranges.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// Outcome codes. OPERATION_OK, 0, is the value that Status::value_ and Status_set::global_ start
// from.
enum Status_value : int {
    OPERATION_OK = 0,
    OPERATION_WARNING = 1,
    OPERATION_NO_HIT = 2,
    OPERATION_ERROR = 3,
    OPERATION_FAIL = 4,
    OPERATION_NOT_FOUND = 5,
    OPERATION_ALREADY_EXISTS = 6,
    OPERATION_NOT_SUPPORTED = 7,
    OPERATION_INVALID_ARGUMENT = 8,
    OPERATION_TIMEOUT = 9,
};

// An outcome tagged with an identifier string; the getters return both by value.
class Status {
public:
    Status();
    Status(const std::string& identifier, Status_value value);
    Status(const Status&);
    Status& operator=(const Status&);
    virtual ~Status();

    std::string GetIdentifier() const;
    Status_value GetValue() const;
    bool is_warning() const;
    bool is_error() const;

private:
    std::string identifier_;
    Status_value value_ = OPERATION_OK;
    Instance_count live_{"Status"};
};

// Only Status_set can build one, through the private constructor its friendship opens. Callers get
// iterators from iterator(), errors_iterator() or warnings_iterator() and may copy them freely.
class Status_set_iterator {
public:
    Status_set_iterator(const Status_set_iterator&);
    Status_set_iterator& operator=(const Status_set_iterator&);
    virtual ~Status_set_iterator();

    bool has_next() const;
    Status next();

private:
    friend class Status_set;
    explicit Status_set_iterator(std::shared_ptr<const std::vector<Status>> statuses);

    // The selection is shared, so an iterator keeps working after its set is gone.
    std::shared_ptr<const std::vector<Status>> statuses_;
    // Index into statuses_ of the Status that next() returns; a fresh iterator starts at the
    // first.
    std::size_t position_ = 0;
    Instance_count live_{"Status_set_iterator"};
};

// A global outcome plus the individual statuses the core adds. The set keeps a plain vector while
// an iterator holds a shared const vector, so an iterator never reads statuses_ itself: statuses
// added after an iterator is made do not show up in it.
class Status_set {
public:
    Status_set();
    explicit Status_set(Status_value global_status);
    Status_set(const Status_set&);
    Status_set& operator=(const Status_set&);
    virtual ~Status_set();

    Status_value get_global_status() const;
    Status_set_iterator iterator() const;
    Status_set_iterator errors_iterator() const;
    Status_set_iterator warnings_iterator() const;

    // Used by the core to build a result.
    void add(const Status& status);
    void set_global_status(Status_value value);
    // Counts the added statuses only; the global status is not one of them.
    std::size_t size() const { return statuses_.size(); }

private:
    Status_value global_ = OPERATION_OK;
    std::vector<Status> statuses_;
    Instance_count live_{"Status_set"};
};

// Start and end times held as strings, with copying and destruction defaulted.
class Time_range {
public:
    Time_range();
    Time_range(const std::string& start_time, const std::string& end_time);
    Time_range(const Time_range&) = default;
    Time_range& operator=(const Time_range&) = default;
    ~Time_range() = default;

    void set_start_time(const std::string& time);
    void set_end_time(const std::string& time);
    std::string get_start_time() const;
    std::string get_end_time() const;

private:
    std::string start_;
    std::string end_;
    Instance_count live_{"Time_range"};
};

}  // namespace velkor::ruvo
