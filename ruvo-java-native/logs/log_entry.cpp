// LogEntry: the base view of any decoded log entry, held through a holder.
#include "logs/core_names.h"
#include "runtime/shared_exports.h"

RUVO_DELETE_HOLDER(LogEntry, Log_entry)

RUVO_NATIVE(jint, LogEntry_1getLogEntryType)(JNIEnv* env, jclass, jlong self, jobject) {
    return ruvo_jni::get_value(env, self, &velkor::ruvo::Log_entry::get_type);
}
