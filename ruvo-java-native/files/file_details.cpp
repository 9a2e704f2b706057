// FileDetails and VexaFileDetails. Both are held through holders, since the core hands file
// details out and takes them back as shared pointers; a VexaFileDetails reaches the FileDetails
// natives through the base holder its upcast makes.
#include "files/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

// The _1_1SWIG_10 suffix decodes under JNI rules to __SWIG_0, the no-argument overload;
// _1_1SWIG_11 below is the overload taking a name and a file type.
RUVO_NATIVE(jlong, new_1FileDetails_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<core::File_details>(); }); });
}

RUVO_NATIVE(jlong, new_1FileDetails_1_1SWIG_11)(JNIEnv* env, jclass, jstring name, jint file_type) {
    return guarded<jlong>(env, [&] {
        // Both arguments are converted before translated runs, so a failing conversion happens
        // outside it and no core object is made.
        const std::string text = string_arg(env, name);
        const auto type = enum_arg<core::File_type>(file_type);
        return translated(env, [&] { return new_holder<core::File_details>(text, type); });
    });
}

RUVO_NATIVE(jstring, FileDetails_1getName)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jstring>(env, [&] {
        // The receiver is a mutable reference, the same lookup the setters use; this getter only
        // reads through it.
        auto& details = shared_receiver<core::File_details>(env, self);
        return string_result(env, translated(env, [&] { return details.get_name(); }));
    });
}

RUVO_NATIVE(void, FileDetails_1setName)(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    guarded<void>(env, [&] {
        auto& details = shared_receiver<core::File_details>(env, self);
        // The receiver is found before the Java string is converted. The text lives in the outer
        // lambda, so it stays valid for the whole core call.
        const std::string text = string_arg(env, name);
        translated(env, [&] { details.set_name(text); });
    });
}

RUVO_NATIVE(jbyteArray, FileDetails_1getData)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jbyteArray>(env, [&] {
        auto& details = shared_receiver<core::File_details>(env, self);
        // bytes_result turns the core's bytes into a Java byte array after the getter returns.
        return bytes_result(env, translated(env, [&] { return details.get_data(); }));
    });
}

RUVO_NATIVE(void, FileDetails_1setData)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray data) {
    guarded<void>(env, [&] {
        auto& details = shared_receiver<core::File_details>(env, self);
        // The Java array becomes a local vector first, so the core setter works on that vector,
        // not on JNI memory.
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        translated(env, [&] { details.set_data(bytes); });
    });
}

// This reads get_type, the details type, not the file type that getFileType reads below; they are
// different core getters with different enums.
RUVO_NATIVE(jint, FileDetails_1getFileDetailsType)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& details = shared_receiver<core::File_details>(env, self);
        return enum_result(translated(env, [&] { return details.get_type(); }));
    });
}

RUVO_NATIVE(jint, FileDetails_1getFileType)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& details = shared_receiver<core::File_details>(env, self);
        return enum_result(translated(env, [&] { return details.get_file_type(); }));
    });
}

RUVO_NATIVE(void, FileDetails_1setFileType)(JNIEnv* env, jclass, jlong self, jobject, jint file_type) {
    guarded<void>(env, [&] {
        auto& details = shared_receiver<core::File_details>(env, self);
        // enum_arg turns the jint into a File_type before the core setter runs.
        const auto type = enum_arg<core::File_type>(file_type);
        translated(env, [&] { details.set_file_type(type); });
    });
}

// Frees a holder made by one of the FileDetails constructors; a VexaFileDetails handle goes to its
// own delete below.
RUVO_DELETE_HOLDER(FileDetails, File_details)

RUVO_NATIVE(jlong, new_1VexaFileDetails_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<core::Vexa_file_details>(); }); });
}

// The three enums are converted in the order file type, sub-type, action, each before translated,
// and reach the core constructor in that same order.
RUVO_NATIVE(jlong, new_1VexaFileDetails_1_1SWIG_11)
(JNIEnv* env, jclass, jstring name, jint file_type, jint sub_type, jint action) {
    return guarded<jlong>(env, [&] {
        const std::string text = string_arg(env, name);
        const auto type = enum_arg<core::File_type>(file_type);
        const auto sub = enum_arg<core::File_sub_type>(sub_type);
        const auto act = enum_arg<core::File_action>(action);
        return translated(env, [&] { return new_holder<core::Vexa_file_details>(text, type, sub, act); });
    });
}

RUVO_NATIVE(jint, VexaFileDetails_1getAction)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        // The Vexa accessors look up a Vexa_file_details holder, so they take the Vexa handle
        // itself, not the base handle the upcast gives.
        auto& details = shared_receiver<core::Vexa_file_details>(env, self);
        return enum_result(translated(env, [&] { return details.get_action(); }));
    });
}

RUVO_NATIVE(void, VexaFileDetails_1setAction)(JNIEnv* env, jclass, jlong self, jobject, jint action) {
    guarded<void>(env, [&] {
        auto& details = shared_receiver<core::Vexa_file_details>(env, self);
        const auto act = enum_arg<core::File_action>(action);
        translated(env, [&] { details.set_action(act); });
    });
}

RUVO_NATIVE(jint, VexaFileDetails_1getSubType)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jint>(env, [&] {
        auto& details = shared_receiver<core::Vexa_file_details>(env, self);
        return enum_result(translated(env, [&] { return details.get_sub_type(); }));
    });
}

RUVO_NATIVE(void, VexaFileDetails_1setSubType)(JNIEnv* env, jclass, jlong self, jobject, jint sub_type) {
    guarded<void>(env, [&] {
        auto& details = shared_receiver<core::Vexa_file_details>(env, self);
        const auto sub = enum_arg<core::File_sub_type>(sub_type);
        translated(env, [&] { details.set_sub_type(sub); });
    });
}

// The upcast gives the File_details handle that getName, getData and the other FileDetails natives
// need for a Vexa object.
RUVO_SMART_UPCAST(VexaFileDetails, Vexa_file_details, File_details)
RUVO_DELETE_HOLDER(VexaFileDetails, Vexa_file_details)
