// Bare natives for the benchmark's floor: each has the argument shapes of the binding call it is
// measured against and does only the JNI work that call cannot avoid, on values held natively
// (the way the core holds them), with no runtime and no core. The core- natives at the end make
// the binding's core call as well, still with no runtime: they split a case's cost between the
// core and the runtime.
#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/job_codes.h"
#include "velkor/ruvo/status.h"
#include "velkor/ruvo/terminal.h"
#include "velkor_ruvo_testing_Floor.h"

namespace core = velkor::ruvo;

namespace {

// Turns a handle held on the Java side back into the pointer that handle_of packed into it. The
// cast goes through std::uintptr_t so the pointer bits survive the trip, and the caller must name
// the same type the handle was made from.
template <class T>
T* at(jlong handle) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(handle));
}

// Packs a native pointer into a jlong for Java to keep. Each object this file creates with new and
// returns this way is freed only by the matching delete or release native.
template <class T>
jlong handle_of(T* object) {
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(object));
}

// Copies a Java string's modified UTF-8 bytes into a std::string. If the JVM cannot supply the
// characters, the result is an empty string.
std::string utf_chars(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr) return {};
    // The copy is taken before the release because the JVM buffer is no longer valid once it is
    // released.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// Builds a Java String[] from the held texts. It returns null at the first failed allocation and
// leaves the JNI exception pending.
jobjectArray string_array(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass string_class = env->FindClass("java/lang/String");
    if (string_class == nullptr) return nullptr;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), string_class, nullptr);
    // The class reference can go at once, because the new array already records its element type.
    env->DeleteLocalRef(string_class);
    if (array == nullptr) return nullptr;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // NewStringUTF reads up to c_str's terminator, so a held text with an embedded NUL byte
        // becomes a shorter Java string.
        jstring s = env->NewStringUTF(texts[i].c_str());
        if (s == nullptr) return nullptr;
        env->SetObjectArrayElement(array, static_cast<jsize>(i), s);
        // Deleting each element's local reference keeps the number of live references the same on
        // every pass, however many texts there are.
        env->DeleteLocalRef(s);
    }
    return array;
}

// Native form of one JobcodeCategory, laid out to match the (JLjava/lang/String;[I)V constructor
// that category_list calls: id, title, codes.
struct Category {
    jlong id;
    std::string title;
    std::vector<jint> codes;
};

// Reads a whole Java int[] with one region copy. An empty array gives an empty vector.
std::vector<jint> int_values(JNIEnv* env, jintArray array) {
    std::vector<jint> values(static_cast<std::size_t>(env->GetArrayLength(array)));
    env->GetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
    return values;
}

// A java.util.ArrayList of JobcodeCategory objects built with their (id, title, codes)
// constructor from `category(i)` for each i below `count`. The look-ups are made on every call, as
// the binding makes them.
template <class Get>
jobject category_list(JNIEnv* env, std::size_t count, Get category) {
    jclass list_class = env->FindClass("java/util/ArrayList");
    if (list_class == nullptr) return nullptr;
    jmethodID list_init = env->GetMethodID(list_class, "<init>", "()V");
    // The list is created before the element class is looked up, and both results are checked
    // together just below.
    jobject list = env->NewObject(list_class, list_init);
    jmethodID add = env->GetMethodID(list_class, "add", "(Ljava/lang/Object;)Z");
    env->DeleteLocalRef(list_class);
    jclass element_class = env->FindClass("velkor/ruvo/api/JobcodeCategory");
    if (list == nullptr || element_class == nullptr) return nullptr;
    // The signature is long id, String title, int[] codes, in the order of Category's fields.
    jmethodID init = env->GetMethodID(element_class, "<init>", "(JLjava/lang/String;[I)V");
    if (init == nullptr) return nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        const Category& c = category(i);
        jstring title = env->NewStringUTF(c.title.c_str());
        if (title == nullptr) return nullptr;
        const auto code_count = static_cast<jsize>(c.codes.size());
        jintArray codes = env->NewIntArray(code_count);
        if (codes == nullptr) return nullptr;
        // NewIntArray(0) already yields an empty array, so the region copy is made only when there
        // are codes.
        if (code_count > 0) env->SetIntArrayRegion(codes, 0, code_count, c.codes.data());
        jobject element = env->NewObject(element_class, init, c.id, title, codes);
        // The new element holds its own references to the title and codes, so the local references
        // can go before the next pass.
        env->DeleteLocalRef(title);
        env->DeleteLocalRef(codes);
        if (element == nullptr) return nullptr;
        env->CallBooleanMethod(list, add, element);
        env->DeleteLocalRef(element);
        // Any exception thrown by ArrayList.add is checked only after the element's reference is
        // freed.
        if (env->ExceptionCheck()) return nullptr;
    }
    // The element class is kept until every element is built, since each NewObject call needs it.
    env->DeleteLocalRef(element_class);
    return list;
}

}  // namespace

