// KeyManagementSystem: the keys and passwords of a terminal, made by the terminal's factory.
// Passwords and passphrases are copied for the call only; the binding keeps and writes none.
#include "cards/kms_names.h"
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"
#include "velkor/ruvo/services.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using core::Key_management_system;

// Registers the core name of Key_management_system, used like the names in kms_names.h for the
// null texts of this class's arguments.
RUVO_CORE_NAME(Key_management_system)

RUVO_NATIVE(void, KeyManagementSystem_1changePassword)
(JNIEnv* env, jclass, jlong self, jobject, jlong id, jstring current, jstring replacement) {
    // Both Java strings become std::string before translated runs, so only the core call, with its
    // id passed through uint_arg, sits inside translated.
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        const std::string first = string_arg(env, current);
        const std::string second = string_arg(env, replacement);
        translated(env, [&] { kms.change_password(uint_arg(id), first, second); });
    });
}

RUVO_NATIVE(jboolean, KeyManagementSystem_1checkPassword)
(JNIEnv* env, jclass, jlong self, jobject, jlong id, jstring password) {
    return guarded<jboolean>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        const std::string text = string_arg(env, password);
        // The core's answer from check_password goes through bool_result to become the jboolean
        // Java sees.
        return bool_result(translated(env, [&] { return kms.check_password(uint_arg(id), text); }));
    });
}

RUVO_NATIVE(void, KeyManagementSystem_1resetPassword)(JNIEnv* env, jclass, jlong self, jobject, jlong id) {
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        translated(env, [&] { kms.reset_password(uint_arg(id)); });
    });
}

RUVO_NATIVE(void, KeyManagementSystem_1changePassphrase)
(JNIEnv* env, jclass, jlong self, jobject, jint id, jstring passphrase) {
    // Passphrases are picked by a jint turned into Passphrase_id by enum_arg, whereas passwords
    // are picked by a jlong through uint_arg.
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        const std::string text = string_arg(env, passphrase);
        translated(env, [&] { kms.change_passphrase(enum_arg<core::Passphrase_id>(id), text); });
    });
}

RUVO_NATIVE(void, KeyManagementSystem_1resetPassphrase)(JNIEnv* env, jclass, jlong self, jobject, jint id) {
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        translated(env, [&] { kms.reset_passphrase(enum_arg<core::Passphrase_id>(id)); });
    });
}

namespace {

// Java enum class named to get_enum whenever a key's cipher algo is read.
constexpr const char* cipher_algo_class = "velkor/ruvo/api/ContactlessCipherAlgo";

// A getter with a Java long result, cut to its low 32 bits.
unsigned int low_uint(const Java_object& key, const char* getter) {
    // For example, a getter result of 4294967301 (2^32 + 5) becomes 5, and -1 becomes 4294967295.
    return static_cast<unsigned int>(key.get_long(getter));
}

core::Contactless_cipher_algo cipher_algo(const Java_object& key) {
    // The value from get_enum becomes Contactless_cipher_algo by static_cast alone, so the Java
    // enum and the core enumerators must agree number for number.
    return static_cast<core::Contactless_cipher_algo>(key.get_enum("getCipherAlgo", cipher_algo_class));
}

// Rebuilds each key of a Java list with `read`, then makes the one core load call.
template <class Key, class Read, class Load>
void load_keys(JNIEnv* env, jlong self, jobject list, Read read, Load load) {
    // Key must be named by each caller, since no parameter carries it and it cannot be deduced;
    // read and load are deduced from the lambda and the member pointer.
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        translated(env, [&] {
            // The whole list is rebuilt inside translated before load runs, so the core gets every
            // key in one vector and load is not reached if a read stops the native.
            const std::vector<Key> keys = list_arg<Key>(env, list, read);
            (kms.*load)(keys);
        });
    });
}

}  // namespace

RUVO_NATIVE(jlong, KeyManagementSystem_1sendCryptoObjects)
(JNIEnv* env, jclass, jlong self, jobject, jlong set, jobject) {
    return guarded<jlong>(env, [&] {
        // The crypto object set is resolved by const reference and before the receiver, so
        // send_crypto_objects gets the caller's set itself.
        const auto& objects = const_ref_arg<core::Crypto_object_set>(env, set);
        auto& kms = receiver<Key_management_system>(env, self);
        // The core result is passed to new_copy, and the handle that returns is the jlong Java
        // gets.
        return new_copy(translated(env, [&] { return kms.send_crypto_objects(objects); }));
    });
}

