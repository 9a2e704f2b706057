// Core names of the classes of this area, for the null texts of their arguments, and the classes
// natives reach through holders.
#pragma once

#include "runtime/accessors.h"
#include "velkor/ruvo/configuration_event.h"
#include "velkor/ruvo/date_time_settings.h"
#include "velkor/ruvo/ip_settings.h"
#include "velkor/ruvo/parameter.h"
#include "velkor/ruvo/serial_settings.h"
#include "velkor/ruvo/time_zone.h"
#include "velkor/ruvo/video_phone.h"

RUVO_CORE_NAME(Ip_range)
RUVO_CORE_NAME(Ip_settings)
RUVO_CORE_NAME(Configuration_event)
RUVO_CORE_NAME(Parameter)
RUVO_CORE_NAME(Parameter_set)
RUVO_CORE_NAME(Parameter_set_iterator)
RUVO_CORE_NAME(Time_zone_settings)
RUVO_CORE_NAME(Predefined_time_zone_settings)
RUVO_CORE_NAME(Custom_time_zone_settings)
RUVO_CORE_NAME(Date_time_settings)
RUVO_CORE_NAME(Serial_communication_settings)
RUVO_CORE_NAME(Video_phone_parameters)

RUVO_HELD_CLASS(Time_zone_settings)
RUVO_HELD_CLASS(Predefined_time_zone_settings)
RUVO_HELD_CLASS(Custom_time_zone_settings)
