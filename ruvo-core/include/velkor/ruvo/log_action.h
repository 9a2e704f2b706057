// The actions a terminal logs: the event of a configuration event, a log-search criterion and the
// action of a transaction log entry.
#pragma once

namespace velkor::ruvo {

enum Log_action : int {
    NO_LOG_ACTION = 0,
    LOG_ACTION_IDENTIFICATION = 1,
    LOG_ACTION_VERIFICATION = 2,
    LOG_ACTION_ENROLLMENT = 3,
    LOG_ACTION_USER_DELETION = 4,
    LOG_ACTION_DOOR_OPENED = 5,
    LOG_ACTION_DOOR_FORCED = 6,
    LOG_ACTION_TAMPER_ALARM = 7,
    LOG_ACTION_CONFIGURATION_CHANGE = 8,
    LOG_ACTION_TIME_AND_ATTENDANCE = 9,
};

}  // namespace velkor::ruvo
