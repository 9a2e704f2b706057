// UserLogProxy: the log of one user, made by the terminal's factory.
#include "runtime/shared_exports.h"
#include "velkor/ruvo/services.h"

RUVO_DELETE_OBJECT(UserLogProxy, User_log_proxy)
