// UsbScriptKey: the key of USB scripts, a plain value.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Key = core::Usb_script_key;

// Same pattern as the SEOS key: the new key's address is the jlong handle Java keeps until the
// delete native at the file's end.
RUVO_NATIVE(jlong, new_1UsbScriptKey_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Key()); }); });
}

RUVO_NATIVE(jlong, new_1UsbScriptKey_1_1SWIG_11)(JNIEnv* env, jclass, jbyteArray key) {
    return guarded<jlong>(env, [&] {
        const auto key_bytes = bytes_arg(env, key);
        // The key bytes were copied out of the Java array before translated, so only the core
        // constructor runs inside it.
        return translated(env, [&] { return raw_handle(new Key(key_bytes)); });
    });
}

RUVO_NATIVE(void, UsbScriptKey_1setKey)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Key::set_key, value);
}

RUVO_NATIVE(jbyteArray, UsbScriptKey_1getKey)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Key::get_key);
}

RUVO_DELETE_OBJECT(UsbScriptKey, Usb_script_key)
