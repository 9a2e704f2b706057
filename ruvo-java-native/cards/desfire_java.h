// DESFire files as Java objects: the values of a core file, read inside the translation, and the
// Java members that build a DesfireFile from them, looked up once per native call.
#pragma once

#include <vector>

#include "cards/desfire_names.h"
#include "runtime/collections.h"

namespace ruvo_jni::desfire {

// What a Java DesfireFile is built from, in its constructor's order.
struct File_values {
    unsigned int identifier;
    velkor::ruvo::Contactless_desfire_file_security security;
    velkor::ruvo::Contactless_desfire_app_key_number rights[4];
    std::vector<unsigned char> data;
};

inline File_values file_values(const velkor::ruvo::Desfire_file& file) {
    using Kind = velkor::ruvo::Contactless_desfire_file_access_right_type;
    File_values v{};
    v.data = file.get_data();
    for (int kind = 0; kind < 4; ++kind) v.rights[kind] = file.get_access_rights(static_cast<Kind>(kind));
    v.security = file.get_communication_settings();
    v.identifier = file.get_identifier();
    return v;
}

inline std::vector<File_values> files_values(const std::vector<velkor::ruvo::Desfire_file>& files) {
    std::vector<File_values> values;
    values.reserve(files.size());
    for (const auto& f : files) values.push_back(file_values(f));
    return values;
}

class Java_files {
public:
    explicit Java_files(JNIEnv* env)
        : env_(env),
          file_(env, "velkor/ruvo/api/DesfireFile",
                "(JLvelkor/ruvo/api/ContactlessDesfireFileSecurity;Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;"
                "Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;"
                "Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;[B)V",
                "java/lang/NoSuchMethodException", "velkor/ruvo/api/DesfireFile not found",
                "desfireFile constructor not found"),
          security_(env, "velkor/ruvo/api/ContactlessDesfireFileSecurity"),
          key_number_(env, "velkor/ruvo/api/ContactlessDesfireAppKeyNumber") {}

    // A new local reference to a new DesfireFile.
    jobject make(const File_values& v) const {
        Local<jbyteArray> data(env_, bytes_result(env_, v.data));
        if (data.get() == nullptr) throw Stop{};
        Local<> rights[4] = {{env_, key_number_.make(v.rights[0])},
                             {env_, key_number_.make(v.rights[1])},
                             {env_, key_number_.make(v.rights[2])},
                             {env_, key_number_.make(v.rights[3])}};
        Local<> security(env_, security_.make(v.security));
        return file_.make(uint_result(v.identifier), security.get(), rights[0].get(), rights[1].get(), rights[2].get(),
                          rights[3].get(), data.get());
    }

private:
    JNIEnv* env_;
    Java_constructor file_;
    Java_enum security_;
    Java_enum key_number_;
};

}  // namespace ruvo_jni::desfire
