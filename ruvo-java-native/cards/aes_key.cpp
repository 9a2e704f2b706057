// AesKey: an AES key entry; its construction, identifier and value.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Key = core::Aes_key;

RUVO_NATIVE(jlong, new_1AesKey_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Key()); }); });
}

RUVO_NATIVE(jlong, new_1AesKey_1_1SWIG_11)
(JNIEnv* env, jclass, jlong key_id, jbyteArray key_value, jstring start, jstring end, jlong version) {
    return guarded<jlong>(env, [&] {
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
    set_bytes(env, self, &Key::set_key_value, value);
}

RUVO_NATIVE(jbyteArray, AesKey_1getKeyValue)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_key_value);
}
