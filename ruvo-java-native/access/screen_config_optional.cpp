// ScreenConfigOptional: the screen options of a managed access, three lines and a font size.
#include "access/ui_links_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Screen = core::Screen_config_optional;

RUVO_NATIVE(jlong, new_1ScreenConfigOptional)(JNIEnv* env, jclass) {
    // The new options object crosses as its raw address; ScreenConfigOptional's delete export
    // frees it.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Screen()); }); });
}

RUVO_NATIVE(void, ScreenConfigOptional_1reset)(JNIEnv* env, jclass, jlong self, jobject) {
    // Screen_config_optional is not declared a held class, so reset_options reaches it by its
    // address rather than through a holder.
    ruvo_ui::reset_options<Screen>(env, self);
}

// The three text lines share one shape: set_text and get_text, each with the line's own core
// member.
RUVO_NATIVE(void, ScreenConfigOptional_1setTextLine1)(JNIEnv* env, jclass, jlong self, jobject, jstring text) {
    set_text(env, self, &Screen::set_text_line_1, text);
}

RUVO_NATIVE(jstring, ScreenConfigOptional_1getTextLine1)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Screen::get_text_line_1);
}

RUVO_NATIVE(void, ScreenConfigOptional_1setTextLine2)(JNIEnv* env, jclass, jlong self, jobject, jstring text) {
    set_text(env, self, &Screen::set_text_line_2, text);
}

RUVO_NATIVE(jstring, ScreenConfigOptional_1getTextLine2)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Screen::get_text_line_2);
}

RUVO_NATIVE(void, ScreenConfigOptional_1setTextLine3)(JNIEnv* env, jclass, jlong self, jobject, jstring text) {
    set_text(env, self, &Screen::set_text_line_3, text);
}

RUVO_NATIVE(jstring, ScreenConfigOptional_1getTextLine3)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Screen::get_text_line_3);
}

RUVO_NATIVE(void, ScreenConfigOptional_1setFontSize)(JNIEnv* env, jclass, jlong self, jobject, jlong size) {
    // The font size crosses as a jlong through set_uint and get_uint, like the other unsigned
    // values.
    set_uint(env, self, &Screen::set_font_size, size);
}

RUVO_NATIVE(jlong, ScreenConfigOptional_1getFontSize)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Screen::get_font_size);
}

// Only the font size has an is-set query here; the text lines have none.
RUVO_NATIVE(jboolean, ScreenConfigOptional_1isFontSizeSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Screen::is_font_size_set);
}

// Frees objects made by new_1ScreenConfigOptional.
RUVO_DELETE_OBJECT(ScreenConfigOptional, Screen_config_optional)