RUVO_NATIVE(jlong, KeyManagementSystem_1retrieveCryptoObject)(JNIEnv* env, jclass, jlong self, jobject, jlong id) {
    return guarded<jlong>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        return new_copy(translated(env, [&] { return kms.retrieve_crypto_object(uint_arg(id)); }));
    });
}

RUVO_NATIVE(jbyteArray, KeyManagementSystem_1performCryptoOperation)
(JNIEnv* env, jclass, jlong self, jobject, jint type, jint algorithm, jlong key_id, jbyteArray data) {
    return guarded<jbyteArray>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        // The data bytes are copied into input before translated, while both enums and the key id
        // are converted inside it as call arguments, whose order C++ leaves unspecified.
        const std::vector<unsigned char> input = bytes_arg(env, data);
        return bytes_result(env, translated(env, [&] {
                                return kms.perform_crypto_operation(enum_arg<core::Cryptographic_operation_type>(type),
                                                                    enum_arg<core::Cryptographic_algorithm>(algorithm),
                                                                    uint_arg(key_id), input);
                            }));
    });
}

RUVO_NATIVE(void, KeyManagementSystem_1setTerminalKey)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray key) {
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        // Here the key bytes are converted inside translated as a direct argument, unlike
        // performCryptoOperation, which copies its data first.
        translated(env, [&] { kms.set_terminal_key(bytes_arg(env, key)); });
    });
}

RUVO_NATIVE(void, KeyManagementSystem_1loadDesfireKeys)(JNIEnv* env, jclass, jlong self, jobject, jobject keys) {
    load_keys<core::Contactless_desfire_key>(
        env, self, keys,
        [](Java_object& key) {
            // Reading each getter into a local fixes the order of the Java calls; getVersion,
            // called in the constructor's argument list, runs after all of them.
            const auto algo = cipher_algo(key);
            const unsigned int id = low_uint(key, "getKeyId");
            const auto value = key.get_bytes("getKeyValue");
            const auto start = key.get_string("getValidityStartDate");
            const auto end = key.get_string("getValidityEndDate");
            // The constructor takes algo, id, value, start, end and version, the same order the
            // getters are read in.
            return core::Contactless_desfire_key(algo, id, value, start, end, low_uint(key, "getVersion"));
        },
        &Key_management_system::load_desfire_keys);
}

RUVO_NATIVE(void, KeyManagementSystem_1loadMifareKeys)(JNIEnv* env, jclass, jlong self, jobject, jobject keys) {
    load_keys<core::Contactless_mifare_key>(
        env, self, keys,
        [](Java_object& key) {
            const auto algo = cipher_algo(key);  // read before the sector number
            const unsigned int sector = low_uint(key, "getSectorNumber");
            const auto key_a = key.get_bytes("getKeyA");
            const auto key_b = key.get_bytes("getKeyB");
            const auto start = key.get_string("getValidityStartDate");
            const auto end = key.get_string("getValidityEndDate");
            // Contactless_mifare_key takes the sector first and the algo second, the reverse of
            // the order they are read in.
            return core::Contactless_mifare_key(sector, algo, key_a, key_b, start, end, low_uint(key, "getVersion"));
        },
        &Key_management_system::load_mifare_keys);
}

RUVO_NATIVE(void, KeyManagementSystem_1loadIclassKeys)(JNIEnv* env, jclass, jlong self, jobject, jobject keys) {
    load_keys<core::Contactless_iclass_key>(
        env, self, keys,
        [](Java_object& key) {
            // iCLASS keys carry no cipher algo, so cipher_algo is not called; only the page index,
            // both key arrays, the validity dates and the version are read.
            const unsigned int page = low_uint(key, "getPageIndex");
            const auto key_1 = key.get_bytes("getKey1");
            const auto key_2 = key.get_bytes("getKey2");
            const auto start = key.get_string("getValidityStartDate");
            const auto end = key.get_string("getValidityEndDate");
            return core::Contactless_iclass_key(page, key_1, key_2, start, end, low_uint(key, "getVersion"));
        },
        &Key_management_system::load_iclass_keys);
}

