// Core names of the classes of this area, for the null texts of their arguments.
#pragma once

#include "runtime/handles.h"
#include "velkor/ruvo/database_format.h"

RUVO_CORE_NAME(Database_field)
RUVO_CORE_NAME(Database_format)
