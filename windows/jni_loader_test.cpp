// The binding DLL loaded and called the way a Java VM does it on Windows: LoadLibrary by full path,
// each native looked up by its undecorated JNI name, and called with a JNIEnv whose function table
// is this test's own. What only the Windows build can get wrong is checked here: the DLL loads with
// the core DLL beside it, the names resolve, strings cross both DLLs, and an exception thrown inside
// the core DLL is caught and translated inside the binding DLL.
#include <windows.h>

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "velkor/ruvo/sim/hooks.h"
#include "velkor_ruvo_api_ruvo_java_nativeJNI.h"

namespace {

// --- A minimal Java VM: the JNI functions the natives under test call, and nothing else. ---------

// A Java object of the fake VM: a class, a string, or an object built by NewObject or ThrowNew.
struct Fake_object {
    std::string class_name;                     // for a class, the class itself
    std::string text;                           // a string's modified UTF-8, or the message given to ThrowNew
    std::vector<std::string> string_arguments;  // what NewObject's constructor received
    std::vector<long long> integer_arguments;
    std::string constructor;  // the descriptor NewObject used; empty for ThrowNew
};

struct Fake_method {
    std::string class_name;
    std::string name;
    std::string descriptor;
};

struct Fake_vm {
    std::deque<Fake_object> objects;  // never freed: the binding may keep global references
    std::deque<Fake_method> methods;
    Fake_object* pending = nullptr;
    std::vector<std::string> static_method_lookups;
    int utf_chars_held = 0;

