// ReadKeypadOptional: the three lines shown while the keypad is read; held through a holder so that
// the user interface can share it.
#include "access/ui_links_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Options = core::Read_keypad_optional;

// Holder-based like DisplayTextOptional: creation through new_holder pairs with RUVO_DELETE_HOLDER
// at the end of the file.
RUVO_NATIVE(jlong, new_1ReadKeypadOptional)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Options>(); }); });
}

RUVO_NATIVE(void, ReadKeypadOptional_1reset)(JNIEnv* env, jclass, jlong self, jobject) {
    ruvo_ui::reset_options<Options>(env, self);
}

// The three lines have no is...Set natives, unlike the colour and size options. Each line is only
// written and read as text through set_text and get_text.
RUVO_NATIVE(void, ReadKeypadOptional_1setTextLine1)(JNIEnv* env, jclass, jlong self, jobject, jstring text) {
    set_text(env, self, &Options::set_text_line_1, text);
}

RUVO_NATIVE(jstring, ReadKeypadOptional_1getTextLine1)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Options::get_text_line_1);
}

RUVO_NATIVE(void, ReadKeypadOptional_1setTextLine2)(JNIEnv* env, jclass, jlong self, jobject, jstring text) {
    set_text(env, self, &Options::set_text_line_2, text);
}

RUVO_NATIVE(jstring, ReadKeypadOptional_1getTextLine2)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Options::get_text_line_2);
}

RUVO_NATIVE(void, ReadKeypadOptional_1setTextLine3)(JNIEnv* env, jclass, jlong self, jobject, jstring text) {
    set_text(env, self, &Options::set_text_line_3, text);
}

RUVO_NATIVE(jstring, ReadKeypadOptional_1getTextLine3)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Options::get_text_line_3);
}

// The deleter is the holder kind, matching new_holder above.
RUVO_DELETE_HOLDER(ReadKeypadOptional, Read_keypad_optional)
