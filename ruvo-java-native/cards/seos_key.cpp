// ContactlessSeosKey: a SEOS key entry; its construction, fields and release.
#include "runtime/shared_exports.h"
#include "velkor/ruvo/seos_key.h"

// Gives Contactless_seos_key its core name in this file itself; the configuration classes get
// theirs from core_names.h and config_proxy_names.h.
RUVO_CORE_NAME(Contactless_seos_key)

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Key = core::Contactless_seos_key;

// Default constructor native: the new key's address goes back to Java as the jlong handle, which
// the delete native generated at the end of this file releases.
RUVO_NATIVE(jlong, new_1ContactlessSeosKey_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Key()); }); });
}

// Full constructor native; key_id arrives as a Java long and goes through uint_arg, the same
// conversion family setKeyId uses through set_uint.
RUVO_NATIVE(jlong, new_1ContactlessSeosKey_1_1SWIG_11)
(JNIEnv* env, jclass, jint cipher_algo, jlong key_id, jbyteArray key_value, jstring start, jstring end) {
    return guarded<jlong>(env, [&] {
        // The byte array and both date texts are converted first, inside guarded but before
        // translated, so only the core constructor runs inside translated.
        const auto key_value_bytes = bytes_arg(env, key_value);
        const std::string start_text = string_arg(env, start);
        const std::string end_text = string_arg(env, end);
        return translated(env, [&] {
            // Arguments reach the core constructor in the Java order: cipher algorithm as its enum
            // value, key id, key bytes, validity start, then validity end.
            return raw_handle(new Key(enum_arg<core::Contactless_cipher_algo>(cipher_algo), uint_arg(key_id),
                                      key_value_bytes, start_text, end_text));
        });
    });
}

// The jobject after the handle is never read; each accessor reaches the key only through the
// handle self.
RUVO_NATIVE(void, ContactlessSeosKey_1setCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Key::set_cipher_algo, value);
}

RUVO_NATIVE(jint, ContactlessSeosKey_1getCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Key::get_cipher_algo);
}

// Key ids cross as Java longs through the uint helpers, in both directions.
RUVO_NATIVE(void, ContactlessSeosKey_1setKeyId)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Key::set_key_id, value);
}

RUVO_NATIVE(jlong, ContactlessSeosKey_1getKeyId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_key_id);
}

RUVO_NATIVE(void, ContactlessSeosKey_1setKeyValue)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Key::set_key_value, value);
}

RUVO_NATIVE(jbyteArray, ContactlessSeosKey_1getKeyValue)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_key_value);
}

// Validity dates stay text on both sides; nothing in this file checks their format.
RUVO_NATIVE(void, ContactlessSeosKey_1setValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Key::set_validity_start_date, value);
}

RUVO_NATIVE(jstring, ContactlessSeosKey_1getValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_start_date);
}

RUVO_NATIVE(void, ContactlessSeosKey_1setValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Key::set_validity_end_date, value);
}

RUVO_NATIVE(jstring, ContactlessSeosKey_1getValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_end_date);
}

RUVO_DELETE_OBJECT(ContactlessSeosKey, Contactless_seos_key)
