// CryptoObject: one object of the key management system, a plain value that Java owns.
#include "cards/kms_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using core::Crypto_object;

// The only constructor, and it takes no arguments: new Crypto_object() starts from the core's
// defaults, and the fields are then filled through the setters below.
RUVO_NATIVE(jlong, new_1CryptoObject)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Crypto_object()); }); });
}

// All getters come first and all setters after them, one pair per field. Each takes SWIG's unused
// Java proxy next to the handle.
RUVO_NATIVE(jlong, CryptoObject_1getIdentifier)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Crypto_object::get_identifier);
}

// The type moves as a jint through get_value and set_value, while the identifier, version,
// activation date and validity duration move as jlong.
RUVO_NATIVE(jint, CryptoObject_1getType)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Crypto_object::get_type);
}

RUVO_NATIVE(jlong, CryptoObject_1getVersion)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Crypto_object::get_version);
}

// The activation date and the validity duration pass through as plain numbers; no date or duration
// arithmetic happens in this wrapper.
RUVO_NATIVE(jlong, CryptoObject_1getActivationDate)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Crypto_object::get_activation_date);
}

RUVO_NATIVE(jlong, CryptoObject_1getValidityDuration)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Crypto_object::get_validity_duration);
}

// The read, write and execute rights are three separate flags. Each is read through get_flag and
// written through set_flag as a jboolean.
RUVO_NATIVE(jboolean, CryptoObject_1hasReadAccessRight)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Crypto_object::has_read_access_right);
}

RUVO_NATIVE(jboolean, CryptoObject_1hasWriteAccessRight)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Crypto_object::has_write_access_right);
}

RUVO_NATIVE(jboolean, CryptoObject_1hasExecuteAccessRight)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Crypto_object::has_execute_access_right);
}

// A new Java byte array is built on each call, so changing it in Java leaves the object's data
// unchanged until setData is called with it; getAdditionalData behaves the same way.
RUVO_NATIVE(jbyteArray, CryptoObject_1getData)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Crypto_object::get_data);
}

RUVO_NATIVE(jstring, CryptoObject_1getName)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Crypto_object::get_name);
}

RUVO_NATIVE(jbyteArray, CryptoObject_1getAdditionalData)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Crypto_object::get_additional_data);
}

RUVO_NATIVE(void, CryptoObject_1setIdentifier)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Crypto_object::set_identifier, value);
}

RUVO_NATIVE(void, CryptoObject_1setType)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Crypto_object::set_type, value);
}

RUVO_NATIVE(void, CryptoObject_1setVersion)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Crypto_object::set_version, value);
}

RUVO_NATIVE(void, CryptoObject_1setActivationDate)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Crypto_object::set_activation_date, value);
}

RUVO_NATIVE(void, CryptoObject_1setValidityDuration)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Crypto_object::set_validity_duration, value);
}

// Setting one access right leaves the other two flags to their own setters; nothing here combines
// them.
RUVO_NATIVE(void, CryptoObject_1setReadAccessRight)(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Crypto_object::set_read_access_right, value);
}

RUVO_NATIVE(void, CryptoObject_1setWriteAccessRight)(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Crypto_object::set_write_access_right, value);
}

RUVO_NATIVE(void, CryptoObject_1setExecuteAccessRight)(JNIEnv* env, jclass, jlong self, jobject, jboolean value) {
    set_flag(env, self, &Crypto_object::set_execute_access_right, value);
}

RUVO_NATIVE(void, CryptoObject_1setData)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Crypto_object::set_data, value);
}

RUVO_NATIVE(void, CryptoObject_1setName)(JNIEnv* env, jclass, jlong self, jobject, jstring value) {
    set_text(env, self, &Crypto_object::set_name, value);
}

RUVO_NATIVE(void, CryptoObject_1setAdditionalData)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Crypto_object::set_additional_data, value);
}

// The handle is resolved before translated is entered, so only the core reset runs inside it. The
// reset applies to the object as a whole rather than to one field.
RUVO_NATIVE(void, CryptoObject_1reset)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        auto& object = receiver<Crypto_object>(env, self);
        translated(env, [&] { object.reset(); });
    });
}

// Releases an object made by new_CryptoObject; it pairs with raw_handle(new Crypto_object()), not
// with a holder.
RUVO_DELETE_OBJECT(CryptoObject, Crypto_object)
