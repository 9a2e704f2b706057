// BioData: one biometric template. The bytes go in and come out as copies; every attribute crosses
// as its plain value.
#include "biometrics/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
// One attribute read from the template, as its enumerator value.
template <class E>
jint attribute(JNIEnv* env, jlong self, E (core::Bio_data::*get)() const) {
    // E is deduced from the getter's return type, so one helper serves every enumerated attribute;
    // enum_result turns the value into its jint.
    return guarded<jint>(env, [&] {
        auto& bio_data = receiver<core::Bio_data>(env, self);
        return enum_result(translated(env, [&] { return (bio_data.*get)(); }));
    });
}

// One attribute of the template replaced by an enumerator value.
template <class E>
void set_attribute(JNIEnv* env, jlong self, void (core::Bio_data::*set)(E), jint value) {
    guarded<void>(env, [&] {
        auto& bio_data = receiver<core::Bio_data>(env, self);
        // Here E comes from the setter's parameter, so enum_arg converts the jint to exactly the
        // type the setter takes.
        translated(env, [&] { (bio_data.*set)(enum_arg<E>(value)); });
    });
}
}  // namespace

RUVO_NATIVE(jlong, new_1BioData_1_1SWIG_10)(JNIEnv* env, jclass) {
    // The five constructors form a ladder. The first takes nothing and the second takes data, type
    // and format; each later one adds one trailing argument: identifier, then quality, then
    // compatibility.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Bio_data()); }); });
}

RUVO_NATIVE(jlong, new_1BioData_1_1SWIG_11)(JNIEnv* env, jclass, jbyteArray data, jint type, jint format) {
    return guarded<jlong>(env, [&] {
        // bytes is converted before the core constructor runs, so a null array is refused before
        // any object is made.
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        return translated(env, [&] {
            // type and format are converted to their core enums inside the core call, after the
            // bytes.
            return raw_handle(new core::Bio_data(bytes, enum_arg<core::Bio_data_type>(type),
                                                 enum_arg<core::Bio_data_format>(format)));
        });
    });
}

RUVO_NATIVE(jlong, new_1BioData_1_1SWIG_12)
(JNIEnv* env, jclass, jbyteArray data, jint type, jint format, jint identifier) {
    return guarded<jlong>(env, [&] {
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        return translated(env, [&] {
            return raw_handle(new core::Bio_data(bytes, enum_arg<core::Bio_data_type>(type),
                                                 enum_arg<core::Bio_data_format>(format),
                                                 enum_arg<core::Bio_data_identifier>(identifier)));
        });
    });
}

RUVO_NATIVE(jlong, new_1BioData_1_1SWIG_13)
(JNIEnv* env, jclass, jbyteArray data, jint type, jint format, jint identifier, jlong quality) {
    return guarded<jlong>(env, [&] {
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        return translated(env, [&] {
            // quality is unsigned in the core and crosses as a jlong through uint_arg.
            return raw_handle(new core::Bio_data(bytes, enum_arg<core::Bio_data_type>(type),
                                                 enum_arg<core::Bio_data_format>(format),
                                                 enum_arg<core::Bio_data_identifier>(identifier), uint_arg(quality)));
        });
    });
}

RUVO_NATIVE(jlong, new_1BioData_1_1SWIG_14)
(JNIEnv* env, jclass, jbyteArray data, jint type, jint format, jint identifier, jlong quality, jint compatibility) {
    return guarded<jlong>(env, [&] {
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        return translated(env, [&] {
            // With this overload, data, type, format, identifier, quality and compatibility are
            // all given at construction.
            return raw_handle(
                new core::Bio_data(bytes, enum_arg<core::Bio_data_type>(type), enum_arg<core::Bio_data_format>(format),
                                   enum_arg<core::Bio_data_identifier>(identifier), uint_arg(quality),
                                   enum_arg<core::Advanced_security_levels_compatibility>(compatibility)));
        });
    });
}

RUVO_NATIVE(void, BioData_1setBioData_1_1SWIG_10)
(JNIEnv* env, jclass, jlong self, jobject, jbyteArray data, jint type, jint format) {
    // The four setBioData overloads mirror the four constructors that take data; each replaces the
    // template's bytes and the given attributes in one core call on an existing object.
    guarded<void>(env, [&] {
        // The receiver is found before the bytes are copied, so a bad self is met first.
        auto& bio_data = receiver<core::Bio_data>(env, self);
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        translated(env, [&] {
            bio_data.set_bio_data(bytes, enum_arg<core::Bio_data_type>(type), enum_arg<core::Bio_data_format>(format));
        });
    });
}

