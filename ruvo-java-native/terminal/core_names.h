// Core names of the classes of this area, for the null texts of their arguments.
#pragma once

#include "runtime/handles.h"
#include "velkor/ruvo/status.h"

RUVO_CORE_NAME(Status)
RUVO_CORE_NAME(Status_set)
RUVO_CORE_NAME(Status_set_iterator)
RUVO_CORE_NAME(Time_range)
