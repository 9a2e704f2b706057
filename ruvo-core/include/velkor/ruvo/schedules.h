// Schedules as values: a week of time ranges per day, access schedules (a week under an index and
// a name) and holiday schedules (one time range under an index and a name).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/status.h"

namespace velkor::ruvo {

enum Schedule_day : int {
    SCHEDULE_DAY_MONDAY = 0,
    SCHEDULE_DAY_TUESDAY = 1,
    SCHEDULE_DAY_WEDNESDAY = 2,
    SCHEDULE_DAY_THURSDAY = 3,
    SCHEDULE_DAY_FRIDAY = 4,
    SCHEDULE_DAY_SATURDAY = 5,
    SCHEDULE_DAY_SUNDAY = 6,
};

// Its destructor is not virtual: a week schedule is deleted as what it was made.
class Week_schedule {
public:
    Week_schedule() = default;
    Week_schedule(const Week_schedule&) = default;
    Week_schedule& operator=(const Week_schedule&) = default;
    ~Week_schedule() = default;

    // A day outside Monday to Sunday: Argument_out_of_range_exception.
    std::vector<Time_range> get_day_schedule(Schedule_day day);
    void set_day_schedule(Schedule_day day, const std::vector<Time_range>& ranges);

private:
    std::array<std::vector<Time_range>, 7> days_;
    Instance_count live_{"Week_schedule"};
};

class Access_schedule : public Week_schedule {
public:
    Access_schedule() = default;
    Access_schedule(const Access_schedule&) = default;
    Access_schedule& operator=(const Access_schedule&) = default;
    ~Access_schedule() = default;

    unsigned int get_schedule_index() const;
    void set_schedule_index(unsigned int index);
    std::string get_schedule_name() const;
    void set_schedule_name(const std::string& name);

private:
    unsigned int index_ = 0;
    std::string name_;
    Instance_count live_{"Access_schedule"};
};

class Holiday_schedule {
public:
    Holiday_schedule() = default;
    Holiday_schedule(const Holiday_schedule&) = default;
    Holiday_schedule& operator=(const Holiday_schedule&) = default;
    ~Holiday_schedule() = default;

    unsigned int get_schedule_index() const;
    void set_schedule_index(unsigned int index);
    std::string get_schedule_name() const;
    void set_schedule_name(const std::string& name);
    Time_range get_time_range() const;
    void set_time_range(Time_range range);

private:
    unsigned int index_ = 0;
    std::string name_;
    Time_range range_;
    Instance_count live_{"Holiday_schedule"};
};

}  // namespace velkor::ruvo
