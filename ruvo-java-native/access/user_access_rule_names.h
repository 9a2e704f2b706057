// Core name of the user access rule, for the null texts of its arguments.
#pragma once

#include "runtime/accessors.h"
#include "velkor/ruvo/user_access_rule.h"

RUVO_CORE_NAME(Vexa_user_access_rule)
