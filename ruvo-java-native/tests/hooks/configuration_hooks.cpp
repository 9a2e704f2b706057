// Test hooks for the configuration values: exact bytes in their texts, time zones of a kind the
// binding does not know, and the owners of a time zone.
#include <jni.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <memory>
#include <stdexcept>
#include <string>

#include "velkor/ruvo/configuration_event.h"
#include "velkor/ruvo/date_time_settings.h"
#include "velkor/ruvo/ip_settings.h"
#include "velkor/ruvo/parameter.h"
#include "velkor/ruvo/time_zone.h"
#include "velkor/ruvo/video_phone.h"
#include "hook_support.h"
#include "velkor_ruvo_testing_SimConfiguration.h"

namespace core = velkor::ruvo;

using hooks::at;
using hooks::raw_text;
using hooks::text;

namespace {
// A time zone of neither kind the binding knows.
class Foreign_time_zone : public core::Time_zone_settings {
public:
    // Gives Java tests what the binding does not offer on its own. Text fields of configuration
    // values can be set to exact bytes, and a time zone can be built with a type cast from a plain
    // number. The owner counts of time zone holders can be read. Flag exports of the loaded
    // binding can be called with jboolean bytes other than 0 and 1. Handles are jlong addresses,
    // either of an object or of a shared_ptr holder, cast to the type the field or kind argument
    // picks. Exports are looked up by symbol in the already loaded binding library, and a missing
    // export leaves an IllegalArgumentException pending.
    Foreign_time_zone() : Time_zone_settings(static_cast<core::Time_zone_type>(9)) {}
};

template <class T>
std::shared_ptr<T>& held(jlong holder) {
    // The jlong is the address of a shared_ptr<T>, and a reference to that shared_ptr itself is
    // returned, so callers act on the stored holder and not on a copy.
    return *at<std::shared_ptr<T>>(holder);
}

// An export of the loaded binding, by the part of its name after the common prefix; null when
// it is missing.
template <class F>
F* binding_export(const std::string& name) {
    // Symbols are looked up by their full JNI name, so the argument holds only the part after this
    // prefix.
    const std::string symbol = "Java_velkor_ruvo_api_ruvo_1java_1nativeJNI_" + name;
#ifdef _WIN32
    // GetModuleHandleA finds only a module that is already loaded and takes no reference, so
    // nothing needs to be freed afterwards.
    HMODULE library = GetModuleHandleA("ruvo-java-native.dll");
    if (library == nullptr) return nullptr;
    // Through void (*)(), the one function type every function pointer may be cast to silently.
    return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(GetProcAddress(library, symbol.c_str())));
#else
    // RTLD_NOLOAD makes dlopen succeed only for a library that is already loaded. The extra
    // reference it takes is given back by dlclose, and the library stays loaded through its
    // earlier reference.
    void* library = dlopen("libruvo-java-native.so", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return nullptr;
    void* found = dlsym(library, symbol.c_str());
    dlclose(library);
    return reinterpret_cast<F*>(found);
#endif
}

bool missing(JNIEnv* env, const void* function, const std::string& name) {
    // Callers must return right after a true result, because an exception is then pending.
    if (function != nullptr) return false;
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), ("no export " + name).c_str());
    return true;
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimConfiguration_setRawText(JNIEnv* env, jclass, jstring field,
                                                                            jlong handle, jbyteArray bytes) {
    const std::string name = text(env, field);
    const std::string value = raw_text(env, bytes);
    // Each branch returns the void result of its setter, so the call ends after the first match;
    // names have the form Class.field.
    if (name == "Ip_range.start_ip") return at<core::Ip_range>(handle)->set_start_ip(value);
    if (name == "Ip_settings.host_name") return at<core::Ip_settings>(handle)->set_host_name(value);
    if (name == "Configuration_event.clock_n_data_id")
        return at<core::Configuration_event>(handle)->set_clock_n_data_id(value);
    if (name == "Parameter.key") return at<core::Parameter>(handle)->set_key(value);
    if (name == "Parameter.value") return at<core::Parameter>(handle)->set_value(value);
    // This handle is a shared_ptr holder, unlike the plain object pointers of the other branches,
    // so it is read through held.
    if (name == "Predefined_time_zone_settings.name")
        return held<core::Predefined_time_zone_settings>(handle)->set_predefined_time_zone(value);
    if (name == "Date_time_settings.date_time") return at<core::Date_time_settings>(handle)->set_date_time(value);
    if (name == "Video_phone_parameters.profile_name")
        return at<core::Video_phone_parameters>(handle)->set_profile_name(value);
    // Reached only when no name matched; the exception is left pending for the Java caller.
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), ("no text field " + name).c_str());
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimConfiguration_newForeignTimeZone(JNIEnv*, jclass) {
    // The holder is typed with the base class, so its count must be read with kind "base".
    auto* holder = new std::shared_ptr<core::Time_zone_settings>(std::make_shared<Foreign_time_zone>());
    return reinterpret_cast<jlong>(holder);
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimConfiguration_useCount(JNIEnv* env, jclass, jstring kind,
                                                                           jlong holder) {
    const std::string k = text(env, kind);
    // The kind must match the type the holder was created with, because the jlong is cast to that
    // holder type.
    if (k == "base") return held<core::Time_zone_settings>(holder).use_count();
    if (k == "predefined") return held<core::Predefined_time_zone_settings>(holder).use_count();
    if (k == "custom") return held<core::Custom_time_zone_settings>(holder).use_count();
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), ("no holder kind " + k).c_str());
    // This 0 is not seen as a result in Java, because the exception is pending.
    return 0;
}

