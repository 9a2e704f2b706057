// Core names of the two log services, for the null texts of their receivers.
#pragma once

#include "runtime/handles.h"
#include "velkor/ruvo/services.h"

RUVO_CORE_NAME(Log_proxy)
RUVO_CORE_NAME(User_log_proxy)
