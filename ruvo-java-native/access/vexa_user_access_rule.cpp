// VexaUserAccessRule: the access rule of one user of a newer-family terminal. It travels as the
// bytes of its serialized form; here its object, serialization and trigger and reference checks.
#include "access/user_access_rule_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Rule = core::Vexa_user_access_rule;

RUVO_NATIVE(jlong, new_1VexaUserAccessRule)(JNIEnv* env, jclass) {
    // The new rule crosses as its raw address; VexaUserAccessRule's delete export frees it.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Rule()); }); });
}

// Frees only handles that came from new_1VexaUserAccessRule.
RUVO_DELETE_OBJECT(VexaUserAccessRule, Vexa_user_access_rule)

RUVO_NATIVE(jbyteArray, VexaUserAccessRule_1serialize)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jbyteArray>(env, [&] {
        // The rule is taken const because serialize only reads it; bytes_result puts its output
        // into a new Java byte array.
        const Rule& rule = receiver<Rule>(env, self);
        return bytes_result(env, translated(env, [&] { return rule.serialize(); }));
    });
}

// The bytes are copied and the Java array let go before the core reads them. A null array is
// refused before any core call.
RUVO_NATIVE(void, VexaUserAccessRule_1deserialize)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray bytes) {
    guarded<void>(env, [&] {
        Rule& rule = receiver<Rule>(env, self);
        const std::vector<unsigned char> serialized = bytes_arg(env, bytes);
        // The core deserialize works only on the vector, which lives until the end of the frame.
        translated(env, [&] { rule.deserialize(serialized); });
    });
}

RUVO_NATIVE(void, VexaUserAccessRule_1reset)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        Rule& rule = receiver<Rule>(env, self);
        // reset takes no argument, so nothing is converted before the core call.
        translated(env, [&] { rule.reset(); });
    });
}

// --- trigger checks --------------------------------------------------------------------------

RUVO_NATIVE(jboolean, VexaUserAccessRule_1getTriggerCheckFingerBio)(JNIEnv* env, jclass, jlong self, jobject) {
    // Each flag pairs get_flag and set_flag with a member pointer of the rule. Finger biometrics
    // has no is-set query, unlike contactless, keyboard and QR code.
    return get_flag(env, self, &Rule::get_trigger_check_finger_bio);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setTriggerCheckFingerBio)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    // value is handed to set_flag as it came; its conversion to the core's type happens in that
    // helper.
    set_flag(env, self, &Rule::set_trigger_check_finger_bio, value);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1getTriggerCheckContactless)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::get_trigger_check_contactless);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setTriggerCheckContactless)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_trigger_check_contactless, value);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1isTriggerCheckContactlessSet)(JNIEnv* env, jclass, jlong self, jobject) {
    // The is-set query is a core member of its own, read through get_flag just like the value, so
    // Java reads whether the check was set apart from what it holds.
    return get_flag(env, self, &Rule::is_trigger_check_contactless_set);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1getTriggerCheckKeyboard)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::get_trigger_check_keyboard);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setTriggerCheckKeyboard)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_trigger_check_keyboard, value);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1isTriggerCheckKeyboardSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::is_trigger_check_keyboard_set);
}

// External port, like finger biometrics, has a get and a set but no is-set query.
RUVO_NATIVE(jboolean, VexaUserAccessRule_1getTriggerCheckExternalPort)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::get_trigger_check_external_port);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setTriggerCheckExternalPort)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_trigger_check_external_port, value);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1getTriggerCheckQRCode)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::get_trigger_check_QR_code);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setTriggerCheckQRCode)(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_trigger_check_QR_code, value);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1isTriggerCheckQRCodeSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::is_trigger_check_QR_code_set);
}

// --- reference checks ------------------------------------------------------------------------

RUVO_NATIVE(jboolean, VexaUserAccessRule_1getReferenceCheckTerminal)(JNIEnv* env, jclass, jlong self, jobject) {
    // Neither reference check has an is-set query; each is only a get and set pair.
    return get_flag(env, self, &Rule::get_reference_check_terminal);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setReferenceCheckTerminal)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_reference_check_terminal, value);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1getReferenceCheckSmartCard)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::get_reference_check_smart_card);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setReferenceCheckSmartCard)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_reference_check_smart_card, value);
}
