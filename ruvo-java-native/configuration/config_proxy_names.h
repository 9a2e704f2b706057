// Core names of the configuration service and of the Wi-Fi and mobile-network settings, for the
// null texts of their arguments.
#pragma once

#include "configuration/core_names.h"
#include "velkor/ruvo/network_settings.h"
#include "velkor/ruvo/services.h"

RUVO_CORE_NAME(Config_proxy)
RUVO_CORE_NAME(Wifi_settings)
RUVO_CORE_NAME(Mobile_network_settings)
