// Core names of the DESFire classes, for the null texts of their arguments.
#pragma once

#include "runtime/accessors.h"
#include "velkor/ruvo/desfire.h"

RUVO_CORE_NAME(Desfire_file)
RUVO_CORE_NAME(Desfire_application)
RUVO_CORE_NAME(Desfire_profile)
RUVO_HELD_CLASS(Desfire_profile)
