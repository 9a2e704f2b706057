// CryptoObjectSet and its iterator: the crypto objects to send to a terminal. Objects are borrowed
// for each call; the iterator hands each object out as a new copy that Java owns.
#include "cards/kms_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using core::Crypto_object;
using core::Crypto_object_set;
using core::Crypto_object_set_iterator;

// SWIG_0, an empty set.
RUVO_NATIVE(jlong, new_1CryptoObjectSet_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Crypto_object_set()); }); });
}

RUVO_NATIVE(jlong, new_1CryptoObjectSet_1_1SWIG_11)(JNIEnv* env, jclass, jlong source, jobject) {
    return guarded<jlong>(env, [&] {
        // SWIG_1 builds a new set from another one. The source is resolved to a const reference
        // before translated is entered, then passed to the Crypto_object_set constructor that
        // takes a set. The result has its own handle, which Java frees separately from the source.
        const auto& set = const_ref_arg<Crypto_object_set>(env, source);
        return translated(env, [&] { return raw_handle(new Crypto_object_set(set)); });
    });
}

RUVO_NATIVE(void, CryptoObjectSet_1add)(JNIEnv* env, jclass, jlong self, jobject, jlong object, jobject) {
    guarded<void>(env, [&] {
        // Both handles are resolved before translated is entered, so only add runs inside it; the
        // object is passed to the core by const reference.
        auto& set = receiver<Crypto_object_set>(env, self);
        const auto& crypto_object = const_ref_arg<Crypto_object>(env, object);
        translated(env, [&] { set.add(crypto_object); });
    });
}

RUVO_NATIVE(jboolean, CryptoObjectSet_1remove)(JNIEnv* env, jclass, jlong self, jobject, jlong object, jobject) {
    return guarded<jboolean>(env, [&] {
        auto& set = receiver<Crypto_object_set>(env, self);
        const auto& crypto_object = const_ref_arg<Crypto_object>(env, object);
        // bool_result turns the core's answer into a jboolean; contains below does the same.
        return bool_result(translated(env, [&] { return set.remove(crypto_object); }));
    });
}

RUVO_NATIVE(jboolean, CryptoObjectSet_1contains)(JNIEnv* env, jclass, jlong self, jobject, jlong object, jobject) {
    return guarded<jboolean>(env, [&] {
        const auto& crypto_object = const_ref_arg<Crypto_object>(env, object);
        auto& set = receiver<Crypto_object_set>(env, self);
        return bool_result(translated(env, [&] { return set.contains(crypto_object); }));
    });
}

RUVO_NATIVE(jlong, CryptoObjectSet_1count)(JNIEnv* env, jclass, jlong self, jobject) {
    // The count reaches Java through get_long as a jlong, not through get_uint.
    return get_long(env, self, &Crypto_object_set::count);
}

RUVO_NATIVE(void, CryptoObjectSet_1clear)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        auto& set = receiver<Crypto_object_set>(env, self);
        translated(env, [&] { set.clear(); });
    });
}

RUVO_NATIVE(jlong, CryptoObjectSet_1iterator)(JNIEnv* env, jclass, jlong self, jobject) {
    // Returns a handle to a new iterator. That handle is released through the
    // CryptoObjectSetIterator delete export, not together with the set.
    return get_copy(env, self, &Crypto_object_set::iterator);
}

// Releases only the set; an iterator handed out earlier has its own delete export below.
RUVO_DELETE_OBJECT(CryptoObjectSet, Crypto_object_set)

RUVO_NATIVE(jboolean, CryptoObjectSetIterator_1hasNext)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Crypto_object_set_iterator::has_next);
}

RUVO_NATIVE(jlong, CryptoObjectSetIterator_1next)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_copy(env, self, &Crypto_object_set_iterator::next);
}

RUVO_DELETE_OBJECT(CryptoObjectSetIterator, Crypto_object_set_iterator)
