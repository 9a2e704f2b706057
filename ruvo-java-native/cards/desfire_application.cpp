// DesfireApplication: a DESFire application; its construction, identifier, key settings,
// algorithms, access keys, files and release.
#include "cards/desfire_java.h"
#include "cards/desfire_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Application = core::Desfire_application;
using Key_number = core::Contactless_desfire_app_key_number;

namespace {

// The access keys as a new java.util.HashMap from key-number constants to Longs, filled in
// ascending key-number order; every Java member is looked up before the first entry.
jobject access_keys_map(JNIEnv* env, const std::map<Key_number, unsigned int>& keys) {
    // find_class and find_method take the Java exception class and the message to raise when their
    // lookup fails.
    Local<jclass> map_class(
        env, find_class(env, "java/util/HashMap", "java/lang/NoClassDefFoundError", "java.util.HashMap not found"));
    const jmethodID init = find_method(env, map_class.get(), "<init>", "()V", "java/lang/NoSuchMethodException",
                                       "Invalid HashMap constructor DesfireApplication");
    // NewObject can fail with a pending exception, or return null without one; the two checks that
    // follow cover both cases before the map is used.
    Local<> map(env, env->NewObject(map_class.get(), init));
    stop_if_pending(env);
    if (map.get() == nullptr) throw Stop{};
    // put is looked up by its erased signature, Object to Object, because that is how JNI sees
    // HashMap.put.
    const jmethodID put =
        find_method(env, map_class.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                    "java/lang/NoSuchMethodException", "hashMapPut.put not found");
    // key_number.make turns a core key number into the matching constant of the Java enum. Each
    // key identifier is boxed by calling the Long(long) constructor directly.
    const Java_enum key_number(env, "velkor/ruvo/api/ContactlessDesfireAppKeyNumber");
    const Java_constructor long_value(env, "java/lang/Long", "(J)V", "java/lang/NoClassDefFoundError",
                                      "java.lang.Long not found", "Invalid Long constructor DesfireApplication");
    // std::map iterates in ascending key order: with key numbers 1 and 3, the entry for 1 is put
    // first. Each pass keeps its key, value and put's returned previous value in Locals scoped to
    // that pass.
    for (const auto& [number, key_id] : keys) {
        Local<> key(env, key_number.make(number));
        Local<> value(env, long_value.make(uint_result(key_id)));
        Local<> previous(env, env->CallObjectMethod(map.get(), put, key.get(), value.get()));
        // A Java exception from put stops the loop at once. The entries already put stay in a map
        // that is then not returned.
        stop_if_pending(env);
    }
    // release hands the map's reference out of its Local, so the reference outlives this function
    // and goes back to Java.
    return map.release();
}

}  // namespace

// SWIG_0, an application built with new Application() from the core's defaults.
RUVO_NATIVE(jlong, new_1DesfireApplication_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Application()); }); });
}

// SWIG_1, which takes only the application identifier.
RUVO_NATIVE(jlong, new_1DesfireApplication_1_1SWIG_11)(JNIEnv* env, jclass, jlong application_id) {
    return guarded<jlong>(
        env, [&] { return translated(env, [&] { return raw_handle(new Application(uint_arg(application_id))); }); });
}

RUVO_NATIVE(jlong, new_1DesfireApplication_1_1SWIG_12)
(JNIEnv* env, jclass, jlong application_id, jlong key_settings, jint cipher_algo, jint diversify_algo) {
    // No Java object is read here, so every conversion runs inside translated together with the
    // core constructor. The cipher and diversify algorithms arrive as jint and are cast by
    // enum_arg.
    return guarded<jlong>(env, [&] {
        return translated(env, [&] {
            return raw_handle(new Application(uint_arg(application_id), uint_arg(key_settings),
                                              enum_arg<core::Contactless_cipher_algo>(cipher_algo),
                                              enum_arg<core::Contactless_diversify_algo>(diversify_algo)));
        });
    });
}

