// ContactlessQ3Key: a key for Q3 contactless cards, a plain value.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Key = core::Contactless_q3_key;

// SWIG_0, the constructor without arguments; Java keeps the returned address until the delete
// export releases it.
RUVO_NATIVE(jlong, new_1ContactlessQ3Key_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Key()); }); });
}

RUVO_NATIVE(jlong, new_1ContactlessQ3Key_1_1SWIG_11)(JNIEnv* env, jclass, jbyteArray key, jlong sector) {
    return guarded<jlong>(env, [&] {
        // The key bytes are converted before translated is entered, so only the sector conversion
        // and the core constructor run inside it. The Java argument order here is key first, then
        // sector.
        const auto key_bytes = bytes_arg(env, key);
        return translated(env, [&] { return raw_handle(new Key(key_bytes, uint_arg(sector))); });
    });
}

RUVO_NATIVE(void, ContactlessQ3Key_1setKey)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Key::set_key, value);
}

// A new Java array is returned on each call; changing it leaves the native key as it was.
RUVO_NATIVE(jbyteArray, ContactlessQ3Key_1getKey)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_key);
}

RUVO_NATIVE(void, ContactlessQ3Key_1setSectorIndex)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Key::set_sector_index, value);
}

RUVO_NATIVE(jlong, ContactlessQ3Key_1getSectorIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Key::get_sector_index);
}

RUVO_DELETE_OBJECT(ContactlessQ3Key, Contactless_q3_key)
