// UsersDetailedStatus, TolmUsersDetailedStatus and VexaUsersDetailedStatus: how full a terminal's
// users databases are. All three are held through holders; a family object reaches the common
// counters through the base holder its upcast makes.
#include "database/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
// Reads one unsigned counter from any status class. Status is deduced from the class of the member
// pointer, so a base getter needs the base handle and a Vexa getter needs the Vexa handle itself.
template <class Status>
jlong counter(JNIEnv* env, jlong self, unsigned int (Status::*get)() const) {
    return guarded<jlong>(env, [&] {
        // The receiver is bound as const, which the const member pointer requires. Its lookup runs
        // outside translated, so translated wraps only the core getter call.
        const auto& status = shared_receiver<Status>(env, self);
        // The result is widened to jlong because a jint cannot hold every unsigned int, for
        // example 3000000000.
        return uint_result(translated(env, [&] { return (status.*get)(); }));
    });
}

template <class Status>
jlong new_status(JNIEnv* env) {
    // The core object is made inside translated, and the returned handle names a new holder that
    // the matching delete native frees.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Status>(); }); });
}
}  // namespace

RUVO_NATIVE(jlong, UsersDetailedStatus_1getAllUsersDbCapacity)(JNIEnv* env, jclass, jlong self, jobject) {
    return counter(env, self, &core::Users_detailed_status::get_all_users_db_capacity);
}

RUVO_NATIVE(jlong, UsersDetailedStatus_1getAllUsersDbSize)(JNIEnv* env, jclass, jlong self, jobject) {
    return counter(env, self, &core::Users_detailed_status::get_all_users_db_size);
}

RUVO_NATIVE(jlong, UsersDetailedStatus_1getAllUsersDbFree)(JNIEnv* env, jclass, jlong self, jobject) {
    return counter(env, self, &core::Users_detailed_status::get_all_users_db_free);
}

// The type is read from the same base receiver as the counters and goes to Java as a jint through
// enum_result.
RUVO_NATIVE(jint, UsersDetailedStatus_1getUsersDetailedStatusType)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        const auto& status = shared_receiver<core::Users_detailed_status>(env, self);
        return enum_result(translated(env, [&] { return status.get_type(); }));
    });
}

RUVO_DELETE_HOLDER(UsersDetailedStatus, Users_detailed_status)

RUVO_NATIVE(jlong, new_1TolmUsersDetailedStatus)(JNIEnv* env, jclass) {
    return new_status<core::Tolm_users_detailed_status>(env);
}

// This upcast yields the base handle that the three base counters and the type native need for a
// Tolm status.
RUVO_SMART_UPCAST(TolmUsersDetailedStatus, Tolm_users_detailed_status, Users_detailed_status)
RUVO_DELETE_HOLDER(TolmUsersDetailedStatus, Tolm_users_detailed_status)

RUVO_NATIVE(jlong, new_1VexaUsersDetailedStatus)(JNIEnv* env, jclass) {
    return new_status<core::Vexa_users_detailed_status>(env);
}

// Token pasting builds each export name. Under JNI mangling _1 stands for an underscore, so
// getVipUsersDbSize becomes the Java method VexaUsersDetailedStatus_getVipUsersDbSize.
#define RUVO_VEXA_COUNTER(java_name, core_name)                                                           \
    RUVO_NATIVE(jlong, VexaUsersDetailedStatus_1##java_name)(JNIEnv * env, jclass, jlong self, jobject) { \
        return counter(env, self, &core::Vexa_users_detailed_status::core_name);                          \
    }

// Each line pairs a Java name with a core getter. Here the Java name lacks Users while the core
// getter has it, so the pairing, not the names, decides which counter is read.
RUVO_VEXA_COUNTER(getEnrolledDbCapacity, get_enrolled_users_db_capacity)
RUVO_VEXA_COUNTER(getEnrolledUsersDbSize, get_enrolled_users_db_size)
RUVO_VEXA_COUNTER(getEnrolledUsersDbFree, get_enrolled_users_db_free)
RUVO_VEXA_COUNTER(getVipUsersDbCapacity, get_vip_users_db_capacity)
RUVO_VEXA_COUNTER(getVipUsersDbSize, get_vip_users_db_size)
RUVO_VEXA_COUNTER(getVipUsersDbFree, get_vip_users_db_free)
RUVO_VEXA_COUNTER(getWhiteListUsersDbCapacity, get_white_list_users_db_capacity)
RUVO_VEXA_COUNTER(getWhiteListUsersDbSize, get_white_list_users_db_size)
RUVO_VEXA_COUNTER(getWhiteListUsersDbFree, get_white_list_users_db_free)

RUVO_SMART_UPCAST(VexaUsersDetailedStatus, Vexa_users_detailed_status, Users_detailed_status)
RUVO_DELETE_HOLDER(VexaUsersDetailedStatus, Vexa_users_detailed_status)