extern "C" {

// Floor for a call that reads an int through a handle: it touches no memory and only narrows the
// handle to jint. The jobject parameter is there only to match the binding call's shape.
JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_Floor_scalar(JNIEnv*, jclass, jlong handle, jobject) {
    return static_cast<jint>(handle);
}

// Pays for the string conversion a constructor would make and returns the text's UTF-8 length plus
// value. For example, "abc" with 4 gives 3 + 4 = 7, so the result depends on both arguments.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Floor_construct(JNIEnv* env, jclass, jstring text, jint value) {
    return static_cast<jlong>(utf_chars(env, text).size()) + value;
}

// Nothing was allocated by construct, so there is nothing to free.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Floor_release(JNIEnv*, jclass, jlong) {}

// --- texts ------------------------------------------------------------------------------------

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Floor_newTexts(JNIEnv* env, jclass, jobjectArray texts) {
    // Each element of texts is read as a byte[] and copied byte for byte, so embedded NULs are
    // kept. The vector lives until deleteTexts.
    auto* held = new std::vector<std::string>();
    const jsize n = env->GetArrayLength(texts);
    for (jsize i = 0; i < n; ++i) {
        auto bytes = static_cast<jbyteArray>(env->GetObjectArrayElement(texts, i));
        // The string is sized to the array length first, so the region copy fills it in place.
        std::string text(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        env->DeleteLocalRef(bytes);
        held->push_back(std::move(text));
    }
    return handle_of(held);
}

// The handle must come from newTexts; freeing it twice, or using it after this call, is not
// allowed.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Floor_deleteTexts(JNIEnv*, jclass, jlong handle) {
    delete at<std::vector<std::string>>(handle);
}

// Only the first held text is converted, whatever else the vector holds.
JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_Floor_string(JNIEnv* env, jclass, jlong handle, jobject) {
    return env->NewStringUTF(at<std::vector<std::string>>(handle)->front().c_str());
}

JNIEXPORT jobjectArray JNICALL Java_velkor_ruvo_testing_Floor_strings(JNIEnv* env, jclass, jlong handle, jobject) {
    return string_array(env, *at<std::vector<std::string>>(handle));
}

