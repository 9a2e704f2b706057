// Core names of the classes of this area, for the null texts of their arguments.
#pragma once

#include "runtime/handles.h"
#include "velkor/ruvo/database_format.h"
#include "velkor/ruvo/dynamic_message.h"
#include "velkor/ruvo/record.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/users_status.h"

RUVO_CORE_NAME(Database_field)
RUVO_CORE_NAME(Database_format)
RUVO_CORE_NAME(Database_proxy)
RUVO_CORE_NAME(Record)
RUVO_CORE_NAME(Record_set)
RUVO_CORE_NAME(Record_set_iterator)
RUVO_CORE_NAME(Users_detailed_status)
RUVO_CORE_NAME(Tolm_users_detailed_status)
RUVO_CORE_NAME(Vexa_users_detailed_status)
RUVO_CORE_NAME(Dynamic_message)
