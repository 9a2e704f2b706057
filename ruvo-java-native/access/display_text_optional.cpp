// DisplayTextOptional: the background colour, text colour and font size of a shown text, each set
// or not; held through a holder so that the user interface can share it.
#include "access/ui_links_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Options = core::Display_text_optional;

// The option is made with new_holder, not a plain new, so the handle Java keeps refers to a
// holder; it is paired with RUVO_DELETE_HOLDER at the end of this file.
RUVO_NATIVE(jlong, new_1DisplayTextOptional)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Options>(); }); });
}

// The reset goes through the shared ruvo_ui::reset_options with this type, the same call
// ReadKeypadOptional uses.
RUVO_NATIVE(void, DisplayTextOptional_1reset)(JNIEnv* env, jclass, jlong self, jobject) {
    ruvo_ui::reset_options<Options>(env, self);
}

// Colours cross as a jlong through set_uint and get_uint, as the font size does. The matching
// is...Set native tells a set value from an unset one.
RUVO_NATIVE(void, DisplayTextOptional_1setBackgroundColor)(JNIEnv* env, jclass, jlong self, jobject, jlong color) {
    set_uint(env, self, &Options::set_background_color, color);
}

RUVO_NATIVE(jlong, DisplayTextOptional_1getBackgroundColor)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Options::get_background_color);
}

RUVO_NATIVE(jboolean, DisplayTextOptional_1isBackgroundColorSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Options::is_background_color_set);
}

RUVO_NATIVE(void, DisplayTextOptional_1setTextColor)(JNIEnv* env, jclass, jlong self, jobject, jlong color) {
    set_uint(env, self, &Options::set_text_color, color);
}

RUVO_NATIVE(jlong, DisplayTextOptional_1getTextColor)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Options::get_text_color);
}

RUVO_NATIVE(jboolean, DisplayTextOptional_1isTextColorSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Options::is_text_color_set);
}

RUVO_NATIVE(void, DisplayTextOptional_1setFontSize)(JNIEnv* env, jclass, jlong self, jobject, jlong size) {
    set_uint(env, self, &Options::set_font_size, size);
}

RUVO_NATIVE(jlong, DisplayTextOptional_1getFontSize)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Options::get_font_size);
}

RUVO_NATIVE(jboolean, DisplayTextOptional_1isFontSizeSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Options::is_font_size_set);
}

// The deleter must stay the holder kind to match new_holder above; the two are chosen together.
RUVO_DELETE_HOLDER(DisplayTextOptional, Display_text_optional)
