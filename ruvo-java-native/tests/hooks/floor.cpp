// Bare natives for the benchmark's floor: the JNI work of a call and nothing else.
#include <jni.h>

#include <string>
#include <vector>

#include "velkor_ruvo_testing_Floor.h"

extern "C" {

JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_Floor_scalar(JNIEnv*, jclass, jlong handle, jobject) {
    return static_cast<jint>(handle);
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_Floor_construct(JNIEnv* env, jclass, jstring text, jint value) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return static_cast<jlong>(copy.size()) + value;
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_Floor_release(JNIEnv*, jclass, jlong) {}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_Floor_string(JNIEnv* env, jclass, jlong, jobject, jbyteArray text) {
    std::vector<char> bytes(static_cast<std::size_t>(env->GetArrayLength(text)) + 1, 0);
    env->GetByteArrayRegion(text, 0, static_cast<jsize>(bytes.size() - 1), reinterpret_cast<jbyte*>(bytes.data()));
    return env->NewStringUTF(bytes.data());
}

JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_Floor_copyBytes(JNIEnv* env, jclass, jbyteArray data) {
    const jsize n = env->GetArrayLength(data);
    std::vector<jbyte> copy(static_cast<std::size_t>(n));
    env->GetByteArrayRegion(data, 0, n, copy.data());
    jbyteArray result = env->NewByteArray(n);
    if (result != nullptr) env->SetByteArrayRegion(result, 0, n, copy.data());
    return result;
}

JNIEXPORT jobjectArray JNICALL Java_velkor_ruvo_testing_Floor_strings(JNIEnv* env, jclass, jint count, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    const std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    jclass string_class = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(count, string_class, nullptr);
    for (jint i = 0; i < count && array != nullptr; ++i) {
        jstring s = env->NewStringUTF(copy.c_str());
        if (s == nullptr) return nullptr;
        env->SetObjectArrayElement(array, i, s);
        env->DeleteLocalRef(s);
    }
    return array;
}

JNIEXPORT jobject JNICALL Java_velkor_ruvo_testing_Floor_objects(JNIEnv* env, jclass, jint count, jstring class_name) {
    const char* name = env->GetStringUTFChars(class_name, nullptr);
    jclass element_class = env->FindClass(name);
    env->ReleaseStringUTFChars(class_name, name);
    if (element_class == nullptr) return nullptr;
    jmethodID init = env->GetMethodID(element_class, "<init>", "(JLjava/lang/String;[I)V");
    if (init == nullptr) return nullptr;
    jclass list_class = env->FindClass("java/util/ArrayList");
    jobject list = env->NewObject(list_class, env->GetMethodID(list_class, "<init>", "()V"));
    jmethodID add = env->GetMethodID(list_class, "add", "(Ljava/lang/Object;)Z");
    const jint codes[2] = {1, 2};
    for (jint i = 0; i < count; ++i) {
        jstring title = env->NewStringUTF("category");
        jintArray code_array = env->NewIntArray(2);
        if (title == nullptr || code_array == nullptr) return nullptr;
        env->SetIntArrayRegion(code_array, 0, 2, codes);
        jobject element = env->NewObject(element_class, init, static_cast<jlong>(i), title, code_array);
        env->DeleteLocalRef(title);
        env->DeleteLocalRef(code_array);
        if (element == nullptr) return nullptr;
        env->CallBooleanMethod(list, add, element);
        env->DeleteLocalRef(element);
        if (env->ExceptionCheck()) return nullptr;
    }
    return list;
}

}  // extern "C"
