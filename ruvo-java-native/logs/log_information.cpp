// LogInformation, TolmLogInformation and VexaLogInformation: the description of a terminal's log,
// held through holders.
#include "logs/log_reading_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Tolm_information = core::Tolm_log_information;
using Vexa_information = core::Vexa_log_information;

// Each constructor below pairs with the delete of the same class.
RUVO_DELETE_HOLDER(LogInformation, Log_information)
RUVO_DELETE_HOLDER(TolmLogInformation, Tolm_log_information)
RUVO_DELETE_HOLDER(VexaLogInformation, Vexa_log_information)
RUVO_SMART_UPCAST(TolmLogInformation, Tolm_log_information, Log_information)
RUVO_SMART_UPCAST(VexaLogInformation, Vexa_log_information, Log_information)

namespace {

// A default object in a new holder that Java owns.
template <class T>
jlong new_information(JNIEnv* env) {
    // The three constructors share this; T chooses the class, and the core object is made inside
    // translated.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<T>(); }); });
}

}  // namespace

RUVO_NATIVE(jlong, new_1LogInformation)(JNIEnv* env, jclass) {
    return new_information<core::Log_information>(env);
}

RUVO_NATIVE(jlong, new_1TolmLogInformation)(JNIEnv* env, jclass) {
    return new_information<Tolm_information>(env);
}

RUVO_NATIVE(jlong, new_1VexaLogInformation)(JNIEnv* env, jclass) {
    return new_information<Vexa_information>(env);
}

RUVO_NATIVE(jint, LogInformation_1getLogInformationType)(JNIEnv* env, jclass, jlong self, jobject) {
    // get_value sends the type to Java as a jint.
    return get_value(env, self, &core::Log_information::get_type);
}

RUVO_NATIVE(jlong, TolmLogInformation_1getVersion)(JNIEnv* env, jclass, jlong self, jobject) {
    // Unsigned core values go through get_uint and come back as jlong, wide enough for any
    // unsigned int, such as 3000000000.
    return get_uint(env, self, &Tolm_information::get_version);
}

RUVO_NATIVE(jlong, TolmLogInformation_1getCurrentLineIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Tolm_information::get_current_line_index);
}

RUVO_NATIVE(jlong, TolmLogInformation_1getMaxNumberOfLines)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Tolm_information::get_max_number_of_lines);
}

RUVO_NATIVE(jlong, TolmLogInformation_1getLineSize)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Tolm_information::get_line_size);
}

RUVO_NATIVE(jlong, TolmLogInformation_1getBioEventsNumberOfLines)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Tolm_information::get_bio_events_number_of_lines);
}

RUVO_NATIVE(jboolean, TolmLogInformation_1getBaseState)(JNIEnv* env, jclass, jlong self, jobject) {
    // The three Tolm boolean getters use get_flag and return jboolean.
    return get_flag(env, self, &Tolm_information::get_base_state);
}

RUVO_NATIVE(jboolean, TolmLogInformation_1getIsLogEnabled)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Tolm_information::get_is_log_enabled);
}

RUVO_NATIVE(jboolean, TolmLogInformation_1getIsBioEventsLogExist)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Tolm_information::get_is_bio_events_log_exist);
}

RUVO_NATIVE(jlong, VexaLogInformation_1getCapacity)(JNIEnv* env, jclass, jlong self, jobject) {
    // Vexa log information exposes only capacity and size here, both as jlong through get_uint.
    return get_uint(env, self, &Vexa_information::get_capacity);
}

RUVO_NATIVE(jlong, VexaLogInformation_1getSize)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Vexa_information::get_size);
}
