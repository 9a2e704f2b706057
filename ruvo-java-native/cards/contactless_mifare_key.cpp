// ContactlessMifareKey: the key of one MIFARE sector, a plain value.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Key = core::Contactless_mifare_key;

// SWIG_0, the constructor without arguments. The handle it returns stays valid until the delete
// export at the end of this file releases it.
RUVO_NATIVE(jlong, new_1ContactlessMifareKey_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Key()); }); });
}

RUVO_NATIVE(jlong, new_1ContactlessMifareKey_1_1SWIG_11)
(JNIEnv* env, jclass, jlong sector, jint cipher, jbyteArray key_a, jbyteArray key_b, jstring start, jstring end,
 jlong version) {
    // Both key arrays and both date strings are converted, in argument order, before translated is
    // entered. The sector, the cipher and the version are converted inside it, along with the core
    // constructor call.
    return guarded<jlong>(env, [&] {
        const auto key_a_bytes = bytes_arg(env, key_a);
        const auto key_b_bytes = bytes_arg(env, key_b);
        const std::string start_text = string_arg(env, start);
        const std::string end_text = string_arg(env, end);
        return translated(env, [&] {
            // enum_arg casts the jint that Java passes for the cipher to the core
            // Contactless_cipher_algo type; setCipherAlgo below goes through the same kind of
            // conversion in set_value.
            return raw_handle(new Key(uint_arg(sector), enum_arg<core::Contactless_cipher_algo>(cipher), key_a_bytes,
                                      key_b_bytes, start_text, end_text, uint_arg(version)));
        });
    });
}

RUVO_NATIVE(void, ContactlessMifareKey_1setSectorNumber)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Key::set_sector_number, value);
}

RUVO_NATIVE(jlong, ContactlessMifareKey_1getSectorNumber)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_sector_number);
}

// The cipher moves as a jint through set_value and get_value, while the sector number and version
// move as jlong.
RUVO_NATIVE(void, ContactlessMifareKey_1setCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Key::set_cipher_algo, value);
}

RUVO_NATIVE(jint, ContactlessMifareKey_1getCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Key::get_cipher_algo);
}

RUVO_NATIVE(void, ContactlessMifareKey_1setKeyA)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Key::set_key_a, value);
}

// Each call returns a new Java array, so writing into it in Java leaves key A on the native side
// unchanged; getKeyB behaves the same way.
RUVO_NATIVE(jbyteArray, ContactlessMifareKey_1getKeyA)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_key_a);
}

RUVO_NATIVE(void, ContactlessMifareKey_1setKeyB)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Key::set_key_b, value);
}

RUVO_NATIVE(jbyteArray, ContactlessMifareKey_1getKeyB)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_key_b);
}

// The validity dates are plain strings here; nothing in this wrapper checks their format or that
// the start comes before the end.
RUVO_NATIVE(void, ContactlessMifareKey_1setValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Key::set_validity_start_date, value);
}

RUVO_NATIVE(jstring, ContactlessMifareKey_1getValidityStartDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_start_date);
}

RUVO_NATIVE(void, ContactlessMifareKey_1setValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Key::set_validity_end_date, value);
}

RUVO_NATIVE(jstring, ContactlessMifareKey_1getValidityEndDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Key::get_validity_end_date);
}

RUVO_NATIVE(void, ContactlessMifareKey_1setVersion)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Key::set_version, value);
}

RUVO_NATIVE(jlong, ContactlessMifareKey_1getVersion)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_version);
}

// Releases a key made by either constructor above; the handle points at a raw object, not at a
// holder.
RUVO_DELETE_OBJECT(ContactlessMifareKey, Contactless_mifare_key)
