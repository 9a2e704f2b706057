// Test hooks for a terminal's services and upkeep, for SimServices.java.
#include <jni.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "velkor/ruvo/distant_session.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/files_store.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/job_codes_store.h"
#include "velkor/ruvo/sim/maintenance_store.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/services.h"
#include "hook_support.h"
#include "velkor_ruvo_testing_SimServices.h"

namespace core = velkor::ruvo;
namespace sim = velkor::ruvo::sim;

namespace {

using hooks::at;
using hooks::raw_text;
using hooks::text;

// ThrowNew only leaves the exception pending in Java and does not unwind the C++ caller, so each
// caller must return right after calling this.
void illegal(JNIEnv* env, const std::string& why) {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), why.c_str());
}

// On an unknown id this leaves an IllegalArgumentException pending and returns the empty pointer,
// which every caller tests before use.
std::shared_ptr<sim::Device> device(JNIEnv* env, jlong id) {
    auto d = sim::device_by_id(static_cast<long>(id));
    if (!d) illegal(env, "no such device");
    return d;
}

// Copies exactly size() bytes, so embedded zero bytes and non-UTF-8 bytes survive, which
// NewStringUTF on c_str() would not allow.
jbyteArray bytes(JNIEnv* env, const std::string& value) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(value.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(value.size()), reinterpret_cast<const jbyte*>(value.data()));
    return array;
}

// Resolves the service handle and asks sim::Service_access for the simulated device the service
// belongs to.
template <class S>
sim::Device& device_of(jlong service) {
    return sim::Service_access::device(*at<S>(service));
}

// Each service class by its core name: the device its proxy shares.
const std::map<std::string, std::function<sim::Device&(jlong)>>& services() {
    // A function-local static, built on the first call and shared afterwards. Keys are the core
    // class names sent from Java, so any name outside this list is reported as unknown by
    // serviceDevice.
    static const std::map<std::string, std::function<sim::Device&(jlong)>> all{
        {"Config_proxy", device_of<core::Config_proxy>},
        {"Database_proxy", device_of<core::Database_proxy>},
        {"User_interface", device_of<core::User_interface>},
        {"External_links", device_of<core::External_links>},
        {"User_log_proxy", device_of<core::User_log_proxy>},
        {"Encoder", device_of<core::Encoder>},
        {"Log_proxy", device_of<core::Log_proxy>},
        {"Bio_manager", device_of<core::Bio_manager>},
        {"Key_management_system", device_of<core::Key_management_system>},
        {"Schedule_manager", device_of<core::Schedule_manager>},
    };
    return all;
}

// Joins the codes with commas and no trailing separator. An empty vector gives "".
std::string joined(const std::vector<unsigned int>& codes) {
    std::string out;
    // The first code finds out empty and gets no comma. to_string never returns "", so every later
    // code does get one: {3, 10, 7} gives "3", then "3,10", then "3,10,7".
    for (unsigned int c : codes) out += (out.empty() ? "" : ",") + std::to_string(c);
    return out;
}

// --- direct calls of the binding's exports -------------------------------------------------------

