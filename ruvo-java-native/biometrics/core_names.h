// Core names of the classes of this area, for the null texts of their arguments.
#pragma once

#include "runtime/handles.h"
#include "velkor/ruvo/bio_data.h"
#include "velkor/ruvo/bio_results.h"
#include "velkor/ruvo/biometry_messages.h"
#include "velkor/ruvo/services.h"

RUVO_CORE_NAME(Bio_data)
RUVO_CORE_NAME(Bio_data_format)
RUVO_CORE_NAME(Enrollment_result)
RUVO_CORE_NAME(Acquisition_result)
RUVO_CORE_NAME(Verification_result)
RUVO_CORE_NAME(Identification_result)
RUVO_CORE_NAME(Bio_manager)
RUVO_CORE_NAME(Biometry_message)
RUVO_CORE_NAME(Image_message)
RUVO_CORE_NAME(Finger_image_message)
