// Core names of the classes of this area, for the null texts of their arguments.
#pragma once

#include "runtime/handles.h"
#include "velkor/ruvo/file_details.h"
#include "velkor/ruvo/job_codes.h"
#include "velkor/ruvo/transfer_messages.h"

RUVO_CORE_NAME(Job_code_category)
RUVO_CORE_NAME(File_details)
RUVO_CORE_NAME(Vexa_file_details)
RUVO_CORE_NAME(Commit_message)
RUVO_CORE_NAME(Progress_message)
