// Core names of the classes of this area, for the null texts of their arguments.
#pragma once

#include "runtime/handles.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/status.h"
#include "velkor/ruvo/terminal.h"

RUVO_CORE_NAME(Status)
RUVO_CORE_NAME(Status_set)
RUVO_CORE_NAME(Status_set_iterator)
RUVO_CORE_NAME(Time_range)
RUVO_CORE_NAME(Connection_parameters)
RUVO_CORE_NAME(Serial_connection_parameters)
RUVO_CORE_NAME(Tcp_connection_parameters)
RUVO_CORE_NAME(Ssl_connection_parameters)
RUVO_CORE_NAME(Factory_tls_connection_parameters)
RUVO_CORE_NAME(Usb_connection_parameters)
RUVO_CORE_NAME(Terminal)
