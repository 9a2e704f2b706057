// Core name of the MIFARE profile, for the null texts of its arguments; natives reach it through
// holders.
#pragma once

#include "runtime/accessors.h"
#include "velkor/ruvo/mifare_profile.h"

RUVO_CORE_NAME(Mifare_profile)

RUVO_HELD_CLASS(Mifare_profile)