    jobject make(Fake_object object) {
        objects.push_back(std::move(object));
        return reinterpret_cast<jobject>(&objects.back());
    }
};

Fake_vm vm;

Fake_object& object_at(jobject object) {
    return *reinterpret_cast<Fake_object*>(object);
}

jstring java_string(const std::string& text) {
    return static_cast<jstring>(vm.make({"java/lang/String", text, {}, {}, {}}));
}

jclass JNICALL find_class(JNIEnv*, const char* name) {
    return static_cast<jclass>(vm.make({name, {}, {}, {}, {}}));
}

jint JNICALL throw_object(JNIEnv*, jthrowable object) {
    vm.pending = &object_at(object);
    return 0;
}

jint JNICALL throw_new(JNIEnv*, jclass cls, const char* message) {
    vm.pending = &object_at(vm.make({object_at(cls).class_name, message, {}, {}, {}}));
    return 0;
}

jthrowable JNICALL exception_occurred(JNIEnv*) {
    return reinterpret_cast<jthrowable>(vm.pending);
}

void JNICALL exception_clear(JNIEnv*) {
    vm.pending = nullptr;
}

jboolean JNICALL exception_check(JNIEnv*) {
    return vm.pending != nullptr ? JNI_TRUE : JNI_FALSE;
}

jobject JNICALL new_global_ref(JNIEnv*, jobject object) {
    return object;
}

void JNICALL delete_ref(JNIEnv*, jobject) {}

jmethodID JNICALL get_method_id(JNIEnv*, jclass cls, const char* name, const char* descriptor) {
    vm.methods.push_back({object_at(cls).class_name, name, descriptor});
    return reinterpret_cast<jmethodID>(&vm.methods.back());
}

jmethodID JNICALL get_static_method_id(JNIEnv* env, jclass cls, const char* name, const char* descriptor) {
    vm.static_method_lookups.push_back(name);
    return get_method_id(env, cls, name, descriptor);
}

// Reads the arguments the constructor's descriptor names: strings and ints, the kinds the
// exception constructors take.
jobject JNICALL new_object_v(JNIEnv*, jclass cls, jmethodID id, va_list arguments) {
    const Fake_method& method = *reinterpret_cast<Fake_method*>(id);
    Fake_object object{object_at(cls).class_name, {}, {}, {}, method.descriptor};
    for (std::size_t i = 1; i < method.descriptor.size() && method.descriptor[i] != ')'; ++i) {
        if (method.descriptor[i] == 'I') {
            object.integer_arguments.push_back(va_arg(arguments, jint));
        } else if (method.descriptor.compare(i, 18, "Ljava/lang/String;") == 0) {
            object.string_arguments.push_back(object_at(va_arg(arguments, jobject)).text);
            i += 17;
        } else {
            ADD_FAILURE() << "constructor argument of an unexpected kind: " << method.descriptor;
            return nullptr;
        }
    }
    return vm.make(std::move(object));
}

jstring JNICALL new_string_utf(JNIEnv*, const char* utf) {
    return java_string(utf);
}

const char* JNICALL get_string_utf_chars(JNIEnv*, jstring text, jboolean* is_copy) {
    if (is_copy != nullptr) *is_copy = JNI_FALSE;
    ++vm.utf_chars_held;
    return object_at(text).text.c_str();
}

void JNICALL release_string_utf_chars(JNIEnv*, jstring, const char*) {
    --vm.utf_chars_held;
}

// Every other JNI function fails the test loudly, naming its slot in the table.
template <std::size_t Slot>
void JNICALL unexpected_jni_call() {
    std::fprintf(stderr, "a native called JNI function slot %u, which this test does not provide\n",
                 static_cast<unsigned>(Slot));
    std::fflush(stderr);
    std::abort();
}

using Any_function = void(JNICALL*)();
constexpr std::size_t slot_count = sizeof(JNINativeInterface_) / sizeof(Any_function);

template <std::size_t... Slot>
void fill_with_traps(JNINativeInterface_& table, std::index_sequence<Slot...>) {
    const Any_function traps[] = {&unexpected_jni_call<Slot>...};
    static_assert(sizeof(traps) == sizeof(JNINativeInterface_));
    std::memcpy(&table, traps, sizeof(table));
}

JNINativeInterface_ make_function_table() {
    JNINativeInterface_ table;
    fill_with_traps(table, std::make_index_sequence<slot_count>());
    table.reserved0 = table.reserved1 = table.reserved2 = table.reserved3 = nullptr;
    table.FindClass = find_class;
    table.Throw = throw_object;
    table.ThrowNew = throw_new;
    table.ExceptionOccurred = exception_occurred;
    table.ExceptionClear = exception_clear;
    table.ExceptionCheck = exception_check;
    table.NewGlobalRef = new_global_ref;
    table.DeleteGlobalRef = delete_ref;
    table.DeleteLocalRef = delete_ref;
    table.GetMethodID = get_method_id;
    table.GetStaticMethodID = get_static_method_id;
    table.NewObjectV = new_object_v;
    table.NewStringUTF = new_string_utf;
    table.GetStringUTFChars = get_string_utf_chars;
    table.ReleaseStringUTFChars = release_string_utf_chars;
    return table;
}

const JNINativeInterface_ function_table = make_function_table();

// --- The binding DLL, loaded by full path. -----------------------------------------------------

std::wstring program_folder() {
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

HMODULE binding = nullptr;
DWORD load_error = 0;

// A native by its undecorated JNI name, typed as the javac-generated declaration types it.
template <class Native>
Native native(const char* name) {
    const FARPROC address = GetProcAddress(binding, name);
    if (address == nullptr) ADD_FAILURE() << "not exported: " << name;
    return reinterpret_cast<Native>(reinterpret_cast<void (*)()>(address));
}
#define NATIVE(name)                                                      \
    native<decltype(&Java_velkor_ruvo_api_ruvo_1java_1nativeJNI_##name)>( \
        "Java_velkor_ruvo_api_ruvo_1java_1nativeJNI_" #name)

class Loaded_binding : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The DLLs sit in the programs' folder; a JVM finds the binding through java.library.path.
        binding = LoadLibraryW((program_folder() + L"ruvo-java-native.dll").c_str());
        if (binding == nullptr) load_error = GetLastError();
    }

    void SetUp() override {
        ASSERT_NE(binding, nullptr) << "LoadLibrary failed with error " << load_error;
        vm.pending = nullptr;
        vm.utf_chars_held = 0;
        velkor::ruvo::sim::reset();
    }

    void TearDown() override {
        velkor::ruvo::sim::reset();
        EXPECT_EQ(vm.utf_chars_held, 0) << "GetStringUTFChars without its release";
    }

    // The pending Java exception, which the test then clears.
    Fake_object take_pending() {
        if (vm.pending == nullptr) return {};
        Fake_object thrown = *vm.pending;
        vm.pending = nullptr;
        return thrown;
    }

    JNIEnv_ env_storage{&function_table};
    JNIEnv* env = &env_storage;
    jclass jni_class = find_class(nullptr, "velkor/ruvo/api/ruvo_java_nativeJNI");
};

TEST_F(Loaded_binding, ModuleInitialisationLooksUpTheTenUpcallMethods) {
    vm.static_method_lookups.clear();
    NATIVE(swig_1module_1init)(env, jni_class);
    EXPECT_EQ(take_pending().class_name, "");
    ASSERT_EQ(vm.static_method_lookups.size(), 10u);
    EXPECT_EQ(vm.static_method_lookups.front(), "SwigDirector_UsbEventHandler_OnUsbEvent");
    EXPECT_EQ(vm.static_method_lookups.back(), "SwigDirector_ProgressEventHandler_OnProgressEvent");
}

TEST_F(Loaded_binding, TextMakesARoundTripThroughTheCore) {
    // ASCII, two- and three-byte sequences, and a character above U+FFFF as its surrogate pair, all
    // as modified UTF-8: what a VM hands to GetStringUTFChars and takes from NewStringUTF.
    const std::string text = "Terminal \xC3\xA9\xE6\x9D\xB1 \xED\xA0\xB4\xED\xB4\x9E end";
    const jlong status = NATIVE(new_1Status_1_1SWIG_11)(env, jni_class, java_string(text), 3);
    ASSERT_EQ(take_pending().class_name, "");
    ASSERT_NE(status, 0);

    const jstring identifier = NATIVE(Status_1getIdentifier)(env, jni_class, status, nullptr);
    EXPECT_EQ(take_pending().class_name, "");
    ASSERT_NE(identifier, nullptr);
    EXPECT_EQ(object_at(identifier).text, text);
    EXPECT_EQ(NATIVE(Status_1getValue)(env, jni_class, status, nullptr), 3);
    NATIVE(delete_1Status)(env, jni_class, status);
}

TEST_F(Loaded_binding, ANullReceiverRaisesNullPointerExceptionWithoutACoreCall) {
    velkor::ruvo::sim::set_recording(true);
    const struct {
        const char* name;
        std::function<bool()> returns_null;
        const char* message;
    } cases[] = {
        {"Status_getIdentifier", [&] { return NATIVE(Status_1getIdentifier)(env, jni_class, 0, nullptr) == nullptr; },
         "velkor::ruvo::Status receiver is null"},
        {"Status_getValue", [&] { return NATIVE(Status_1getValue)(env, jni_class, 0, nullptr) == 0; },
         "velkor::ruvo::Status receiver is null"},
        {"DatabaseFormat_getFieldsCount",
         [&] { return NATIVE(DatabaseFormat_1getFieldsCount)(env, jni_class, 0, nullptr) == 0; },
         "velkor::ruvo::Database_format receiver is null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.returns_null());
        const Fake_object thrown = take_pending();
        EXPECT_EQ(thrown.class_name, "java/lang/NullPointerException");
        EXPECT_EQ(thrown.text, c.message);
    }
    EXPECT_EQ(velkor::ruvo::sim::call_count("Status::GetIdentifier"), 0);
    EXPECT_EQ(velkor::ruvo::sim::call_count("Status::GetValue"), 0);
    EXPECT_EQ(velkor::ruvo::sim::call_count("Database_format::get_fields_count"), 0);
}

TEST_F(Loaded_binding, AnExceptionTheCoreThrowsBecomesItsJavaException) {
    // Thrown by the core's own code: no field at that index.
    const jlong format = NATIVE(new_1DatabaseFormat)(env, jni_class);
    ASSERT_NE(format, 0);
    EXPECT_EQ(NATIVE(DatabaseFormat_1getField)(env, jni_class, format, nullptr, 5), 0);
    const Fake_object thrown = take_pending();
    EXPECT_EQ(thrown.class_name, "velkor/ruvo/api/ArgumentOutOfRangeException");
    EXPECT_EQ(thrown.constructor, "(Ljava/lang/String;)V");
    EXPECT_EQ(thrown.string_arguments, std::vector<std::string>{"no field at index 5 of 0"});
    NATIVE(delete_1DatabaseFormat)(env, jni_class, format);
}

TEST_F(Loaded_binding, EveryKindOfExceptionFromTheCoreDllIsCaughtInTheBindingDll) {
    namespace sim = velkor::ruvo::sim;
    const struct {
        sim::Fault fault;
        const char* java_class;
        const char* constructor;  // empty: raised with ThrowNew
        std::vector<std::string> strings;
        std::vector<long long> integers;
        const char* message;  // ThrowNew's
    } cases[] = {
        {{"Database_exception", "users database full", "database 3", 4},
         "velkor/ruvo/api/DatabaseException",
         "(Ljava/lang/String;Ljava/lang/String;I)V",
         {"users database full", "database 3"},
         {4},
         ""},
        {{"Derived_operation_timeout_exception", "no answer", "ping", 9},
         "velkor/ruvo/api/OperationTimeoutException",
         "(Ljava/lang/String;Ljava/lang/String;I)V",
         {"no answer", "ping"},
         {9},
         ""},
        {{"Connection_failed_exception", "refused", "", 0},
         "velkor/ruvo/api/ConnectionFailedException",
         "(Ljava/lang/String;)V",
         {"refused"},
         {},
         ""},
        {{"std::runtime_error", "standard failure", "", 0},
         "java/lang/RuntimeException",
         "",
         {},
         {},
         "standard failure"},
        {{"non_standard", "", "", 0}, "java/lang/RuntimeException", "", {}, {}, "Unknown exception"},
    };
    const jlong status = NATIVE(new_1Status_1_1SWIG_11)(env, jni_class, java_string("device 7"), 0);
    ASSERT_NE(status, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault.exception_class);
        sim::arm_fault("Status::GetIdentifier", c.fault);
        EXPECT_EQ(NATIVE(Status_1getIdentifier)(env, jni_class, status, nullptr), nullptr);
        const Fake_object thrown = take_pending();
        EXPECT_EQ(thrown.class_name, c.java_class);
        EXPECT_EQ(thrown.constructor, c.constructor);
        EXPECT_EQ(thrown.string_arguments, c.strings);
        EXPECT_EQ(thrown.integer_arguments, c.integers);
        EXPECT_EQ(thrown.text, c.message);
    }
    // The fault was one shot: the next call answers.
    const jstring identifier = NATIVE(Status_1getIdentifier)(env, jni_class, status, nullptr);
    ASSERT_NE(identifier, nullptr);
    EXPECT_EQ(object_at(identifier).text, "device 7");
    NATIVE(delete_1Status)(env, jni_class, status);
}

}  // namespace
