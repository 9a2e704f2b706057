// Director runtime: native objects that implement a core callback interface and forward each call
// to a Java handler object, their peer.
#pragma once

#include <jni.h>

#include <exception>

namespace ruvo_jni {

// Process-wide, written once by swig_module_init before any director exists.
extern jclass jni_class_ref;
extern jmethodID upcall_method_ids[10];

// A director's reference to its Java peer: a global reference while strong, a weak global
// reference while weak, null while there is no peer.
struct Java_peer_ref {
    jobject object = nullptr;
    bool is_weak = true;
    ~Java_peer_ref() {
        object = nullptr;
        is_weak = true;
    }
};

}  // namespace ruvo_jni

namespace Swig {

class Director {
public:
    explicit Director(JNIEnv* env);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    virtual ~Director();

    bool set_java_peer(JNIEnv* env, jobject java_object, bool memory_owned, bool weak_requested);
    // A new local reference to the peer, or null.
    jobject get_java_peer(JNIEnv* env) const;
    void disconnect_java_peer();
    // Holds a connected peer weakly or strongly, by a new reference to `java_object`.
    void change_peer_ownership(JNIEnv* env, jobject java_object, bool make_weak);

    JavaVM* jvm = nullptr;
    ruvo_jni::Java_peer_ref peer;
};

// A Java exception thrown by a handler, carried back to whoever raised the event. It is built from
// the throwable (class name and message) and keeps no reference to it: the exception may be caught
// on another thread, or long after the upcall's local references are gone, and the upcall gives its
// reference back at once so that many failed events within one native call cannot pile them up.
class DirectorException : public std::exception {
public:
    DirectorException(JNIEnv* env, jthrowable throwable);
    DirectorException(const DirectorException& other);
    DirectorException& operator=(const DirectorException&) = delete;
    ~DirectorException() override;
    const char* what() const noexcept override;
    // The throwable's class name with '/' separators, or null.
    const char* java_class_name() const { return class_name; }

private:
    char* class_name = nullptr;
    char* message = nullptr;
};

// Clears the pending exception `throwable` and throws a DirectorException built from it. The
// reference stays the caller's to delete.
[[noreturn]] void throw_director_exception(JNIEnv* env, jthrowable throwable);

}  // namespace Swig

namespace ruvo_jni {

// Attaches the current thread to the director's virtual machine for one operation, and detaches
// it at the end only if it was not attached before.
class Vm_thread_attachment {
public:
    explicit Vm_thread_attachment(Swig::Director& director);
    Vm_thread_attachment(const Vm_thread_attachment&) = delete;
    Vm_thread_attachment& operator=(const Vm_thread_attachment&) = delete;
    ~Vm_thread_attachment();

    Swig::Director& director;
    JNIEnv* env = nullptr;
    jint env_status = 0;
};

class Local_ref_releaser {
public:
    Local_ref_releaser(JNIEnv* env, jobject ref) : env(env), ref(ref) {}
    Local_ref_releaser(const Local_ref_releaser&) = delete;
    Local_ref_releaser& operator=(const Local_ref_releaser&) = delete;
    ~Local_ref_releaser() {
        if (ref != nullptr) env->DeleteLocalRef(ref);
    }

    JNIEnv* env;
    jobject ref;
};

class Utf_chars_holder {
public:
    Utf_chars_holder(JNIEnv* env, jstring string, const char* chars) : env(env), string(string), chars(chars) {}
    Utf_chars_holder(const Utf_chars_holder&) = delete;
    Utf_chars_holder& operator=(const Utf_chars_holder&) = delete;
    ~Utf_chars_holder() {
        if (env != nullptr && string != nullptr && chars != nullptr) env->ReleaseStringUTFChars(string, chars);
    }

    JNIEnv* env;
    jstring string;
    const char* chars;
};

}  // namespace ruvo_jni
