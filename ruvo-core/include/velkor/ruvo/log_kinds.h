// Enumerations of the logs: the status of a logged operation, the operation filter and read
// status of a log search, and whether a logged person wore a mask.
#pragma once

namespace velkor::ruvo {

enum Operation_log_status : int {
    OPERATION_LOG_STATUS_NONE = 0,
    OPERATION_LOG_STATUS_SUCCESS = 1,
    OPERATION_LOG_STATUS_FAILURE = 2,
    OPERATION_LOG_STATUS_TIMEOUT = 3,
    OPERATION_LOG_STATUS_CANCELLED = 4,
};

enum Operation_log_filter : int {
    OPERATION_LOG_FILTER_NONE = 0,
    OPERATION_LOG_FILTER_USER = 1,
    OPERATION_LOG_FILTER_DATE = 2,
    OPERATION_LOG_FILTER_ACTION = 3,
    OPERATION_LOG_FILTER_STATUS = 4,
    OPERATION_LOG_FILTER_PHOTO = 5,
};

enum Read_status : int {
    READ_STATUS_ALL = 0,
    READ_STATUS_READ = 1,
    READ_STATUS_UNREAD = 2,
};

enum Mask_presence : int {
    MASK_PRESENCE_UNKNOWN = 0,
    MASK_PRESENCE_NO_MASK = 1,
    MASK_PRESENCE_MASK = 2,
};

}  // namespace velkor::ruvo
