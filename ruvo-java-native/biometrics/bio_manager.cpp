// BioManager: the biometric service of a terminal, made by the terminal's factory. Captures and
// matches; records and formats are lent for one call, results come back as new copies that Java
// owns. Handlers are registered as raw pointers: the Java side keeps them alive while registered.
// Its destructor is not virtual: the delete destroys exactly this class.
#include "biometrics/core_names.h"
#include "database/core_names.h"
#include "runtime/handler_exports.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
// Registers the handler at `handle` (0: none) with the manager's setter.
template <class Iface>
void register_handler(JNIEnv* env, jlong self, void (core::Bio_manager::*set)(Iface*), jlong handle) {
    // One template serves all five handler setters: the member pointer picks which setter runs and
    // fixes Iface, so handler_arg converts the handle to exactly the pointer type that setter
    // takes.
    guarded<void>(env, [&] {
        auto& manager = receiver<core::Bio_manager>(env, self);
        // Only the setter runs inside translated. The manager is resolved before it, so resolving
        // the manager is kept apart from the core call.
        translated(env, [&] { (manager.*set)(handler_arg<Iface>(handle)); });
    });
}
}  // namespace

// The unnamed jobject parameters are ignored; only the jlong handles and scalars reach the core.
// Format and type arrive as Java ints and become core enumerations through enum_arg. The two
// counts and the timeout arrive as Java longs and pass through uint_arg.
RUVO_NATIVE(jlong, BioManager_1acquire)
(JNIEnv* env, jclass, jlong self, jobject, jint format, jlong finger_count, jlong acquisitions, jint type,
 jlong timeout) {
    return guarded<jlong>(env, [&] {
        auto& manager = receiver<core::Bio_manager>(env, self);
        // new_copy wraps whatever translated returns, so the value made by acquire becomes a new
        // heap copy whose handle goes back to Java.
        return new_copy(translated(env, [&] {
            return manager.acquire(enum_arg<core::Bio_data_format>(format), uint_arg(finger_count),
                                   uint_arg(acquisitions), enum_arg<core::Enrollment_type>(type), uint_arg(timeout));
        }));
    });
}

// The record is taken by non-const reference, so acquire_record may fill the caller's record in
// place. Only a status enumeration comes back, through enum_result; no new object is made.
RUVO_NATIVE(jint, BioManager_1acquireRecord)
(JNIEnv* env, jclass, jlong self, jobject, jlong record, jobject, jint format, jlong finger_count, jint type,
 jlong timeout) {
    return guarded<jint>(env, [&] {
        auto& manager = receiver<core::Bio_manager>(env, self);
        auto& user = ref_arg<core::Record>(env, record);
        return enum_result(translated(env, [&] {
            return manager.acquire_record(user, enum_arg<core::Bio_data_format>(format), uint_arg(finger_count),
                                          enum_arg<core::Enrollment_type>(type), uint_arg(timeout));
        }));
    });
}

// The jlong `format` is the handle of a Database_format, lent read-only. `data_format` is the
// biometric format enumeration. The record is lent mutable, as in acquireRecord.
RUVO_NATIVE(jlong, BioManager_1enroll)
(JNIEnv* env, jclass, jlong self, jobject, jlong record, jobject, jlong format, jobject, jint data_format,
 jlong database, jlong finger_count, jlong user_db_index, jlong timeout) {
    return guarded<jlong>(env, [&] {
        auto& manager = receiver<core::Bio_manager>(env, self);
        auto& user = ref_arg<core::Record>(env, record);
        // Both lent objects are resolved before translated runs, so neither handle is looked up
        // inside the core call.
        const auto& database_format = const_ref_arg<core::Database_format>(env, format);
        return new_copy(translated(env, [&] {
            return manager.enroll(user, database_format, enum_arg<core::Bio_data_format>(data_format),
                                  uint_arg(database), uint_arg(finger_count), uint_arg(user_db_index),
                                  uint_arg(timeout));
        }));
    });
}

