/*
 * Manages the Java peer of a native director object and turns Java exceptions into C++ ones.
 * Vm_thread_attachment gives any thread a JNIEnv for the length of a scope; the destructor and
 * disconnect_java_peer use it because they may run on threads the JVM does not yet know. A
 * Director holds its peer as either a strong or a weak global reference, chosen when set_java_peer
 * connects it and swapped by change_peer_ownership. The is_weak flag must match the kind of
 * reference, since each kind is deleted by its own call. DirectorException copies a throwable's
 * class name and message into owned character arrays.
 */
#include "director.h"

#include <cstring>
#include <new>

namespace ruvo_jni {
jclass jni_class_ref = nullptr;
jmethodID upcall_method_ids[10] = {};

// With no VM, the attachment does nothing.
Vm_thread_attachment::Vm_thread_attachment(Swig::Director& d) : director(d) {
    if (director.jvm == nullptr) return;
    // GetEnv records whether the thread was attached before. AttachCurrentThread then sets env,
    // and on a thread that is already attached it is a no-op that returns the same env.
    env_status = director.jvm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_2);
    JavaVMAttachArgs args{JNI_VERSION_1_2, nullptr, nullptr};
    director.jvm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args);
}

Vm_thread_attachment::~Vm_thread_attachment() {
    // Only a thread that this attachment attached is detached, so a thread that was already inside
    // the JVM stays attached.
    if (director.jvm != nullptr && env_status == JNI_EDETACHED) director.jvm->DetachCurrentThread();
}
}  // namespace ruvo_jni

