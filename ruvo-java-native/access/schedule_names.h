// Core names of the schedule classes, for the null texts of their arguments.
#pragma once

#include "runtime/handles.h"
#include "velkor/ruvo/schedules.h"
#include "velkor/ruvo/services.h"

RUVO_CORE_NAME(Week_schedule)
RUVO_CORE_NAME(Access_schedule)
RUVO_CORE_NAME(Holiday_schedule)
RUVO_CORE_NAME(Schedule_manager)
