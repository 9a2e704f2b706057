// Enumerations of a terminal's maintenance: what a factory reset restores and the kinds of
// firmware file a software update takes.
#pragma once

namespace velkor::ruvo {

enum Factory_reset_settings : int {
    FACTORY_RESET_CONFIGURATION = 0,
    FACTORY_RESET_USERS = 1,
    FACTORY_RESET_LOGS = 2,
    FACTORY_RESET_SCHEDULES = 3,
    FACTORY_RESET_JOB_CODES = 4,
    FACTORY_RESET_FILES = 5,
    FACTORY_RESET_SECURITY = 6,
    FACTORY_RESET_ALL = 7,
};

enum Firmware_file_format : int {
    FIRMWARE_FILE_FORMAT_PACKAGE = 0,
    FIRMWARE_FILE_FORMAT_IMAGE = 1,
    FIRMWARE_FILE_FORMAT_SCRIPT = 2,
};

}  // namespace velkor::ruvo
