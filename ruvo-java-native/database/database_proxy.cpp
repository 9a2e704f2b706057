// DatabaseProxy: one users database of a terminal, made by the terminal's factory.
#include "runtime/shared_exports.h"
#include "velkor/ruvo/services.h"

RUVO_DELETE_OBJECT(DatabaseProxy, Database_proxy)
