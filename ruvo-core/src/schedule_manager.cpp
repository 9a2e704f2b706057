// Schedule_manager: the schedules of a terminal, kept in the device's schedule store. Indexes the
// store does not hold are passed over; an empty index list is not an error.
#include <string>
#include <vector>

#include "velkor/ruvo/schedules.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/schedule_store.h"
#include "velkor/ruvo/sim/services.h"

namespace velkor::ruvo {

namespace {

using sim::Schedule_store;

// Gets this manager's device through Service_access, runs f on the device's Schedule_store area
// inside the device's locked call, and returns f's result. decltype(auto) keeps f's return type,
// void included.
template <class F>
decltype(auto) with_store(const Schedule_manager& manager, F&& f) {
    return sim::Service_access::device(manager).locked([&](sim::Device& d) { return f(d.area<Schedule_store>()); });
}

// Indexes {3, 7} give "3,7", and an empty list gives "".
std::string index_text(const std::vector<unsigned int>& indexes) {
    std::string text;
    for (unsigned int i : indexes) text += (text.empty() ? "" : ",") + std::to_string(i);
    return text;
}

// Results follow the order of indexes, not the map's order. An index given twice yields two
// copies. With stored {1, 2}, indexes {2, 5, 1, 2} give schedules 2, 1, 2.
template <class S>
std::vector<S> by_index(const std::map<unsigned int, S>& stored, const std::vector<unsigned int>& indexes) {
    std::vector<S> found;
    for (unsigned int i : indexes) {
        auto it = stored.find(i);
        if (it != stored.end()) found.push_back(it->second);
    }
    return found;
}

// Records each schedule as index=name, comma-joined, for example "1=A,4=B".
template <class S>
std::string names_text(const std::vector<S>& schedules) {
    std::string text;
    for (const S& s : schedules)
        text += (text.empty() ? "" : ",") + std::to_string(s.get_schedule_index()) + "=" + s.get_schedule_name();
    return text;
}

}  // namespace

std::vector<Access_schedule> Schedule_manager::retrieve_access_schedule_by_index(
    const std::vector<unsigned int>& indexes) {
    sim::operation("Schedule_manager::retrieve_access_schedule_by_index");
    // The requested indexes are recorded before the store is read.
    sim::record_argument("Schedule_manager::retrieve_access_schedule_by_index", index_text(indexes));
    return with_store(*this, [&](Schedule_store& s) { return by_index(s.access, indexes); });
}

void Schedule_manager::store_access_schedule(const std::vector<Access_schedule>& schedules) {
    sim::operation("Schedule_manager::store_access_schedule");
    sim::record_argument("Schedule_manager::store_access_schedule", names_text(schedules));
    with_store(*this, [&](Schedule_store& s) {
        // Each schedule is keyed by its own index: a new index is added and an existing one is
        // replaced. If the list holds two schedules with one index, the later one is kept.
        for (const auto& schedule : schedules) s.access.insert_or_assign(schedule.get_schedule_index(), schedule);
    });
}

void Schedule_manager::delete_access_schedule(const std::vector<unsigned int>& indexes) {
    sim::operation("Schedule_manager::delete_access_schedule");
    sim::record_argument("Schedule_manager::delete_access_schedule", index_text(indexes));
    with_store(*this, [&](Schedule_store& s) {
        // Erasing by key ignores the order of indexes and any repeats.
        for (unsigned int i : indexes) s.access.erase(i);
    });
}

std::vector<Holiday_schedule> Schedule_manager::retrieve_holiday_schedule_by_index(
    const std::vector<unsigned int>& indexes) {
    sim::operation("Schedule_manager::retrieve_holiday_schedule_by_index");
    sim::record_argument("Schedule_manager::retrieve_holiday_schedule_by_index", index_text(indexes));
    return with_store(*this, [&](Schedule_store& s) { return by_index(s.holidays, indexes); });
}

void Schedule_manager::store_holiday_schedule(const std::vector<Holiday_schedule>& schedules) {
    sim::operation("Schedule_manager::store_holiday_schedule");
    sim::record_argument("Schedule_manager::store_holiday_schedule", names_text(schedules));
    with_store(*this, [&](Schedule_store& s) {
        // Holidays follow the same rule as access schedules, kept in a separate map, so one index
        // can exist in both.
        for (const auto& schedule : schedules) s.holidays.insert_or_assign(schedule.get_schedule_index(), schedule);
    });
}

void Schedule_manager::delete_holiday_schedule(const std::vector<unsigned int>& indexes) {
    sim::operation("Schedule_manager::delete_holiday_schedule");
    sim::record_argument("Schedule_manager::delete_holiday_schedule", index_text(indexes));
    with_store(*this, [&](Schedule_store& s) {
        for (unsigned int i : indexes) s.holidays.erase(i);
    });
}

Week_schedule Schedule_manager::retrieve_door_open_schedule() {
    sim::operation("Schedule_manager::retrieve_door_open_schedule");
    // When nothing is stored, a default Week_schedule is returned, so callers cannot tell "none
    // stored" from a stored default.
    return with_store(*this, [&](Schedule_store& s) { return s.door_open ? *s.door_open : Week_schedule(); });
}

void Schedule_manager::store_door_open_schedule(const Week_schedule& schedule) {
    sim::operation("Schedule_manager::store_door_open_schedule");
    // Replaces the whole week schedule. Nothing about it is recorded.
    with_store(*this, [&](Schedule_store& s) { s.door_open = schedule; });
}

void Schedule_manager::delete_door_open_schedule() {
    sim::operation("Schedule_manager::delete_door_open_schedule");
    // After this call, retrieve_door_open_schedule returns a default Week_schedule.
    with_store(*this, [&](Schedule_store& s) { s.door_open.reset(); });
}

}  // namespace velkor::ruvo
