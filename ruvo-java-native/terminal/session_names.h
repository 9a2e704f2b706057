// Core names of the authentication, security-state and distant-session values, for the null texts
// of their arguments.
#pragma once

#include "runtime/handles.h"
#include "velkor/ruvo/distant_session.h"
#include "velkor/ruvo/security.h"

RUVO_CORE_NAME(Authenticity_parameters)
RUVO_CORE_NAME(Terminal_security_state)
RUVO_CORE_NAME(Distant_session_optional)
RUVO_CORE_NAME(Distant_session_status)
