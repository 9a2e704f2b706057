// DistantSessionOptional (held through holders, since the core may keep it) and
// DistantSessionStatus.
#include "runtime/shared_exports.h"
#include "terminal/session_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

// DistantSessionOptional is made through new_holder, giving a shared-ownership handle, and is
// reached through shared_receiver. DistantSessionStatus, by contrast, uses raw handles and
// receiver.
RUVO_NATIVE(jlong, new_1DistantSessionOptional)(JNIEnv* env, jclass) {
    return guarded<jlong>(
        env, [&] { return translated(env, [&] { return new_holder<core::Distant_session_optional>(); }); });
}

RUVO_NATIVE(void, DistantSessionOptional_1reset)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        auto& optional = shared_receiver<core::Distant_session_optional>(env, self);
        // Every call into the core runs inside translated, so core exceptions reach Java as Java
        // exceptions.
        translated(env, [&] { optional.reset(); });
    });
}

RUVO_NATIVE(void, DistantSessionOptional_1setSessionMessage)(JNIEnv* env, jclass, jlong self, jobject, jint message) {
    guarded<void>(env, [&] {
        auto& optional = shared_receiver<core::Distant_session_optional>(env, self);
        // The int is cast to Distant_session_message without any range check.
        translated(env, [&] { optional.set_session_message(enum_arg<core::Distant_session_message>(message)); });
    });
}

RUVO_NATIVE(jint, DistantSessionOptional_1getSessionMessage)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& optional = shared_receiver<core::Distant_session_optional>(env, self);
        // The core enum is returned as its plain integer value.
        return enum_result(translated(env, [&] { return optional.get_session_message(); }));
    });
}

RUVO_NATIVE(jboolean, DistantSessionOptional_1isSessionMessageSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jboolean>(env, [&] {
        auto& optional = shared_receiver<core::Distant_session_optional>(env, self);
        // Lets Java check whether a message has been set before it reads one with
        // getSessionMessage.
        return bool_result(translated(env, [&] { return optional.is_session_message_set(); }));
    });
}

// Frees this handle's holder and releases its share, leaving any other holder of the same object
// untouched.
RUVO_DELETE_HOLDER(DistantSessionOptional, Distant_session_optional)

RUVO_NATIVE(jlong, new_1DistantSessionStatus)(JNIEnv* env, jclass) {
    // A raw handle: the Java side owns the object until delete_1DistantSessionStatus.
    return guarded<jlong>(
        env, [&] { return translated(env, [&] { return raw_handle(new core::Distant_session_status()); }); });
}

namespace {
using State_getter = core::Distant_session_state (core::Distant_session_status::*)() const;
using State_setter = void (core::Distant_session_status::*)(core::Distant_session_state);

// One body serves both the previous and current getters through a pointer to a const member
// function. The member call runs inside translated, so a core exception from either getter is
// translated.
jint get_state(JNIEnv* env, jlong self, State_getter getter) {
    return guarded<jint>(env, [&] {
        auto& status = receiver<core::Distant_session_status>(env, self);
        return enum_result(translated(env, [&] { return (status.*getter)(); }));
    });
}

// The setter counterpart. The state int is cast to Distant_session_state unchecked before the
// member pointer is applied.
void set_state(JNIEnv* env, jlong self, State_setter setter, jint state) {
    guarded<void>(env, [&] {
        auto& status = receiver<core::Distant_session_status>(env, self);
        translated(env, [&] { (status.*setter)(enum_arg<core::Distant_session_state>(state)); });
    });
}
}  // namespace

RUVO_NATIVE(jint, DistantSessionStatus_1getPreviousDistantSessionState)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_state(env, self, &core::Distant_session_status::get_previous_distant_session_state);
}

RUVO_NATIVE(void, DistantSessionStatus_1setPreviousDistantSessionState)
(JNIEnv* env, jclass, jlong self, jobject, jint state) {
    set_state(env, self, &core::Distant_session_status::set_previous_distant_session_state, state);
}

RUVO_NATIVE(jint, DistantSessionStatus_1getCurrentDistantSessionState)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_state(env, self, &core::Distant_session_status::get_current_distant_session_state);
}

RUVO_NATIVE(void, DistantSessionStatus_1setCurrentDistantSessionState)
(JNIEnv* env, jclass, jlong self, jobject, jint state) {
    set_state(env, self, &core::Distant_session_status::set_current_distant_session_state, state);
}

// Deletes through raw_pointer; a handle of 0 does nothing.
RUVO_DELETE_OBJECT(DistantSessionStatus, Distant_session_status)
