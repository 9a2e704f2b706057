// RsaKey: an RSA key with its validity and version, a plain value.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Key = core::Rsa_key;

RUVO_NATIVE(jlong, new_1RsaKey_1_1SWIG_10)(JNIEnv* env, jclass) {
    // RsaKey is held as a raw pointer from new, not through a holder; raw_handle returns its
    // handle and RUVO_DELETE_OBJECT frees it.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Key()); }); });
}

RUVO_NATIVE(jlong, new_1RsaKey_1_1SWIG_11)
(JNIEnv* env, jclass, jlong index, jbyteArray private_exponent, jbyteArray public_exponent, jbyteArray modulo,
 jstring start, jstring end, jlong version) {
    return guarded<jlong>(env, [&] {
        // The three byte arrays and two strings are converted before translated, in parameter
        // order; index and version are converted inside it, as constructor arguments.
        const auto private_exponent_bytes = bytes_arg(env, private_exponent);
        const auto public_exponent_bytes = bytes_arg(env, public_exponent);
        const auto modulo_bytes = bytes_arg(env, modulo);
        const std::string start_text = string_arg(env, start);
        const std::string end_text = string_arg(env, end);
        return translated(env, [&] {
            // The constructor takes the fields in the Java parameter order: index, private
            // exponent, public exponent, modulo, both dates, version.
            return raw_handle(new Key(uint_arg(index), private_exponent_bytes, public_exponent_bytes, modulo_bytes,
                                      start_text, end_text, uint_arg(version)));
        });
    });
}

RUVO_NATIVE(void, RsaKey_1setIndex)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    // Index and version cross as jlong through set_uint and get_uint.
    set_uint(env, self, &Key::set_index, value);
}

RUVO_NATIVE(jlong, RsaKey_1getIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_index);
}

RUVO_NATIVE(void, RsaKey_1setPrivateExponent)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    // Both exponents and the modulo cross as Java byte arrays through set_bytes and get_bytes.
    set_bytes(env, self, &Key::set_private_exponent, value);
}

RUVO_NATIVE(jbyteArray, RsaKey_1getPrivateExponent)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_private_exponent);
}

RUVO_NATIVE(void, RsaKey_1setPublicExponent)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Key::set_public_exponent, value);
}

RUVO_NATIVE(jbyteArray, RsaKey_1getPublicExponent)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_public_exponent);
}

RUVO_NATIVE(void, RsaKey_1setModulo)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Key::set_modulo, value);
}

RUVO_NATIVE(jbyteArray, RsaKey_1getModulo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_modulo);
}

RUVO_NATIVE(void, RsaKey_1setValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    // Validity dates cross as Java strings through set_text and get_text.
    set_text(env, self, &Key::set_validity_start_date, value);
}

RUVO_NATIVE(jstring, RsaKey_1getValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_start_date);
}

RUVO_NATIVE(void, RsaKey_1setValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Key::set_validity_end_date, value);
}

RUVO_NATIVE(jstring, RsaKey_1getValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_end_date);
}

RUVO_NATIVE(void, RsaKey_1setVersion)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Key::set_version, value);
}

RUVO_NATIVE(jlong, RsaKey_1getVersion)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_version);
}

// Freed as a plain object, matching the raw_handle(new Key) constructors.
RUVO_DELETE_OBJECT(RsaKey, Rsa_key)
