// UserInterface: the screen, keys and keypad of a terminal, made by the terminal's factory. Option
// objects are shared with the core (an empty pointer for 0), never copied.
#include "access/ui_links_names.h"
#include "runtime/shared_exports.h"
#include "velkor/ruvo/services.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Ui = core::User_interface;

namespace {

// The frame of the natives that take one text: the text is read (null refused) before the call.
template <class R, class Call>
R with_text(JNIEnv* env, jlong self, jstring text, Call call) {
    // The receiver is looked up before the text is read, so a bad self is met first. value is an
    // owned std::string, so the core call never reads the Java string itself.
    return guarded<R>(env, [&] {
        Ui& ui = receiver<Ui>(env, self);
        const std::string value = string_arg(env, text);
        return call(ui, value);
    });
}

}  // namespace

RUVO_NATIVE(void, UserInterface_1displayScreen)
(JNIEnv* env, jclass, jlong self, jobject, jlong screen, jlong timeout, jlong flags, jstring text) {
    // screen, timeout and flags each pass through uint_arg inside the core call; only the text was
    // converted beforehand by with_text.
    with_text<void>(env, self, text, [&](Ui& ui, const std::string& value) {
        translated(env, [&] { ui.display_screen(uint_arg(screen), uint_arg(timeout), uint_arg(flags), value); });
    });
}

RUVO_NATIVE(void, UserInterface_1displayText)
(JNIEnv* env, jclass, jlong self, jobject, jlong line, jlong column, jlong timeout, jstring text, jlong options,
 jobject) {
    with_text<void>(env, self, text, [&](Ui& ui, const std::string& value) {
        translated(env, [&] {
            // The options handle is turned into a shared_ptr here, inside the core call, and not
            // before it as the text is.
            ui.display_text(uint_arg(line), uint_arg(column), uint_arg(timeout), value,
                            shared_ptr_arg<core::Display_text_optional>(options));
        });
    });
}

RUVO_NATIVE(jstring, UserInterface_1readKey)
(JNIEnv* env, jclass, jlong self, jobject, jstring accepted, jlong timeout) {
    return with_text<jstring>(env, self, accepted, [&](Ui& ui, const std::string& value) {
        // The key the core reads comes back as a new Java string, made by string_result from the
        // core's result.
        return string_result(env, translated(env, [&] { return ui.read_key(value, uint_arg(timeout)); }));
    });
}

RUVO_NATIVE(void, UserInterface_1eraseLanguageFile)(JNIEnv* env, jclass, jlong self, jobject, jstring language) {
    with_text<void>(env, self, language,
                    [&](Ui& ui, const std::string& value) { translated(env, [&] { ui.erase_language_file(value); }); });
}

RUVO_NATIVE(jbyteArray, UserInterface_1readLanguageFile)(JNIEnv* env, jclass, jlong self, jobject, jstring language) {
    return with_text<jbyteArray>(env, self, language, [&](Ui& ui, const std::string& value) {
        // bytes_result turns the core's file bytes into a new Java byte array.
        return bytes_result(env, translated(env, [&] { return ui.read_language_file(value); }));
    });
}

RUVO_NATIVE(jstring, UserInterface_1readLanguageName)(JNIEnv* env, jclass, jlong self, jobject, jlong index) {
    // With no text argument, this native builds its own frame instead of using with_text.
    return guarded<jstring>(env, [&] {
        Ui& ui = receiver<Ui>(env, self);
        return string_result(env, translated(env, [&] { return ui.read_language_name(uint_arg(index)); }));
    });
}

// A null array is refused ("null array") before any core call.
RUVO_NATIVE(void, UserInterface_1uploadLanguageFile)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray file) {
    guarded<void>(env, [&] {
        Ui& ui = receiver<Ui>(env, self);
        // The whole array is copied into bytes before upload_language_file is called.
        const std::vector<unsigned char> bytes = bytes_arg(env, file);
        translated(env, [&] { ui.upload_language_file(bytes); });
    });
}

RUVO_NATIVE(jbyteArray, UserInterface_1captureImage)
(JNIEnv* env, jclass, jlong self, jobject, jint device, jint format) {
    return guarded<jbyteArray>(env, [&] {
        Ui& ui = receiver<Ui>(env, self);
        return bytes_result(env, translated(env, [&] {
                                // device and format are converted to their core enums inside the
                                // core call.
                                return ui.capture_image(enum_arg<core::Imaging_device>(device),
                                                        enum_arg<core::Mime_image_format>(format));
                            }));
    });
}

// The entry comes back as a new KeypadInput that Java owns.
RUVO_NATIVE(jlong, UserInterface_1readKeypad)
(JNIEnv* env, jclass, jlong self, jobject, jlong timeout, jint keyboard, jlong options, jobject) {
    return guarded<jlong>(env, [&] {
        Ui& ui = receiver<Ui>(env, self);
        // new_copy wraps what read_keypad returns, and its jlong is the native's result; options
        // is converted the same way as in displayText.
        return new_copy(translated(env, [&] {
            return ui.read_keypad(uint_arg(timeout), enum_arg<core::User_keyboard_type>(keyboard),
                                  shared_ptr_arg<core::Read_keypad_optional>(options));
        }));
    });
}

RUVO_DELETE_OBJECT(UserInterface, User_interface)
