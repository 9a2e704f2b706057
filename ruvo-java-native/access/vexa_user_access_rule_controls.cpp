// VexaUserAccessRule: the control checks of an access rule (PIN, finger biometrics, face
// authentication, job code, TNA) and whether biometric substitution is allowed.
#include "access/user_access_rule_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Rule = core::Vexa_user_access_rule;

// Every native in this file is a one-line call to an accessor helper, with the rule found from
// self and the core member passed as a member pointer.
RUVO_NATIVE(jboolean, VexaUserAccessRule_1getControlCheckPinControl)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::get_control_check_pin_control);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setControlCheckPinControl)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_control_check_pin_control, value);
}

// The PIN, job code and TNA controls, the face authentication rule and bio substitution each have
// an is-set query; the finger biometrics control has none.
RUVO_NATIVE(jboolean, VexaUserAccessRule_1isControlCheckPinControlSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::is_control_check_pin_control_set);
}

// The finger biometrics control is a get and set pair only.
RUVO_NATIVE(jboolean, VexaUserAccessRule_1getControlCheckFingerBioControl)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::get_control_check_finger_bio_control);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setControlCheckFingerBioControl)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_control_check_finger_bio_control, value);
}

RUVO_NATIVE(jint, VexaUserAccessRule_1getControlCheckUserAccessFaceAuthRule)
(JNIEnv* env, jclass, jlong self, jobject) {
    // The face authentication rule is not a flag. It crosses as a jint through get_value and
    // set_value, while its is-set query is still a jboolean.
    return get_value(env, self, &Rule::get_control_check_user_access_face_auth_rule);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setControlCheckUserAccessFaceAuthRule)
(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    // set_value takes the jint as given; any mapping to the core's type is done in that helper.
    set_value(env, self, &Rule::set_control_check_user_access_face_auth_rule, value);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1isControlCheckUserAccessFaceAuthRuleSet)
(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::is_control_check_user_access_face_auth_rule_set);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1getControlCheckJobCodeControl)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::get_control_check_job_code_control);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setControlCheckJobCodeControl)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_control_check_job_code_control, value);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1isControlCheckJobCodeControlSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::is_control_check_job_code_control_set);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1getControlCheckTnaControl)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::get_control_check_tna_control);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setControlCheckTnaControl)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_control_check_tna_control, value);
}

// Each is-set native reads its own core member, never the value member.
RUVO_NATIVE(jboolean, VexaUserAccessRule_1isControlCheckTnaControlSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::is_control_check_tna_control_set);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1getAllowBioSubstitution)(JNIEnv* env, jclass, jlong self, jobject) {
    // Bio substitution follows the same get, set and is-set pattern as the control flags.
    return get_flag(env, self, &Rule::get_allow_bio_substitution);
}

RUVO_NATIVE(void, VexaUserAccessRule_1setAllowBioSubstitution)
(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Rule::set_allow_bio_substitution, value);
}

RUVO_NATIVE(jboolean, VexaUserAccessRule_1isAllowBioSubstitutionSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Rule::is_allow_bio_substitution_set);
}