// Calls a flag setter export with a jboolean byte that Java itself never passes (2, 255, ...).
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimConfiguration_callFlagSetter(JNIEnv* env, jclass cls,
                                                                                jstring export_name, jlong handle,
                                                                                jint raw) {
    using Setter = void(JNIEnv*, jclass, jlong, jobject, jboolean);
    const std::string name = text(env, export_name);
    Setter* setter = binding_export<Setter>(name);
    if (missing(env, reinterpret_cast<const void*>(setter), name)) return;
    // The jobject argument is passed as null, and the jint is cut to a single jboolean byte; for
    // example, 258 becomes 2.
    setter(env, cls, handle, nullptr, static_cast<jboolean>(raw));
}

// Calls a flag getter export and gives the byte it returned, unconverted.
JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_SimConfiguration_callFlagGetter(JNIEnv* env, jclass cls,
                                                                                jstring export_name, jlong handle) {
    using Getter = jboolean(JNIEnv*, jclass, jlong, jobject);
    const std::string name = text(env, export_name);
    Getter* getter = binding_export<Getter>(name);
    // -1 marks a missing export and cannot be confused with a result, because a jboolean is an
    // unsigned byte and is never negative.
    if (missing(env, reinterpret_cast<const void*>(getter), name)) return -1;
    // The returned byte is widened to jint unchanged, so a 2 stays 2 instead of being folded to
    // true.
    return getter(env, cls, handle, nullptr);
}

// Calls the seven-value ConfigurationEvent constructor export with raw jboolean bytes.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimConfiguration_newConfigurationEventWithRawFlags(
    JNIEnv* env, jclass cls, jint event_id, jint enable, jint send, jstring clock_n_data_id, jint ttl0, jint ttl1,
    jint ttl2) {
    using Constructor = jlong(JNIEnv*, jclass, jint, jboolean, jboolean, jstring, jboolean, jboolean, jboolean);
    const std::string name = "new_1ConfigurationEvent_1_1SWIG_11";
    Constructor* constructor = binding_export<Constructor>(name);
    // A missing export gives 0 as the handle, with the exception pending.
    if (missing(env, reinterpret_cast<const void*>(constructor), name)) return 0;
    // Each flag keeps only the low byte of its jint; clock_n_data_id is passed on as the same Java
    // string.
    auto flag = [](jint raw) { return static_cast<jboolean>(raw); };
    return constructor(env, cls, event_id, flag(enable), flag(send), clock_n_data_id, flag(ttl0), flag(ttl1),
                       flag(ttl2));
}

}  // extern "C"