void* binding_function(const std::string& java_name) {
    // Follows JNI name mangling, in which '_' is written "_1". For example, "add_dynamic_messages"
    // becomes "Java_velkor_ruvo_api_ruvo_1java_1nativeJNI_add_1dynamic_1messages".
    std::string symbol = "Java_velkor_ruvo_api_ruvo_1java_1nativeJNI_";
    // Only '_' is escaped and every other character is copied as it is, so the Java name must use
    // only ASCII letters, digits and underscores.
    for (char c : java_name) symbol += c == '_' ? std::string("_1") : std::string(1, c);
#ifdef _WIN32
    // GetModuleHandleA only finds a module already in the process and takes no reference, so
    // nothing has to be released afterwards.
    HMODULE library = GetModuleHandleA("ruvo-java-native.dll");
    return library == nullptr ? nullptr : reinterpret_cast<void*>(GetProcAddress(library, symbol.c_str()));
#else
    // With RTLD_NOLOAD, dlopen returns a handle only if the library is already loaded and never
    // loads it. The handle still counts as a reference, which is why dlclose follows.
    void* library = dlopen("libruvo-java-native.so", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return nullptr;
    void* function = dlsym(library, symbol.c_str());
    dlclose(library);  // the virtual machine keeps it loaded
    return function;
#endif
}

// Calls the named Number getter on the box and widens the result to jlong. The descriptor alone
// picks CallLongMethod ("()J") or CallIntMethod, so the getter and descriptor must be passed as a
// matching pair.
jlong number(JNIEnv* env, jobject boxed, const char* getter, const char* descriptor) {
    jclass cls = env->FindClass("java/lang/Number");
    jmethodID method = env->GetMethodID(cls, getter, descriptor);
    env->DeleteLocalRef(cls);
    const jlong value =
        std::string(descriptor) == "()J" ? env->CallLongMethod(boxed, method) : env->CallIntMethod(boxed, method);
    env->ExceptionCheck();  // the virtual machine's checks want every call's outcome looked at
    return value;
}

// Chooses the conversion from the parameter type at compile time. jlong and jint go through
// Number, jboolean goes through Boolean.booleanValue, and the remaining type, which is only
// jobject in the shapes below, gets the array element itself.
template <class T>
T unbox(JNIEnv* env, jobject boxed) {
    if constexpr (std::is_same_v<T, jlong>) {
        return number(env, boxed, "longValue", "()J");
    } else if constexpr (std::is_same_v<T, jint>) {
        // Any Number subclass is accepted for an int parameter; a Long 5 yields 5 through
        // intValue.
        return static_cast<jint>(number(env, boxed, "intValue", "()I"));
    } else if constexpr (std::is_same_v<T, jboolean>) {
        jclass cls = env->FindClass("java/lang/Boolean");
        const jboolean value = env->CallBooleanMethod(boxed, env->GetMethodID(cls, "booleanValue", "()Z"));
        env->ExceptionCheck();
        env->DeleteLocalRef(cls);
        return value;
    } else {
        return boxed;
    }
}

// A boxed value made by the class's static valueOf.
jobject boxed(JNIEnv* env, const char* class_name, const char* descriptor, jvalue value) {
    jclass cls = env->FindClass(class_name);
    // The single jvalue serves as the argument array for valueOf, so the union member that was set
    // must match the descriptor: j for "(J)", z for "(Z)".
    jobject result = env->CallStaticObjectMethodA(cls, env->GetStaticMethodID(cls, "valueOf", descriptor), &value);
    env->ExceptionCheck();
    env->DeleteLocalRef(cls);
    return result;
}

jobject box(JNIEnv* env, jlong value) {
    jvalue v;
    v.j = value;
    return boxed(env, "java/lang/Long", "(J)Ljava/lang/Long;", v);
}

jobject box(JNIEnv* env, jboolean value) {
    jvalue v;
    v.z = value;
    return boxed(env, "java/lang/Boolean", "(Z)Ljava/lang/Boolean;", v);
}

// A reference result is already a Java object, so it goes into the pair unchanged.
jobject box(JNIEnv*, jobject value) {
    return value;
}

// {result, thrown}: the exception the call left is taken (and cleared) before the result is boxed.
jobjectArray outcome(JNIEnv* env, jobject result, jthrowable thrown) {
    jclass object_class = env->FindClass("java/lang/Object");
    // Slot 0 holds the result and slot 1 the throwable; either may be null, for example a void
    // call that threw nothing gives {null, null}.
    jobjectArray pair = env->NewObjectArray(2, object_class, nullptr);
    env->DeleteLocalRef(object_class);
    env->SetObjectArrayElement(pair, 0, result);
    env->SetObjectArrayElement(pair, 1, thrown);
    return pair;
}

// Returns the pending throwable as a local reference, or null when there is none, and clears it so
// later JNI calls are permitted.
jthrowable take_exception(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    return thrown;
}

// Calls the export as `R f(JNIEnv*, jclass, A...)` with the unboxed arguments; reference types of
// every kind pass as jobject.
template <class R, class... A>
jobjectArray invoke(JNIEnv* env, void* function, jobjectArray args) {
    jsize index = 0;
    auto next = [&] { return env->GetObjectArrayElement(args, index++); };
    // Braced initialisation evaluates the unbox calls left to right, so next() hands out the
    // elements in array order. For "J:JLJ", element 0 becomes a jlong, element 1 stays a jobject
    // and element 2 becomes a jlong. args must have at least as many elements as A has types.
    const std::tuple<A...> values{unbox<A>(env, next())...};
    // The raw export address is cast to the signature the chosen shape describes. The class
    // argument is passed as null.
    auto f = reinterpret_cast<R (*)(JNIEnv*, jclass, A...)>(function);
    if constexpr (std::is_void_v<R>) {
        std::apply([&](A... a) { f(env, nullptr, a...); }, values);
        jthrowable thrown = take_exception(env);
        return outcome(env, nullptr, thrown);
    } else {
        const R result = std::apply([&](A... a) { return f(env, nullptr, a...); }, values);
        jthrowable thrown = take_exception(env);
        // box may call Java's valueOf, which must not run while an exception is pending, so the
        // exception is taken first.
        return outcome(env, box(env, result), thrown);
    }
}

using Invoker = jobjectArray (*)(JNIEnv*, void*, jobjectArray);

// Result, then the parameters after the class: J long, I int, Z boolean, L any reference, V none.
const std::map<std::string, Invoker>& invokers() {
    // Only these shapes are supported; callBinding rejects any other. For example, "J:JLIJL" calls
    // an export taking (jlong, jobject, jint, jlong, jobject) and returning jlong.
    static const std::map<std::string, Invoker> all{
        {"J:JL", invoke<jlong, jlong, jobject>},
        {"J:JLJ", invoke<jlong, jlong, jobject, jlong>},
        {"J:JLL", invoke<jlong, jlong, jobject, jobject>},
        {"J:JLJL", invoke<jlong, jlong, jobject, jlong, jobject>},
        {"J:JLIJL", invoke<jlong, jlong, jobject, jint, jlong, jobject>},
        {"J:JLLIZ", invoke<jlong, jlong, jobject, jobject, jint, jboolean>},
        {"J:JLJLZ", invoke<jlong, jlong, jobject, jlong, jobject, jboolean>},
        {"J:JLLL", invoke<jlong, jlong, jobject, jobject, jobject>},
        {"J:JLLLJ", invoke<jlong, jlong, jobject, jobject, jobject, jlong>},
        {"L:JL", invoke<jobject, jlong, jobject>},
        {"L:JLL", invoke<jobject, jlong, jobject, jobject>},
        {"L:JLI", invoke<jobject, jlong, jobject, jint>},
        {"L:JLJL", invoke<jobject, jlong, jobject, jlong, jobject>},
        {"Z:JLLJ", invoke<jboolean, jlong, jobject, jobject, jlong>},
        {"V:JL", invoke<void, jlong, jobject>},
        {"V:JLZ", invoke<void, jlong, jobject, jboolean>},
        {"V:JLJ", invoke<void, jlong, jobject, jlong>},
        {"V:JLL", invoke<void, jlong, jobject, jobject>},
        {"V:JLJL", invoke<void, jlong, jobject, jlong, jobject>},
    };
    return all;
}

}  // namespace

