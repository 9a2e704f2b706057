// ContactlessIclassKey: one iCLASS key entry, a plain value.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Key = core::Contactless_iclass_key;

// Becomes the Java method new_ContactlessIclassKey__SWIG_0, because JNI name mangling writes each
// underscore as _1. SWIG numbers overloaded constructors from 0 in declaration order, and overload
// 0 takes no arguments. The jlong returned is the new key's address, which Java keeps until the
// delete export at the end of this file releases it.
RUVO_NATIVE(jlong, new_1ContactlessIclassKey_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Key()); }); });
}

RUVO_NATIVE(jlong, new_1ContactlessIclassKey_1_1SWIG_11)
(JNIEnv* env, jclass, jlong page, jbyteArray key_1, jbyteArray key_2, jstring start, jstring end, jlong version) {
    // Both byte arrays and both strings are converted into native values, in argument order,
    // before translated is entered. Only the core constructor and the two jlong conversions run
    // inside it.
    return guarded<jlong>(env, [&] {
        const auto key_1_bytes = bytes_arg(env, key_1);
        const auto key_2_bytes = bytes_arg(env, key_2);
        const std::string start_text = string_arg(env, start);
        const std::string end_text = string_arg(env, end);
        return translated(env, [&] {
            return raw_handle(
                new Key(uint_arg(page), key_1_bytes, key_2_bytes, start_text, end_text, uint_arg(version)));
        });
    });
}

// Like every accessor here, this takes the Java proxy that SWIG passes next to the handle and
// leaves it unused; only self is used to reach the key.
RUVO_NATIVE(void, ContactlessIclassKey_1setPageIndex)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Key::set_page_index, value);
}

RUVO_NATIVE(jlong, ContactlessIclassKey_1getPageIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_page_index);
}

RUVO_NATIVE(void, ContactlessIclassKey_1setKey1)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Key::set_key_1, value);
}

// A new Java byte array is built on each call, so writing into it in Java leaves the native key
// bytes unchanged.
RUVO_NATIVE(jbyteArray, ContactlessIclassKey_1getKey1)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_key_1);
}

RUVO_NATIVE(void, ContactlessIclassKey_1setKey2)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Key::set_key_2, value);
}

RUVO_NATIVE(jbyteArray, ContactlessIclassKey_1getKey2)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_key_2);
}

// The dates travel as plain Java strings; this wrapper checks neither their format nor their order
// against the end date.
RUVO_NATIVE(void, ContactlessIclassKey_1setValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Key::set_validity_start_date, value);
}

RUVO_NATIVE(jstring, ContactlessIclassKey_1getValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_start_date);
}

RUVO_NATIVE(void, ContactlessIclassKey_1setValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Key::set_validity_end_date, value);
}

RUVO_NATIVE(jstring, ContactlessIclassKey_1getValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_end_date);
}

// The page index and the version travel as jlong in both directions, through set_uint and
// get_uint.
RUVO_NATIVE(void, ContactlessIclassKey_1setVersion)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Key::set_version, value);
}

RUVO_NATIVE(jlong, ContactlessIclassKey_1getVersion)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_version);
}

// Releases a key made by either constructor above. It pairs with raw_handle(new Key(...)), not
// with the holder release that DesfireProfile uses.
RUVO_DELETE_OBJECT(ContactlessIclassKey, Contactless_iclass_key)