RUVO_NATIVE(void, DesfireApplication_1setApplicationId)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Application::set_application_id, value);
}

RUVO_NATIVE(jlong, DesfireApplication_1getApplicationId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Application::get_application_id);
}

RUVO_NATIVE(void, DesfireApplication_1setApplicationKeySettings)
(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Application::set_application_key_settings, value);
}

RUVO_NATIVE(jlong, DesfireApplication_1getApplicationKeySettings)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Application::get_application_key_settings);
}

RUVO_NATIVE(void, DesfireApplication_1addAccessKey)
(JNIEnv* env, jclass, jlong self, jobject, jint key_number, jlong key_id) {
    guarded<void>(env, [&] {
        // The key number is converted before translated is entered; the key identifier is
        // converted inside it, just before add_access_key.
        Application& application = receiver<Application>(env, self);
        const Key_number number = enum_arg<Key_number>(key_number);
        translated(env, [&] { application.add_access_key(number, uint_arg(key_id)); });
    });
}

RUVO_NATIVE(jobject, DesfireApplication_1getAccessKeys)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        const Application& application = receiver<Application>(env, self);
        // Only the core call runs inside translated. The map is built outside it, so any failure
        // there comes from the Java exceptions that access_keys_map raises.
        const auto keys = translated(env, [&] { return application.get_access_keys(); });
        return access_keys_map(env, keys);
    });
}

RUVO_NATIVE(void, DesfireApplication_1addFile)(JNIEnv* env, jclass, jlong self, jobject, jlong file, jobject) {
    guarded<void>(env, [&] {
        Application& application = receiver<Application>(env, self);
        // The file is handed to add_file by const reference, and the handle is resolved before the
        // core call.
        const auto& added = const_ref_arg<core::Desfire_file>(env, file);
        translated(env, [&] { application.add_file(added); });
    });
}

// The files come back as new DesfireFile objects. Every Java member is looked up once the core has
// returned the files and before the first file is read, so a missing one is reported even for an
// application without files. Should building stop part-way, the files already made are freed.
RUVO_NATIVE(jobject, DesfireApplication_1getFiles)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        const Application& application = receiver<Application>(env, self);
        // files is this native's own vector, taken from the core's return value; the Java list
        // below is built only from it.
        const std::vector<core::Desfire_file> files = translated(env, [&] { return application.get_files(); });
        // Members owns the looked-up constructor and enums by value. The File_members passed to
        // new_java_file only refers to them, so the Members that list_result makes once must
        // outlive every per-file call.
        struct Members {
            Java_constructor file;
            Java_enum security;
            Java_enum key_number;
        };
        return list_result(
            env, files, {"Invalid constructor DesfireFile", "arrayList.Add not found"},
            [&] {
                // A braced initializer is evaluated left to right, so the DesfireFile class is
                // looked up first, then the security enum, then the key-number enum.
                return Members{desfire::java_file_class(env), desfire::java_file_security(env),
                               desfire::java_key_numbers(env)};
            },
            [&](const Members& m, const core::Desfire_file& file) {
                // Each call builds one DesfireFile from the core file's identifier, communication
                // settings, four access rights and data.
                return desfire::new_java_file(env, {m.file, m.security, m.key_number}, file);
            });
    });
}

// The cipher and diversify algorithms move as jint in both directions, through set_value and
// get_value.
RUVO_NATIVE(void, DesfireApplication_1setCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Application::set_cipher_algo, value);
}

RUVO_NATIVE(jint, DesfireApplication_1getCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Application::get_cipher_algo);
}

RUVO_NATIVE(void, DesfireApplication_1setDiversifyAlgo)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Application::set_diversify_algo, value);
}

RUVO_NATIVE(jint, DesfireApplication_1getDiversifyAlgo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Application::get_diversify_algo);
}

// Releases an application made by one of the three constructors above; it pairs with
// raw_handle(new Application(...)).
RUVO_DELETE_OBJECT(DesfireApplication, Desfire_application)
