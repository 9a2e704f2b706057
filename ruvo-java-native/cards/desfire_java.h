// DESFire files as Java objects: the Java members that build a DesfireFile, and the building of one
// from a core file. The members are looked up by the native that builds, in that native's order,
// once per call and after its main core call; a file's values are read only when its Java object
// is built, inside the translation.
#pragma once

#include "cards/desfire_names.h"
#include "runtime/collections.h"

namespace ruvo_jni::desfire {

inline constexpr const char* no_method = "java/lang/NoSuchMethodException";

// The DesfireFile class with its (identifier, communication settings, four key numbers, data)
// constructor.
inline Java_constructor java_file_class(JNIEnv* env) {
    return Java_constructor(env, "velkor/ruvo/api/DesfireFile",
                            "(JLvelkor/ruvo/api/ContactlessDesfireFileSecurity;"
                            "Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;"
                            "Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;"
                            "Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;"
                            "Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;[B)V",
                            no_method, "velkor/ruvo/api/DesfireFile not found", "desfireFile constructor not found");
}

inline Java_enum java_file_security(JNIEnv* env) {
    return Java_enum(env, "velkor/ruvo/api/ContactlessDesfireFileSecurity");
}

inline Java_enum java_key_numbers(JNIEnv* env) {
    return Java_enum(env, "velkor/ruvo/api/ContactlessDesfireAppKeyNumber");
}

// What building a DesfireFile needs, found beforehand.
struct File_members {
    const Java_constructor& file;
    const Java_enum& security;
    const Java_enum& key_number;
};

// A new local reference to a new DesfireFile holding the values of `file`.
inline jobject new_java_file(JNIEnv* env, const File_members& java, const velkor::ruvo::Desfire_file& file) {
    using Kind = velkor::ruvo::Contactless_desfire_file_access_right_type;
    struct Values {
        std::vector<unsigned char> data;
        velkor::ruvo::Contactless_desfire_app_key_number rights[4];
        velkor::ruvo::Contactless_desfire_file_security security;
        unsigned int identifier;
    };
    const Values v = translated(env, [&] {
        Values read{file.get_data(), {}, {}, 0};
        for (int kind = 0; kind < 4; ++kind) read.rights[kind] = file.get_access_rights(static_cast<Kind>(kind));
        read.security = file.get_communication_settings();
        read.identifier = file.get_identifier();
        return read;
    });
    Local<jbyteArray> data(env, bytes_result(env, v.data));
    Local<> rights[4] = {{env, java.key_number.make(enum_result(v.rights[0]))},
                         {env, java.key_number.make(enum_result(v.rights[1]))},
                         {env, java.key_number.make(enum_result(v.rights[2]))},
                         {env, java.key_number.make(enum_result(v.rights[3]))}};
    Local<> security(env, java.security.make(enum_result(v.security)));
    return java.file.make(uint_result(v.identifier), security.get(), rights[0].get(), rights[1].get(), rights[2].get(),
                          rights[3].get(), data.get());
}

}  // namespace ruvo_jni::desfire
