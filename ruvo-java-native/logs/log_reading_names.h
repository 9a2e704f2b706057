// Core names of the classes through which a retrieved log is read (interpreter, iterator, the
// older family's entries, log descriptions), and the classes natives reach through holders.
#pragma once

#include "logs/core_names.h"
#include "runtime/accessors.h"
#include "velkor/ruvo/log_information.h"
#include "velkor/ruvo/log_interpreter.h"
#include "velkor/ruvo/tolm_log_entries.h"

RUVO_CORE_NAME(Log_interpreter)
RUVO_CORE_NAME(Log_iterator)
RUVO_CORE_NAME(Tolm_authentication_log_entry)
RUVO_CORE_NAME(Tolm_bio_events_log_entry)
RUVO_CORE_NAME(Tolm_identification_log_entry)
RUVO_CORE_NAME(Log_information)
RUVO_CORE_NAME(Tolm_log_information)
RUVO_CORE_NAME(Vexa_log_information)

RUVO_HELD_CLASS(Tolm_authentication_log_entry)
RUVO_HELD_CLASS(Tolm_bio_events_log_entry)
RUVO_HELD_CLASS(Tolm_identification_log_entry)
RUVO_HELD_CLASS(Log_information)
RUVO_HELD_CLASS(Tolm_log_information)
RUVO_HELD_CLASS(Vexa_log_information)