extern "C" {

// Resolves the binding's export from its Java method name, picks the invoker by shape, and returns
// the {result, thrown} pair. Any exception the export throws comes back in the pair instead of
// being left pending.
JNIEXPORT jobjectArray JNICALL Java_velkor_ruvo_testing_SimServices_callBinding(JNIEnv* env, jclass, jstring name,
                                                                                jstring shape, jobjectArray args) {
    // Reserves room for the local references that invoke creates in this one frame: the array
    // elements, the boxes, the pair and the class lookups.
    env->EnsureLocalCapacity(64);
    void* function = binding_function(text(env, name));
    auto invoker = invokers().find(text(env, shape));
    // Both lookups run before this check, so an unknown export and an unsupported shape end the
    // same way, with an IllegalArgumentException and a null return.
    if (function == nullptr || invoker == invokers().end()) {
        illegal(env, "no such export or shape");
        return nullptr;
    }
    return invoker->second(env, function, args);
}

// Returns the id and the serial number of the device behind a service handle, separated by one
// space. For device id 3 the text starts with "3 ".
JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimServices_serviceDevice(JNIEnv* env, jclass, jstring core_class,
                                                                             jlong service) {
    auto it = services().find(text(env, core_class));
    if (it == services().end()) {
        illegal(env, "no such service class");
        return nullptr;
    }
    sim::Device& d = it->second(service);
    // The serial number is read under the device lock; the id is read outside it.
    const std::string serial = d.locked([](sim::Device& dev) { return dev.settings().identity.serial_number; });
    return env->NewStringUTF((std::to_string(d.id()) + " " + serial).c_str());
}

// Returns, as a jlong, whatever Service_access::database gives for the proxy.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimServices_databaseOf(JNIEnv*, jclass, jlong proxy) {
    return sim::Service_access::database(*at<core::Database_proxy>(proxy));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimServices_encoderOf(JNIEnv*, jclass, jlong encoder) {
    return sim::Service_access::encoder(*at<core::Encoder>(encoder));
}

// Returned as bytes rather than a jstring, so the user text comes back byte for byte.
JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_SimServices_userOf(JNIEnv* env, jclass, jlong proxy) {
    return bytes(env, sim::Service_access::user(*at<core::User_log_proxy>(proxy)));
}

// Gives the same recorded argument as Sim.lastArgument, but as exact bytes instead of a string
// built by NewStringUTF.
JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_SimServices_lastArgumentBytes(JNIEnv* env, jclass,
                                                                                    jstring operation) {
    return bytes(env, sim::last_argument(text(env, operation)));
}

// Builds a stored file from its parts and puts it into the device's files store under the lock. An
// unknown device leaves the exception pending and adds nothing.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimServices_addFile(JNIEnv* env, jclass, jlong id, jint type,
                                                                    jint sub_type, jbyteArray name, jbyteArray data,
                                                                    jboolean newer_family, jboolean committed) {
    auto d = device(env, id);
    if (!d) return;
    sim::Stored_file file;
    // The key is type, sub-type and name, with the two ints cast straight to the core enums.
    file.key = {static_cast<core::File_type>(type), static_cast<core::File_sub_type>(sub_type), raw_text(env, name)};
    const std::string content = raw_text(env, data);
    file.data.assign(content.begin(), content.end());
    file.newer_family = newer_family == JNI_TRUE;
    file.committed = committed == JNI_TRUE;
    d->locked([&](sim::Device& dev) { dev.area<sim::Files_store>().put(file); });
}

