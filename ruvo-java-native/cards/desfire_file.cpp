// DesfireFile: one file of a DESFire application; its construction, fields and release.
#include "cards/desfire_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using File = core::Desfire_file;
using Security = core::Contactless_desfire_file_security;
using Key_number = core::Contactless_desfire_app_key_number;

// SWIG_0, a file built with new File() from the core's defaults.
RUVO_NATIVE(jlong, new_1DesfireFile_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new File()); }); });
}

RUVO_NATIVE(jlong, new_1DesfireFile_1_1SWIG_11)
(JNIEnv* env, jclass, jlong identifier, jint security, jint read, jint write, jint read_write, jint change) {
    // SWIG_1 takes the identifier, the communication security and four key numbers, in the order
    // read, write, read-write, change. All of them are converted inside translated together with
    // the core constructor.
    return guarded<jlong>(env, [&] {
        return translated(env, [&] {
            return raw_handle(new File(uint_arg(identifier), enum_arg<Security>(security), enum_arg<Key_number>(read),
                                       enum_arg<Key_number>(write), enum_arg<Key_number>(read_write),
                                       enum_arg<Key_number>(change)));
        });
    });
}

RUVO_NATIVE(jlong, new_1DesfireFile_1_1SWIG_12)
(JNIEnv* env, jclass, jlong identifier, jint security, jint read, jint write, jint read_write, jint change,
 jbyteArray data) {
    return guarded<jlong>(env, [&] {
        // SWIG_2 also takes the file data. The byte array is converted before translated is
        // entered, so only that Java read happens outside it; the other arguments are converted as
        // in SWIG_1.
        const auto bytes = bytes_arg(env, data);
        return translated(env, [&] {
            return raw_handle(new File(uint_arg(identifier), enum_arg<Security>(security), enum_arg<Key_number>(read),
                                       enum_arg<Key_number>(write), enum_arg<Key_number>(read_write),
                                       enum_arg<Key_number>(change), bytes));
        });
    });
}

RUVO_NATIVE(void, DesfireFile_1setIdentifier)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &File::set_identifier, value);
}

RUVO_NATIVE(jlong, DesfireFile_1getIdentifier)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &File::get_identifier);
}

// These are the communication settings that the constructors take as the security argument; they
// move as a jint in both directions.
RUVO_NATIVE(void, DesfireFile_1setCommunicationSettings)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &File::set_communication_settings, value);
}

RUVO_NATIVE(jint, DesfireFile_1getCommunicationSettings)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &File::get_communication_settings);
}

// kind selects which access right is set, and key is the key number stored for it. Both are
// converted inside translated along with the call.
RUVO_NATIVE(void, DesfireFile_1setAccessRights)(JNIEnv* env, jclass, jlong self, jobject, jint kind, jint key) {
    guarded<void>(env, [&] {
        File& file = receiver<File>(env, self);
        translated(env, [&] {
            file.set_access_rights(enum_arg<core::Contactless_desfire_file_access_right_type>(kind),
                                   enum_arg<Key_number>(key));
        });
    });
}

// Reads the key number stored for one access-right kind and returns it as a jint through
// enum_result. new_java_file reads kinds 0 to 3 this same way.
RUVO_NATIVE(jint, DesfireFile_1getAccessRights)(JNIEnv* env, jclass, jlong self, jobject, jint kind) {
    return guarded<jint>(env, [&] {
        const File& file = receiver<File>(env, self);
        return enum_result(translated(env, [&] {
            return file.get_access_rights(enum_arg<core::Contactless_desfire_file_access_right_type>(kind));
        }));
    });
}

RUVO_NATIVE(void, DesfireFile_1setData)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &File::set_data, value);
}

// A new Java array is built on each call, so writing into it leaves the file's data unchanged
// until setData is called.
RUVO_NATIVE(jbyteArray, DesfireFile_1getData)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &File::get_data);
}

// Releases a file made by one of the three constructors above; the handle points at a raw object,
// not at a holder.
RUVO_DELETE_OBJECT(DesfireFile, Desfire_file)
