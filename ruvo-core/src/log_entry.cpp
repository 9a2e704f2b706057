/*
 * Returns a log entry's type, read through the shared field accessor.
 */
#include "velkor/ruvo/log_entry.h"

#include "value_fields.h"

namespace velkor::ruvo {

Entry_type Log_entry::get_type() const {
    return fields::read("Log_entry::get_type", type_);
}

}  // namespace velkor::ruvo
