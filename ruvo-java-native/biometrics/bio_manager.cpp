// BioManager: the biometric service of a terminal, made by the terminal's factory. Its destructor is
// not virtual: the delete destroys exactly this class.
#include "runtime/shared_exports.h"
#include "velkor/ruvo/services.h"

RUVO_DELETE_OBJECT(BioManager, Bio_manager)
