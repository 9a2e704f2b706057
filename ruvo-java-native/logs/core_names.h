// Core names of the classes of this area, for the null texts of their arguments, and the classes
// natives reach through holders.
#pragma once

#include "runtime/accessors.h"
#include "velkor/ruvo/criteria.h"
#include "velkor/ruvo/log_entry.h"
#include "velkor/ruvo/transaction_log.h"
#include "velkor/ruvo/user_control.h"

RUVO_CORE_NAME(Log_entry)
RUVO_CORE_NAME(Vexa_transaction_log_entry)
RUVO_CORE_NAME(User_log_iterator)
RUVO_CORE_NAME(User_control_check)
RUVO_CORE_NAME(User_control_reference)
RUVO_CORE_NAME(Criteria)

RUVO_HELD_CLASS(Log_entry)
RUVO_HELD_CLASS(Vexa_transaction_log_entry)