// --- bytes ------------------------------------------------------------------------------------

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Floor_newBuffer(JNIEnv*, jclass) {
    // The buffer starts empty and takes its size from the first putBytes.
    return handle_of(new std::vector<jbyte>());
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Floor_deleteBuffer(JNIEnv*, jclass, jlong handle) {
    delete at<std::vector<jbyte>>(handle);
}

// One bulk copy into the held buffer (resized only when the length changes).
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Floor_putBytes(JNIEnv* env, jclass, jlong handle, jobject,
                                                               jbyteArray data) {
    auto& buffer = *at<std::vector<jbyte>>(handle);
    const jsize n = env->GetArrayLength(data);
    // Resizing to the length it already has keeps the same storage, so repeated puts of equal
    // length do not allocate.
    buffer.resize(static_cast<std::size_t>(n));
    env->GetByteArrayRegion(data, 0, n, buffer.data());
}

// Each call makes a new Java array holding a copy of the buffer. A null result means the
// allocation failed and an exception is pending.
JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_Floor_getBytes(JNIEnv* env, jclass, jlong handle, jobject) {
    const auto& buffer = *at<std::vector<jbyte>>(handle);
    const auto n = static_cast<jsize>(buffer.size());
    jbyteArray result = env->NewByteArray(n);
    if (result != nullptr) env->SetByteArrayRegion(result, 0, n, buffer.data());
    return result;
}

// --- objects ----------------------------------------------------------------------------------

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Floor_newCategories(JNIEnv* env, jclass, jlongArray ids, jstring title,
                                                                     jintArray codes) {
    // Builds one Category per id, each with its own copy of the same title and codes. For example,
    // ids {1, 2, 3}, title "t" and codes {5} give (1,"t",{5}), (2,"t",{5}) and (3,"t",{5}).
    const jsize n = env->GetArrayLength(ids);
    std::vector<jlong> id_values(static_cast<std::size_t>(n));
    env->GetLongArrayRegion(ids, 0, n, id_values.data());
    const std::vector<jint> code_values = int_values(env, codes);
    const std::string title_text = utf_chars(env, title);
    auto* held = new std::vector<Category>();
    for (jlong id : id_values) held->push_back({id, title_text, code_values});
    return handle_of(held);
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Floor_deleteCategories(JNIEnv*, jclass, jlong handle) {
    delete at<std::vector<Category>>(handle);
}

// The ids are read as the binding reads them; every held category is built, in order.
JNIEXPORT jobject JNICALL Java_velkor_ruvo_testing_Floor_categories(JNIEnv* env, jclass, jlong handle, jobject,
                                                                    jintArray ids) {
    const std::vector<jint> wanted = int_values(env, ids);
    // The cast keeps the compiler from warning about the unused copy, so only the cost of reading
    // it remains.
    static_cast<void>(wanted);
    const auto& categories = *at<std::vector<Category>>(handle);
    // The callback returns references into the held vector, so no Category is copied per element.
    return category_list(env, categories.size(), [&](std::size_t i) -> const Category& { return categories[i]; });
}

// --- the same shapes with the core call --------------------------------------------------------

JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_Floor_coreValue(JNIEnv*, jclass, jlong handle, jobject) {
    // The handle must point to a core::Status, such as one made by coreConstruct; the value is
    // narrowed to jint.
    return static_cast<jint>(at<core::Status>(handle)->GetValue());
}

JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_Floor_corePort(JNIEnv*, jclass, jlong handle, jobject) {
    // The handle must point to a core::Tcp_connection_parameters object.
    return at<core::Tcp_connection_parameters>(handle)->get_port();
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Floor_coreConstruct(JNIEnv* env, jclass, jstring text, jint value) {
    // The int is cast straight to Status_value, unchecked. The object lives until coreRelease.
    return handle_of(new core::Status(utf_chars(env, text), static_cast<core::Status_value>(value)));
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Floor_coreRelease(JNIEnv*, jclass, jlong handle) {
    delete at<core::Status>(handle);
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_Floor_coreIdentifier(JNIEnv* env, jclass, jlong handle, jobject) {
    // The identifier stays valid until the end of this statement, which is long enough for
    // NewStringUTF to copy it.
    return env->NewStringUTF(at<core::Status>(handle)->GetIdentifier().c_str());
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Floor_corePutCertData(JNIEnv* env, jclass, jlong handle, jobject,
                                                                      jbyteArray data) {
    const jsize n = env->GetArrayLength(data);
    // The core setter takes unsigned char bytes, so the Java bytes are copied into that element
    // type through a same-size jbyte view.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(n));
    env->GetByteArrayRegion(data, 0, n, reinterpret_cast<jbyte*>(bytes.data()));
    at<core::Ssl_connection_parameters>(handle)->set_client_cert_data(bytes);
}

JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_Floor_coreGetCertData(JNIEnv* env, jclass, jlong handle,
                                                                            jobject) {
    // The core's certificate bytes are first held in a local vector, then copied once more into a
    // new Java array.
    const std::vector<unsigned char> bytes = at<core::Ssl_connection_parameters>(handle)->get_client_cert_data();
    const auto n = static_cast<jsize>(bytes.size());
    jbyteArray result = env->NewByteArray(n);
    if (result != nullptr) env->SetByteArrayRegion(result, 0, n, reinterpret_cast<const jbyte*>(bytes.data()));
    return result;
}

JNIEXPORT jobjectArray JNICALL Java_velkor_ruvo_testing_Floor_coreDescriptors(JNIEnv* env, jclass, jlong handle,
                                                                              jobject) {
    // The handle must point to a core::Terminal, and its descriptors become a String[] the same
    // way strings does it.
    return string_array(env, at<core::Terminal>(handle)->get_descriptors());
}

// The core's categories are copied as the binding copies them, one value at a time.
JNIEXPORT jobject JNICALL Java_velkor_ruvo_testing_Floor_coreCategories(JNIEnv* env, jclass, jlong handle, jobject,
                                                                        jintArray ids) {
    // The jint ids become unsigned int for the core call, so a negative id wraps; for example, -1
    // becomes 4294967295.
    const std::vector<jint> values = int_values(env, ids);
    const std::vector<core::Job_code_category> categories = at<core::Terminal>(handle)->retrieve_job_code_categories(
        std::vector<unsigned int>(values.begin(), values.end()));
    // One scratch Category is reused by every callback. category_list finishes with the returned
    // reference before it asks for the next index, so each overwrite is safe.
    Category copy;
    return category_list(env, categories.size(), [&](std::size_t i) -> const Category& {
        // Codes come back as unsigned int and are narrowed to jint to fill the Java int[].
        const std::vector<unsigned int> codes = categories[i].get_codes();
        copy = {static_cast<jlong>(categories[i].get_id()), categories[i].get_title(),
                std::vector<jint>(codes.begin(), codes.end())};
        return copy;
    });
}

}  // extern "C"
