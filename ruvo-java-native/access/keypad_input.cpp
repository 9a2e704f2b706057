// KeypadInput: the text a user entered on the keypad.
#include "access/ui_links_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Input = core::Keypad_input;

// This object comes from a plain new and is freed by RUVO_DELETE_OBJECT, with no holder, unlike
// the option types. The entered text crosses as a Java string through set_text and get_text.
RUVO_NATIVE(jlong, new_1KeypadInput)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Input()); }); });
}

RUVO_NATIVE(void, KeypadInput_1setInputText)(JNIEnv* env, jclass, jlong self, jobject, jstring text) {
    set_text(env, self, &Input::set_input_text, text);
}

RUVO_NATIVE(jstring, KeypadInput_1getInputText)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Input::get_input_text);
}

RUVO_DELETE_OBJECT(KeypadInput, Keypad_input)