// Lists one line per stored file in store order, with fields separated by '|': type, sub-type,
// name, data size, committed or waiting, newer or older. For example:
// "1|2|a.bin|16|committed|newer" followed by a newline.
JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimServices_files(JNIEnv* env, jclass, jlong id) {
    auto d = device(env, id);
    if (!d) return nullptr;
    const std::string listing = d->locked([](sim::Device& dev) {
        std::string out;
        for (const sim::Stored_file& f : dev.area<sim::Files_store>().files)
            out += std::to_string(f.key.type) + "|" + std::to_string(f.key.sub_type) + "|" + f.key.name + "|" +
                   std::to_string(f.data.size()) + "|" + (f.committed ? "committed" : "waiting") + "|" +
                   (f.newer_family ? "newer" : "older") + "\n";
        return out;
    });
    return env->NewStringUTF(listing.c_str());
}

// Lists the categories in the container's iteration order, separated by ';'. Each reads
// category|title|codes, with the codes comma-joined, for example "1|Day|3,10;2|Night|" when the
// second category has no codes.
JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimServices_jobCodes(JNIEnv* env, jclass, jlong id) {
    auto d = device(env, id);
    if (!d) return nullptr;
    const std::string listing = d->locked([](sim::Device& dev) {
        std::string out;
        for (const auto& [category, content] : dev.area<sim::Job_codes_store>().categories)
            out +=
                (out.empty() ? "" : ";") + std::to_string(category) + "|" + content.title + "|" + joined(content.codes);
        return out;
    });
    return env->NewStringUTF(listing.c_str());
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimServices_setUserJobCodes(JNIEnv* env, jclass, jlong id, jstring user,
                                                                            jintArray codes) {
    auto d = device(env, id);
    if (!d) return;
    std::vector<unsigned int> values(static_cast<std::size_t>(env->GetArrayLength(codes)));
    // The jint buffer is filled straight into the unsigned storage, so a negative code such as -1
    // is stored as 4294967295 when unsigned int is 32 bits.
    env->GetIntArrayRegion(codes, 0, static_cast<jsize>(values.size()), reinterpret_cast<jint*>(values.data()));
    const std::string name = text(env, user);
    // The assignment replaces the user's whole code list rather than adding to it.
    d->locked([&](sim::Device& dev) { dev.area<sim::Job_codes_store>().user_job_codes[name] = values; });
}

// Summarises the maintenance counters on one line. optional is "none" without a session object,
// "unset" when the object has no message, and otherwise the message. certificates is
// "slot:bundle:authority" when loaded and "none" otherwise.
JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimServices_upkeep(JNIEnv* env, jclass, jlong id) {
    auto d = device(env, id);
    if (!d) return nullptr;
    const std::string state = d->locked([](sim::Device& dev) {
        const auto& u = dev.area<sim::Maintenance_state>();
        std::string optional = "none";
        if (u.session_optional)
            optional = u.session_optional->is_session_message_set()
                           ? std::to_string(u.session_optional->get_session_message())
                           : "unset";
        const std::string certificates = u.certificates_loaded ? std::to_string(u.certificate_slot) + ":" +
                                                                     std::to_string(u.bundle_size) + ":" +
                                                                     std::to_string(u.authority_size)
                                                               : "none";
        return "restarts=" + std::to_string(u.restarts) + " hard_resets=" + std::to_string(u.hard_resets) +
               " updates=" + std::to_string(u.updates) + " factory_resets=" + std::to_string(u.factory_resets) +
               " session=" + std::to_string(u.session) + " optional=" + optional +
               " security=" + std::to_string(u.security) + " certificates=" + certificates;
    });
    return env->NewStringUTF(state.c_str());
}

// The holder handle names a shared_ptr; its owner count lets tests see how many owners share the
// optional session object.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimServices_optionalUseCount(JNIEnv*, jclass, jlong holder) {
    return at<std::shared_ptr<core::Distant_session_optional>>(holder)->use_count();
}

}  // extern "C"
