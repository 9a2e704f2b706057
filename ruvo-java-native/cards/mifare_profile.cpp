// MifareProfile: the card profile of a MIFARE card, held through holders like every card profile.
#include "cards/core_names.h"
#include "cards/mifare_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using core::Mifare_profile;

namespace {

// A new profile from the Java settings, and the data when given: the constructor of the same
// arguments.
template <class... Data>
jlong new_profile(JNIEnv* env, jlong starting_block, jlong number_of_blocks, jint security_policy, jint cipher_algo,
                  jint diversify_algo, const Data&... data) {
    // One helper serves both data-taking constructors: the pack is empty for SWIG_11, which calls
    // the five-argument constructor, and holds the byte vector for SWIG_12, which calls the
    // six-argument one.
    return translated(env, [&] {
        // The two unsigned values go through uint_arg and the three jint settings through
        // enum_arg, in the order of the Java parameters, all inside translated.
        return new_holder<Mifare_profile>(uint_arg(starting_block), uint_arg(number_of_blocks),
                                          enum_arg<core::Security_policy>(security_policy),
                                          enum_arg<core::Contactless_cipher_algo>(cipher_algo),
                                          enum_arg<core::Contactless_diversify_algo>(diversify_algo), data...);
    });
}

}  // namespace

RUVO_NATIVE(jlong, new_1MifareProfile_1_1SWIG_10)(JNIEnv* env, jclass) {
    // The overload with no Java arguments makes a holder of a default Mifare_profile, with no
    // field set.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Mifare_profile>(); }); });
}

RUVO_NATIVE(jlong, new_1MifareProfile_1_1SWIG_11)
(JNIEnv* env, jclass, jlong starting_block, jlong number_of_blocks, jint security_policy, jint cipher_algo,
 jint diversify_algo) {
    return guarded<jlong>(env, [&] {
        // The settings are passed as they came from Java; every conversion is left to new_profile,
        // inside translated.
        return new_profile(env, starting_block, number_of_blocks, security_policy, cipher_algo, diversify_algo);
    });
}

RUVO_NATIVE(jlong, new_1MifareProfile_1_1SWIG_12)
(JNIEnv* env, jclass, jlong starting_block, jlong number_of_blocks, jint security_policy, jint cipher_algo,
 jint diversify_algo, jbyteArray data) {
    return guarded<jlong>(env, [&] {
        // Only the data is converted outside translated, and the vector is passed to new_profile
        // by const reference.
        const std::vector<unsigned char> bytes = bytes_arg(env, data);  // read before the profile is made
        return new_profile(env, starting_block, number_of_blocks, security_policy, cipher_algo, diversify_algo, bytes);
    });
}

RUVO_NATIVE(void, MifareProfile_1setStartingBlock)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    // Starting block and number of blocks cross as jlong through set_uint and get_uint, the same
    // types the constructors take for them.
    set_uint(env, self, &Mifare_profile::set_starting_block, value);
}

RUVO_NATIVE(jlong, MifareProfile_1getStartingBlock)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Mifare_profile::get_starting_block);
}

RUVO_NATIVE(void, MifareProfile_1setNumberOfBlocks)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Mifare_profile::set_number_of_blocks, value);
}

RUVO_NATIVE(jlong, MifareProfile_1getNumberOfBlocks)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Mifare_profile::get_number_of_blocks);
}

RUVO_NATIVE(void, MifareProfile_1setSecurityPolicy)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    // Security policy, cipher algo and diversify algo each cross as a jint through set_value and
    // get_value, matching the enum_arg conversions in new_profile.
    set_value(env, self, &Mifare_profile::set_security_policy, value);
}

RUVO_NATIVE(jint, MifareProfile_1getSecurityPolicy)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Mifare_profile::get_security_policy);
}

RUVO_NATIVE(void, MifareProfile_1setCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Mifare_profile::set_cipher_algo, value);
}

RUVO_NATIVE(jint, MifareProfile_1getCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Mifare_profile::get_cipher_algo);
}

RUVO_NATIVE(void, MifareProfile_1setDiversifyAlgo)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Mifare_profile::set_diversify_algo, value);
}

RUVO_NATIVE(jint, MifareProfile_1getDiversifyAlgo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Mifare_profile::get_diversify_algo);
}

RUVO_NATIVE(void, MifareProfile_1setData)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    // The data crosses as a Java byte array, as in the six-argument constructor.
    set_bytes(env, self, &Mifare_profile::set_data, value);
}

RUVO_NATIVE(jbyteArray, MifareProfile_1getData)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Mifare_profile::get_data);
}

// The profile is deleted as a holder, and RUVO_SMART_UPCAST ties it to Card_profile, the base
// readCard returns.
RUVO_DELETE_HOLDER(MifareProfile, Mifare_profile)
RUVO_SMART_UPCAST(MifareProfile, Mifare_profile, Card_profile)
