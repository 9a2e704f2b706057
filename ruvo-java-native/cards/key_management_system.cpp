// KeyManagementSystem: the keys and passwords of a terminal, made by the terminal's factory.
// Passwords and passphrases are copied for the call only; the binding keeps and writes none.
#include "cards/kms_names.h"
#include "runtime/shared_exports.h"
#include "velkor/ruvo/services.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using core::Key_management_system;

RUVO_CORE_NAME(Key_management_system)

RUVO_NATIVE(void, KeyManagementSystem_1changePassword)
(JNIEnv* env, jclass, jlong self, jobject, jlong id, jstring current, jstring replacement) {
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        const std::string first = string_arg(env, current);
        const std::string second = string_arg(env, replacement);
        translated(env, [&] { kms.change_password(uint_arg(id), first, second); });
    });
}

RUVO_NATIVE(jboolean, KeyManagementSystem_1checkPassword)
(JNIEnv* env, jclass, jlong self, jobject, jlong id, jstring password) {
    return guarded<jboolean>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        const std::string text = string_arg(env, password);
        return bool_result(translated(env, [&] { return kms.check_password(uint_arg(id), text); }));
    });
}

RUVO_NATIVE(void, KeyManagementSystem_1resetPassword)(JNIEnv* env, jclass, jlong self, jobject, jlong id) {
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        translated(env, [&] { kms.reset_password(uint_arg(id)); });
    });
}

RUVO_NATIVE(void, KeyManagementSystem_1changePassphrase)
(JNIEnv* env, jclass, jlong self, jobject, jint id, jstring passphrase) {
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        const std::string text = string_arg(env, passphrase);
        translated(env, [&] { kms.change_passphrase(enum_arg<core::Passphrase_id>(id), text); });
    });
}

RUVO_NATIVE(void, KeyManagementSystem_1resetPassphrase)(JNIEnv* env, jclass, jlong self, jobject, jint id) {
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        translated(env, [&] { kms.reset_passphrase(enum_arg<core::Passphrase_id>(id)); });
    });
}

RUVO_DELETE_OBJECT(KeyManagementSystem, Key_management_system)