// No record is lent here. The database number, the Database_format handle, the threshold and the
// timeout are all the core gets, plus the score enumeration converted from a Java int.
RUVO_NATIVE(jlong, BioManager_1identify)
(JNIEnv* env, jclass, jlong self, jobject, jlong database, jlong format, jobject, jlong threshold, jint score,
 jlong timeout) {
    return guarded<jlong>(env, [&] {
        auto& manager = receiver<core::Bio_manager>(env, self);
        const auto& database_format = const_ref_arg<core::Database_format>(env, format);
        return new_copy(translated(env, [&] {
            return manager.identify(uint_arg(database), database_format, uint_arg(threshold),
                                    enum_arg<core::Return_matching_score>(score), uint_arg(timeout));
        }));
    });
}

RUVO_NATIVE(jlong, BioManager_1verify)
(JNIEnv* env, jclass, jlong self, jobject, jlong record, jobject, jlong threshold, jint score, jlong timeout) {
    return guarded<jlong>(env, [&] {
        auto& manager = receiver<core::Bio_manager>(env, self);
        // const_ref_arg lends the record read-only, unlike acquireRecord and enroll, which take it
        // mutable.
        const auto& user = const_ref_arg<core::Record>(env, record);
        return new_copy(translated(env, [&] {
            return manager.verify(user, uint_arg(threshold), enum_arg<core::Return_matching_score>(score),
                                  uint_arg(timeout));
        }));
    });
}

// Takes nothing but the manager handle and returns nothing; the core reset is the only call inside
// translated.
RUVO_NATIVE(void, BioManager_1reset)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        auto& manager = receiver<core::Bio_manager>(env, self);
        translated(env, [&] { manager.reset(); });
    });
}

// The manager keeps the raw pointer. Passing zero here leaves no finger handler registered, and it
// must be done before the Java handler object is let go.
RUVO_NATIVE(void, BioManager_1setFingerEventHandler)(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    register_handler(env, self, &core::Bio_manager::set_finger_event_handler, handler);
}

RUVO_NATIVE(void, BioManager_1setQualityEventHandler)
(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    register_handler(env, self, &core::Bio_manager::set_quality_event_handler, handler);
}

RUVO_NATIVE(void, BioManager_1setEnrollmentEventHandler)
(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    register_handler(env, self, &core::Bio_manager::set_enrollment_event_handler, handler);
}

RUVO_NATIVE(void, BioManager_1setImageEventHandler)(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    register_handler(env, self, &core::Bio_manager::set_image_event_handler, handler);
}

// The five handler setters differ only in the member pointer they pass, so another handler kind
// needs only one more forwarding function of this shape.
RUVO_NATIVE(void, BioManager_1setBiometryEventHandler)
(JNIEnv* env, jclass, jlong self, jobject, jlong handler, jobject) {
    register_handler(env, self, &core::Bio_manager::set_biometry_event_handler, handler);
}

RUVO_NATIVE(void, BioManager_1setAdditionalBiometricFormat)(JNIEnv* env, jclass, jlong self, jobject, jlong formats) {
    guarded<void>(env, [&] {
        auto& manager = receiver<core::Bio_manager>(env, self);
        // The list handle is turned into a list of Bio_data_format before the setter runs, so the
        // core never sees the raw handle.
        const auto& list = vector_arg<core::Bio_data_format>(env, formats);
        translated(env, [&] { manager.set_additional_biometric_format(list); });
    });
}

// A new heap list that Java holds as an opaque handle and may only hand back to the setter.
RUVO_NATIVE(jlong, BioManager_1getAdditionalBiometricFormat)(JNIEnv* env, jclass, jlong self, jobject) {
    // Each call makes a distinct copy: two gets give two handles, and each must be released on its
    // own.
    return guarded<jlong>(env, [&] {
        auto& manager = receiver<core::Bio_manager>(env, self);
        return new_copy(translated(env, [&] { return manager.get_additional_biometric_format(); }));
    });
}

// After release, this manager's handle must not reach any function here, because each one
// dereferences it through receiver.
RUVO_DELETE_OBJECT(BioManager, Bio_manager)