namespace Swig {

Director::Director(JNIEnv* env) {
    // The VM is kept rather than env, since a JNIEnv is valid on one thread only.
    env->GetJavaVM(&jvm);
}

Director::~Director() {
    ruvo_jni::Vm_thread_attachment attachment(*this);
    JNIEnv* env = attachment.env;
    if (env != nullptr && peer.object != nullptr) {
        // A weak reference is deleted even when its object has been collected: the reference
        // itself is still held and would leak otherwise.
        if (peer.is_weak)
            env->DeleteWeakGlobalRef(static_cast<jweak>(peer.object));
        else
            env->DeleteGlobalRef(peer.object);
    }
    // After this the director reads as having no peer.
    peer.object = nullptr;
    peer.is_weak = true;
}

bool Director::set_java_peer(JNIEnv* env, jobject java_object, bool memory_owned, bool weak_requested) {
    // An already connected peer is kept, and false is returned.
    if (peer.object != nullptr) return false;
    // The peer is strong only when the native owns the memory and no weak reference is asked for.
    // For example, memory_owned true with weak_requested false gives a global reference, and any
    // other mix gives a weak one.
    peer.is_weak = weak_requested || !memory_owned;
    // A null java_object still returns true but leaves the director without a peer.
    if (java_object != nullptr)
        peer.object = peer.is_weak ? env->NewWeakGlobalRef(java_object) : env->NewGlobalRef(java_object);
    return true;
}

jobject Director::get_java_peer(JNIEnv* env) const {
    // For a weak peer whose object has been collected, NewLocalRef gives null. The caller owns any
    // local reference returned.
    return peer.object == nullptr ? nullptr : env->NewLocalRef(peer.object);
}

void Director::disconnect_java_peer() {
    ruvo_jni::Vm_thread_attachment attachment(*this);
    JNIEnv* env = attachment.env;
    if (env == nullptr) return;
    ruvo_jni::Local_ref_releaser java_peer(env, get_java_peer(env));
    // Returns when there is no peer or when the weak peer's object has been collected.
    if (java_peer.ref == nullptr || env->IsSameObject(java_peer.ref, nullptr)) return;
    ruvo_jni::Local_ref_releaser cls(env, env->GetObjectClass(java_peer.ref));
    jmethodID disconnect = env->GetMethodID(static_cast<jclass>(cls.ref), "swigDirectorDisconnect", "()V");
    // The call is made only when the peer's class has a swigDirectorDisconnect method.
    if (disconnect != nullptr) env->CallVoidMethod(java_peer.ref, disconnect);
}

void Director::change_peer_ownership(JNIEnv* env, jobject java_object, bool make_weak) {
    // Only the strength of a connected peer changes: without a Java object, or on a director that
    // has no peer, nothing does, so that a peer is neither dropped nor taken without a connect.
    if (java_object == nullptr || peer.object == nullptr || make_weak == peer.is_weak) return;
    if (make_weak) {
        // The old reference is deleted with the call that matches its kind, and the new one is
        // made from java_object.
        env->DeleteGlobalRef(peer.object);
        peer.object = env->NewWeakGlobalRef(java_object);
    } else {
        env->DeleteWeakGlobalRef(static_cast<jweak>(peer.object));
        peer.object = env->NewGlobalRef(java_object);
    }
    peer.is_weak = make_weak;
}

namespace {
// A copy of zero-terminated characters in an array of exactly their length plus one.
char* copy_text(const char* text, bool slashes) {
    // Null stays null. With slashes set, java.lang.Error is copied as java/lang/Error.
    if (text == nullptr) return nullptr;
    const std::size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    if (slashes)
        for (std::size_t i = 0; i < n; ++i)
            if (copy[i] == '.') copy[i] = '/';
    return copy;
}
}  // namespace

DirectorException::DirectorException(JNIEnv* env, jthrowable throwable) {
    if (env == nullptr || throwable == nullptr) return;
    // A pending exception is cleared first, because most JNI calls must not run while one is
    // pending.
    env->ExceptionClear();
    try {
        using ruvo_jni::Local_ref_releaser;
        using ruvo_jni::Utf_chars_holder;
        {
            Local_ref_releaser cls(env, env->GetObjectClass(throwable));
            // The class name comes from calling getName on the throwable's class through
            // java.lang.Class.
            Local_ref_releaser class_class(env, cls.ref ? env->GetObjectClass(cls.ref) : nullptr);
            jmethodID get_name = class_class.ref ? env->GetMethodID(static_cast<jclass>(class_class.ref), "getName",
                                                                    "()Ljava/lang/String;")
                                                 : nullptr;
            Local_ref_releaser name(env, get_name ? env->CallObjectMethod(cls.ref, get_name) : nullptr);
            // A failing getName is cleared and leaves class_name unset.
            if (env->ExceptionCheck()) env->ExceptionClear();
            if (name.ref != nullptr) {
                auto jname = static_cast<jstring>(name.ref);
                Utf_chars_holder chars(env, jname, env->GetStringUTFChars(jname, nullptr));
                class_name = copy_text(chars.chars, true);
            }
        }
        env->ExceptionClear();
        Local_ref_releaser cls(env, env->GetObjectClass(throwable));
        jmethodID get_message =
            cls.ref ? env->GetMethodID(static_cast<jclass>(cls.ref), "getMessage", "()Ljava/lang/String;") : nullptr;
        Local_ref_releaser text(env, get_message ? env->CallObjectMethod(throwable, get_message) : nullptr);
        if (env->ExceptionCheck()) env->ExceptionClear();
        // A null message leaves message unset, and what() then gives its fallback text.
        if (text.ref == nullptr) return;
        auto jtext = static_cast<jstring>(text.ref);
        Utf_chars_holder chars(env, jtext, env->GetStringUTFChars(jtext, nullptr));
        message = copy_text(chars.chars, false);
    } catch (...) {
        delete[] class_name;
        delete[] message;
        throw;
    }
}

DirectorException::DirectorException(const DirectorException& other) : std::exception(other) {
    // Both fields are copied as they are, since class_name already has slashes.
    class_name = copy_text(other.class_name, false);
    try {
        message = copy_text(other.message, false);
    } catch (...) {
        delete[] class_name;
        throw;
    }
}

DirectorException::~DirectorException() {
    delete[] class_name;
    delete[] message;
}

const char* DirectorException::what() const noexcept {
    return message != nullptr ? message : "Unspecified DirectorException message";
}

void throw_director_exception(JNIEnv* env, jthrowable throwable) {
    // Builds the exception from throwable, which clears the pending Java exception, and throws it
    // by value.
    throw DirectorException(env, throwable);
}

}  // namespace Swig
