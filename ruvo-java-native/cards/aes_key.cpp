// AesKey: an AES key entry; its construction, fields and release.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Key = core::Aes_key;

RUVO_NATIVE(jlong, new_1AesKey_1_1SWIG_10)(JNIEnv* env, jclass) {
    // A default key whose fields Java fills afterwards through the setters.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Key()); }); });
}

RUVO_NATIVE(jlong, new_1AesKey_1_1SWIG_11)
(JNIEnv* env, jclass, jlong key_id, jbyteArray key_value, jstring start, jstring end, jlong version) {
    return guarded<jlong>(env, [&] {
        // The byte array and both strings become local values before translated runs, so the core
        // constructor sees only these copies. key_id and version pass through uint_arg.
        const auto key_value_bytes = bytes_arg(env, key_value);
        const std::string start_text = string_arg(env, start);
        const std::string end_text = string_arg(env, end);
        return translated(env, [&] {
            return raw_handle(new Key(uint_arg(key_id), key_value_bytes, start_text, end_text, uint_arg(version)));
        });
    });
}

RUVO_NATIVE(void, AesKey_1setKeyId)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Key::set_key_id, value);
}

RUVO_NATIVE(jlong, AesKey_1getKeyId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_key_id);
}

RUVO_NATIVE(void, AesKey_1setKeyValue)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    // The key value crosses as a Java byte[] in both directions.
    set_bytes(env, self, &Key::set_key_value, value);
}

RUVO_NATIVE(jbyteArray, AesKey_1getKeyValue)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_key_value);
}

RUVO_NATIVE(void, AesKey_1setValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    // The validity dates travel as plain text; nothing here parses or checks them.
    set_text(env, self, &Key::set_validity_start_date, value);
}

RUVO_NATIVE(jstring, AesKey_1getValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_start_date);
}

RUVO_NATIVE(void, AesKey_1setValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Key::set_validity_end_date, value);
}

RUVO_NATIVE(jstring, AesKey_1getValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_end_date);
}

RUVO_NATIVE(void, AesKey_1setVersion)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Key::set_version, value);
}

RUVO_NATIVE(jlong, AesKey_1getVersion)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_version);
}

// Frees a key made by either constructor; both make a plain heap object.
RUVO_DELETE_OBJECT(AesKey, Aes_key)