RUVO_NATIVE(void, BioData_1setBioData_1_1SWIG_11)
(JNIEnv* env, jclass, jlong self, jobject, jbyteArray data, jint type, jint format, jint identifier) {
    guarded<void>(env, [&] {
        auto& bio_data = receiver<core::Bio_data>(env, self);
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        translated(env, [&] {
            bio_data.set_bio_data(bytes, enum_arg<core::Bio_data_type>(type), enum_arg<core::Bio_data_format>(format),
                                  enum_arg<core::Bio_data_identifier>(identifier));
        });
    });
}

RUVO_NATIVE(void, BioData_1setBioData_1_1SWIG_12)
(JNIEnv* env, jclass, jlong self, jobject, jbyteArray data, jint type, jint format, jint identifier, jlong quality) {
    guarded<void>(env, [&] {
        auto& bio_data = receiver<core::Bio_data>(env, self);
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        translated(env, [&] {
            bio_data.set_bio_data(bytes, enum_arg<core::Bio_data_type>(type), enum_arg<core::Bio_data_format>(format),
                                  enum_arg<core::Bio_data_identifier>(identifier), uint_arg(quality));
        });
    });
}

RUVO_NATIVE(void, BioData_1setBioData_1_1SWIG_13)
(JNIEnv* env, jclass, jlong self, jobject, jbyteArray data, jint type, jint format, jint identifier, jlong quality,
 jint compatibility) {
    guarded<void>(env, [&] {
        auto& bio_data = receiver<core::Bio_data>(env, self);
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        translated(env, [&] {
            bio_data.set_bio_data(bytes, enum_arg<core::Bio_data_type>(type), enum_arg<core::Bio_data_format>(format),
                                  enum_arg<core::Bio_data_identifier>(identifier), uint_arg(quality),
                                  enum_arg<core::Advanced_security_levels_compatibility>(compatibility));
        });
    });
}

RUVO_NATIVE(jbyteArray, BioData_1getData)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jbyteArray>(env, [&] {
        auto& bio_data = receiver<core::Bio_data>(env, self);
        // get_data's bytes go into a new Java byte array, so later changes to that array do not
        // reach the template.
        return bytes_result(env, translated(env, [&] { return bio_data.get_data(); }));
    });
}

RUVO_NATIVE(jint, BioData_1getType)(JNIEnv* env, jclass, jlong self, jobject) {
    // Type, format and identifier are read through the shared attribute helper; none of them has a
    // setter of its own here.
    return attribute(env, self, &core::Bio_data::get_type);
}

RUVO_NATIVE(jint, BioData_1getFormat)(JNIEnv* env, jclass, jlong self, jobject) {
    return attribute(env, self, &core::Bio_data::get_format);
}

RUVO_NATIVE(jint, BioData_1getIdentifier)(JNIEnv* env, jclass, jlong self, jobject) {
    return attribute(env, self, &core::Bio_data::get_identifier);
}

RUVO_NATIVE(jlong, BioData_1getQuality)(JNIEnv* env, jclass, jlong self, jobject) {
    // Quality is unsigned rather than an enumerator, so it bypasses attribute and returns through
    // uint_result as a jlong.
    return guarded<jlong>(env, [&] {
        auto& bio_data = receiver<core::Bio_data>(env, self);
        return uint_result(translated(env, [&] { return bio_data.get_quality(); }));
    });
}

RUVO_NATIVE(jint, BioData_1getSecurityLevelsCompatibility)(JNIEnv* env, jclass, jlong self, jobject) {
    return attribute(env, self, &core::Bio_data::get_security_levels_compatibility);
}

RUVO_NATIVE(jint, BioData_1getDuress)(JNIEnv* env, jclass, jlong self, jobject) {
    // Duress and status are the only attributes with single-value setters; the others change only
    // through setBioData.
    return attribute(env, self, &core::Bio_data::get_duress);
}

RUVO_NATIVE(void, BioData_1setDuress)(JNIEnv* env, jclass, jlong self, jobject, jint duress) {
    // set_attribute deduces the duress type from set_duress's parameter.
    set_attribute(env, self, &core::Bio_data::set_duress, duress);
}

RUVO_NATIVE(jint, BioData_1getStatus)(JNIEnv* env, jclass, jlong self, jobject) {
    return attribute(env, self, &core::Bio_data::get_status);
}

RUVO_NATIVE(void, BioData_1setStatus)(JNIEnv* env, jclass, jlong self, jobject, jint status) {
    set_attribute(env, self, &core::Bio_data::set_status, status);
}

// Frees handles from any of the five constructors.
RUVO_DELETE_OBJECT(BioData, Bio_data)
