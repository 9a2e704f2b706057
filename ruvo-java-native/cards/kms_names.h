// Core names of the iCLASS profile and of the key management system's classes, for the null texts
// of their arguments, and the classes natives reach through holders.
#pragma once

#include "runtime/accessors.h"
#include "velkor/ruvo/crypto_objects.h"
#include "velkor/ruvo/iclass_profile.h"

RUVO_CORE_NAME(Iclass_profile)
RUVO_CORE_NAME(Crypto_object)
RUVO_CORE_NAME(Crypto_object_set)
RUVO_CORE_NAME(Crypto_object_set_iterator)

RUVO_HELD_CLASS(Iclass_profile)
