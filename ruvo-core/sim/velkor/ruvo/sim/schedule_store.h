// What a device keeps of its schedules: access and holiday schedules by index, and the door-open
// week schedule. Kept on the device as an area; with its mutex held.
#pragma once

#include <map>
#include <optional>

#include "velkor/ruvo/schedules.h"

namespace velkor::ruvo::sim {

struct Schedule_store {
    std::map<unsigned int, Access_schedule> access;
    std::map<unsigned int, Holiday_schedule> holidays;
    std::optional<Week_schedule> door_open;
};

}  // namespace velkor::ruvo::sim