RUVO_NATIVE(void, KeyManagementSystem_1loadQ3Keys)(JNIEnv* env, jclass, jlong self, jobject, jobject keys) {
    load_keys<core::Contactless_q3_key>(
        env, self, keys,
        [](Java_object& key) {
            // Q3 keys read only the key bytes and the sector index, with no validity dates or
            // version; getSectorIndex runs in the argument list, after getKey.
            const auto value = key.get_bytes("getKey");
            return core::Contactless_q3_key(value, low_uint(key, "getSectorIndex"));
        },
        &Key_management_system::load_q3_keys);
}

RUVO_NATIVE(void, KeyManagementSystem_1loadRsaKeys)(JNIEnv* env, jclass, jlong self, jobject, jobject keys) {
    load_keys<core::Rsa_key>(
        env, self, keys,
        [](Java_object& key) {
            // Fields are read in the order the Rsa_key constructor takes them: index, private
            // exponent, public exponent, modulo, both dates, then the version.
            const unsigned int index = low_uint(key, "getIndex");
            const auto private_exponent = key.get_bytes("getPrivateExponent");
            const auto public_exponent = key.get_bytes("getPublicExponent");
            const auto modulo = key.get_bytes("getModulo");
            const auto start = key.get_string("getValidityStartDate");
            const auto end = key.get_string("getValidityEndDate");
            return core::Rsa_key(index, private_exponent, public_exponent, modulo, start, end,
                                 low_uint(key, "getVersion"));
        },
        &Key_management_system::load_rsa_keys);
}

RUVO_NATIVE(void, KeyManagementSystem_1loadUsbScriptKeys)(JNIEnv* env, jclass, jlong self, jobject, jobject keys) {
    load_keys<core::Usb_script_key>(
        env, self, keys, [](Java_object& key) { return core::Usb_script_key(key.get_bytes("getKey")); },
        &Key_management_system::load_usb_script_keys);
}

RUVO_NATIVE(void, KeyManagementSystem_1loadAesKeys)(JNIEnv* env, jclass, jlong self, jobject, jobject keys) {
    load_keys<core::Aes_key>(
        env, self, keys,
        [](Java_object& key) {
            // AES keys read like DESFire keys but without a cipher algo: id, value, both dates and
            // the version.
            const unsigned int id = low_uint(key, "getKeyId");
            const auto value = key.get_bytes("getKeyValue");
            const auto start = key.get_string("getValidityStartDate");
            const auto end = key.get_string("getValidityEndDate");
            return core::Aes_key(id, value, start, end, low_uint(key, "getVersion"));
        },
        &Key_management_system::load_aes_keys);
}

RUVO_NATIVE(void, KeyManagementSystem_1loadSeosKeys)(JNIEnv* env, jclass, jlong self, jobject, jlong keys) {
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        // Unlike the other loads, SEOS keys arrive as a handle to a native vector, not a Java
        // list; the receiver is resolved first, then a zero handle stops the native before any
        // dereference.
        if (keys == 0) stop_with_null_pointer(env, "std::vector< velkor::ruvo::Contactless_seos_key > const & is null");
        // The vector is bound by const reference, not rebuilt, so it must stay alive through
        // load_seos_keys and is neither freed nor changed here.
        const auto& seos_keys = *raw_pointer<std::vector<core::Contactless_seos_key>>(keys);
        translated(env, [&] { kms.load_seos_keys(seos_keys); });
    });
}

RUVO_NATIVE(void, KeyManagementSystem_1resetContactlessKeys)(JNIEnv* env, jclass, jlong self, jobject, jobject types) {
    guarded<void>(env, [&] {
        auto& kms = receiver<Key_management_system>(env, self);
        // The Java list of key types is converted by enum_list_arg inside translated, in the same
        // expression as the reset call.
        translated(env, [&] { kms.reset_contactless_keys(enum_list_arg<core::Contactless_keys_type>(env, types)); });
    });
}

// Deleted with RUVO_DELETE_OBJECT, as Encoder and RsaKey are, not with the holder form the card
// profiles use.
RUVO_DELETE_OBJECT(KeyManagementSystem, Key_management_system)
