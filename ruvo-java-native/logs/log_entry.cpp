// LogEntry: the base view of any decoded log entry, held through a holder.
#include "logs/core_names.h"
#include "runtime/shared_exports.h"

RUVO_DELETE_HOLDER(LogEntry, Log_entry)
