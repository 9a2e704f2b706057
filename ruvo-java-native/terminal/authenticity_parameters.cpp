// AuthenticityParameters: the opaque bytes of a terminal's authentication. Its destructor is not
// virtual; its delete destroys exactly this class.
#include "runtime/shared_exports.h"
#include "terminal/session_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

// The object is created inside translated, so a core exception from its constructor reaches Java
// as a Java exception. The returned handle stays owned by the Java side until
// delete_1AuthenticityParameters.
RUVO_NATIVE(jlong, new_1AuthenticityParameters_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(
        env, [&] { return translated(env, [&] { return raw_handle(new core::Authenticity_parameters()); }); });
}

RUVO_NATIVE(jlong, new_1AuthenticityParameters_1_1SWIG_11)(JNIEnv* env, jclass, jbyteArray data) {
    return guarded<jlong>(env, [&] {
        // The bytes are copied out and the Java array is released before the core constructor
        // runs. A null array raises NullPointerException "null array" and stops before any object
        // is made.
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        return translated(env, [&] { return raw_handle(new core::Authenticity_parameters(bytes)); });
    });
}

RUVO_NATIVE(jbyteArray, AuthenticityParameters_1getData)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jbyteArray>(env, [&] {
        auto& parameters = receiver<core::Authenticity_parameters>(env, self);
        // The core's data is copied into a new byte[]; bytes_result stops the native if the array
        // cannot be made.
        return bytes_result(env, translated(env, [&] { return parameters.get_data(); }));
    });
}

RUVO_NATIVE(void, AuthenticityParameters_1setData)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray data) {
    guarded<void>(env, [&] {
        auto& parameters = receiver<core::Authenticity_parameters>(env, self);
        // The receiver is looked up before the array is read, so a bad handle is reported ahead of
        // a null array.
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        translated(env, [&] { parameters.set_data(bytes); });
    });
}

RUVO_DELETE_OBJECT(AuthenticityParameters, Authenticity_parameters)
