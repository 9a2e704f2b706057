// Week, access and holiday schedules: plain values.
#include <string>
#include <utility>
#include <vector>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/schedules.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

namespace {
// Maps a day to its slot in the seven-entry array and returns a reference, so callers read or
// overwrite the stored vector in place. The enum value is first checked as an int against 0 to 6.
// A day outside that range, e.g. 7, throws Argument_out_of_range_exception with the text "schedule
// day out of range: 7" instead of indexing past the array.
std::vector<Time_range>& day_of(std::array<std::vector<Time_range>, 7>& days, Schedule_day day) {
    const int d = static_cast<int>(day);
    if (d < 0 || d >= static_cast<int>(days.size()))
        throw Argument_out_of_range_exception("schedule day out of range: " + std::to_string(d));
    return days[static_cast<std::size_t>(d)];
}
}  // namespace

// Returns a copy of the day's ranges, so changing the result leaves the schedule unchanged. An
// out-of-range day throws from day_of after its number has been recorded.
std::vector<Time_range> Week_schedule::get_day_schedule(Schedule_day day) {
    sim::operation("Week_schedule::get_day_schedule");
    sim::record_argument("Week_schedule::get_day_schedule", std::to_string(static_cast<int>(day)));
    return day_of(days_, day);
}

void Week_schedule::set_day_schedule(Schedule_day day, const std::vector<Time_range>& ranges) {
    sim::operation("Week_schedule::set_day_schedule");
    // The record is the day number, a colon and each range as start-end, e.g. day 2 with ranges
    // a-b and c-d gives "2: a-b c-d". An empty list gives "2:" and clears that day. Each
    // Time_range getter called here also calls sim::operation itself.
    std::string text = std::to_string(static_cast<int>(day)) + ":";
    for (const auto& r : ranges) text += " " + r.get_start_time() + "-" + r.get_end_time();
    sim::record_argument("Week_schedule::set_day_schedule", text);
    day_of(days_, day) = ranges;
}

unsigned int Access_schedule::get_schedule_index() const {
    sim::operation("Access_schedule::get_schedule_index");
    return index_;
}

void Access_schedule::set_schedule_index(unsigned int index) {
    sim::operation("Access_schedule::set_schedule_index");
    sim::record_argument("Access_schedule::set_schedule_index", std::to_string(index));
    index_ = index;
}

std::string Access_schedule::get_schedule_name() const {
    sim::operation("Access_schedule::get_schedule_name");
    return name_;
}

void Access_schedule::set_schedule_name(const std::string& name) {
    sim::operation("Access_schedule::set_schedule_name");
    sim::record_argument("Access_schedule::set_schedule_name", name);
    name_ = name;
}

unsigned int Holiday_schedule::get_schedule_index() const {
    sim::operation("Holiday_schedule::get_schedule_index");
    return index_;
}

void Holiday_schedule::set_schedule_index(unsigned int index) {
    sim::operation("Holiday_schedule::set_schedule_index");
    sim::record_argument("Holiday_schedule::set_schedule_index", std::to_string(index));
    index_ = index;
}

std::string Holiday_schedule::get_schedule_name() const {
    sim::operation("Holiday_schedule::get_schedule_name");
    return name_;
}

void Holiday_schedule::set_schedule_name(const std::string& name) {
    sim::operation("Holiday_schedule::set_schedule_name");
    sim::record_argument("Holiday_schedule::set_schedule_name", name);
    name_ = name;
}

Time_range Holiday_schedule::get_time_range() const {
    sim::operation("Holiday_schedule::get_time_range");
    return range_;
}

void Holiday_schedule::set_time_range(Time_range range) {
    sim::operation("Holiday_schedule::set_time_range");
    // Start and end are read here, before the move below leaves range in a moved-from state.
    sim::record_argument("Holiday_schedule::set_time_range", range.get_start_time() + "-" + range.get_end_time());
    range_ = std::move(range);
}

}  // namespace velkor::ruvo
