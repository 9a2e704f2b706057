// LogInterpreter and LogIterator: a retrieved log read through iterators, as raw lines or as a
// text or XML document; each entry is handed to Java as an object of its concrete class.
#include "logs/log_reading_names.h"
#include "runtime/collections.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Interpreter = core::Log_interpreter;
using Iterator = core::Log_iterator;

RUVO_DELETE_OBJECT(LogInterpreter, Log_interpreter)
RUVO_DELETE_OBJECT(LogIterator, Log_iterator)

namespace {

// A new iterator that Java owns, copied from the one `open` returns.
template <class Open>
jlong open_iterator(JNIEnv* env, jlong self, Open open) {
    return guarded<jlong>(env, [&] {
        Interpreter& interpreter = receiver<Interpreter>(env, self);
        return translated(env, [&] { return raw_handle(new Iterator((interpreter.*open)())); });
    });
}

}  // namespace

RUVO_NATIVE(jlong, LogInterpreter_1iterator)(JNIEnv* env, jclass, jlong self, jobject) {
    return open_iterator(env, self, &Interpreter::iterator);
}

RUVO_NATIVE(jlong, LogInterpreter_1authenticationIterator)(JNIEnv* env, jclass, jlong self, jobject) {
    return open_iterator(env, self, &Interpreter::authentication_iterator);
}

RUVO_NATIVE(jlong, LogInterpreter_1identificationIterator)(JNIEnv* env, jclass, jlong self, jobject) {
    return open_iterator(env, self, &Interpreter::identification_iterator);
}

// An Object[] whose element i is line i as a byte[].
RUVO_NATIVE(jobjectArray, LogInterpreter_1getLogAsRawBinary)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobjectArray>(env, [&] {
        Interpreter& interpreter = receiver<Interpreter>(env, self);
        return byte_arrays_result(env, translated(env, [&] { return interpreter.get_log_as_raw_binary(); }));
    });
}

RUVO_NATIVE(jbyteArray, LogInterpreter_1serializeAsText)(JNIEnv* env, jclass, jlong self, jobject, jint format) {
    return guarded<jbyteArray>(env, [&] {
        Interpreter& interpreter = receiver<Interpreter>(env, self);
        const auto text_format = enum_arg<core::Text_log_format>(format);
        return bytes_result(env, translated(env, [&] { return interpreter.serialize_as_text(text_format); }));
    });
}

RUVO_NATIVE(jbyteArray, LogInterpreter_1serializeAsXml)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jbyteArray>(env, [&] {
        Interpreter& interpreter = receiver<Interpreter>(env, self);
        return bytes_result(env, translated(env, [&] { return interpreter.serialize_as_xml(); }));
    });
}

RUVO_NATIVE(jboolean, LogIterator_1hasNext)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Iterator::has_next);
}

// The entry's class is told by its dynamic type, the older family's classes first; an empty
// pointer is an entry of no known class. The Java object owns its new holder.
RUVO_NATIVE(jobject, LogIterator_1next)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        Iterator& iterator = receiver<Iterator>(env, self);
        const std::shared_ptr<core::Log_entry> entry = translated(env, [&] { return iterator.next(); });
        const char* const unknown = "Unknown Log_entry type";
        if (!entry) stop_with(env, "java/lang/Exception", unknown);
        return proxy_object(env, entry, unknown,
                            as<core::Tolm_authentication_log_entry>("velkor/ruvo/api/TolmAuthenticationLogEntry"),
                            as<core::Tolm_bio_events_log_entry>("velkor/ruvo/api/TolmBioEventsLogEntry"),
                            as<core::Tolm_identification_log_entry>("velkor/ruvo/api/TolmIdentificationLogEntry"),
                            as<core::Vexa_transaction_log_entry>("velkor/ruvo/api/VexaTransactionLogEntry"));
    });
}
