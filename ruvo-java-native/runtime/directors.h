// The ten director classes: each implements one core callback interface for a Java handler.
#pragma once

#include <jni.h>

#include <stdexcept>
#include <string>

#include "director.h"
#include "java_exceptions.h"
#include "velkor/ruvo/event_handlers.h"

namespace ruvo_jni {

// What a director class binds to on the Java side.
struct Director_traits {
    const char* base_class;   // Java handler base class
    const char* method;       // its handler method
    const char* descriptor;   // the method's descriptor
    int entry;                // index in upcall_method_ids
    const char* null_upcall;  // text raised when the peer is gone
};

// Core interface first, so that a director's address is its interface's address: that address is
// the handle Java holds and the handler pointer the core receives.
template <class Iface, const Director_traits& traits>
class Director_of : public Iface, public Swig::Director {
public:
    using Interface = Iface;

    explicit Director_of(JNIEnv* env) : Swig::Director(env) {}
    ~Director_of() override { disconnect_java_peer(); }

    void connect_java_peer(JNIEnv* env, jobject java_object, jclass java_class, bool memory_owned,
                           bool weak_requested) {
        // No Java object: nothing to connect and nothing to look up. The director stays as created,
        // its events go to the core's own handling, and a Java object can still be connected.
        if (java_object == nullptr || java_class == nullptr) return;
        static const jclass base_class = [env] {
            jclass local = env->FindClass(traits.base_class);
            if (local == nullptr) return jclass{nullptr};
            auto global = static_cast<jclass>(env->NewGlobalRef(local));
            env->DeleteLocalRef(local);
            return global;
        }();
        if (base_class == nullptr) return;
        static const jmethodID base_method = env->GetMethodID(base_class, traits.method, traits.descriptor);
        // A base class without its handler method: the connect that looked it up ends here, with
        // the NoSuchMethodError pending for its caller, rather than go on calling into the VM with
        // an exception pending. Later connects find nothing pending and connect without override.
        if (env->ExceptionCheck()) return;
        if (!set_java_peer(env, java_object, memory_owned, weak_requested)) return;
        override_flags[0] = false;
        if (base_method == nullptr || env->IsSameObject(base_class, java_class)) return;
        const jmethodID method = env->GetMethodID(java_class, traits.method, traits.descriptor);
        override_flags[0] = method != base_method;
        env->ExceptionClear();
    }

    bool override_flags[1] = {false};

protected:
    // Carries one event to the Java peer, or to the core's own implementation when the Java class
    // does not override the handler. `call_java(env, peer, method)` converts the arguments and
    // makes the static call. A Java exception left by the handler, or a peer that is gone, leaves
    // as a Swig::DirectorException.
    template <class Core, class CallJava>
    void upcall(Core core_implementation, CallJava call_java) {
        Vm_thread_attachment attachment(*this);
        JNIEnv* env = attachment.env;
        if (!override_flags[0]) {
            core_implementation();
            return;
        }
        if (env == nullptr) throw std::runtime_error("cannot attach the thread to the Java virtual machine");
        const jmethodID method = upcall_method_ids[traits.entry];
        if (jni_class_ref == nullptr || method == nullptr)
            throw std::runtime_error("ruvo_java_nativeJNI is not initialised (swig_module_init)");
        Local_ref_releaser java_peer(env, get_java_peer(env));
        if (java_peer.ref == nullptr || env->IsSameObject(java_peer.ref, nullptr)) {
            // Reported as an exception of the event, not left pending on a thread that may be
            // detached in a moment.
            throw_java_exception(env, java_null_pointer, traits.null_upcall);
        } else {
            call_java(env, java_peer.ref, method);
        }
        // The exception is built from the throwable before the reference is given back on the way
        // out, so nothing of a failed upcall stays in the caller's frame.
        Local_ref_releaser thrown(env, env->ExceptionOccurred());
        if (thrown.ref != nullptr) Swig::throw_director_exception(env, static_cast<jthrowable>(thrown.ref));
    }
};

extern const Director_traits usb_traits, system_traits, tls_keylog_traits, finger_traits, image_traits,
    enrollment_traits, quality_traits, biometry_traits, commit_traits, progress_traits;

}  // namespace ruvo_jni

class SwigDirector_UsbEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::Usb_event_handler, ruvo_jni::usb_traits> {
public:
    using Director_of::Director_of;
    void on_usb_event(velkor::ruvo::Usb_device_event event) override;
};

class SwigDirector_SystemEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::System_event_handler, ruvo_jni::system_traits> {
public:
    using Director_of::Director_of;
    void on_system_event(velkor::ruvo::Usb_system_event event) override;
};

class SwigDirector_TlsKeylogEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::Tls_keylog_event_handler, ruvo_jni::tls_keylog_traits> {
public:
    using Director_of::Director_of;
    void on_tls_keylog_event(const std::string& line) override;
};

class SwigDirector_FingerEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::Finger_event_handler, ruvo_jni::finger_traits> {
public:
    using Director_of::Director_of;
    void on_finger_event(velkor::ruvo::Finger_event_status status) override;
};

class SwigDirector_ImageEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::Image_event_handler, ruvo_jni::image_traits> {
public:
    using Director_of::Director_of;
    void on_image_event(const std::vector<unsigned char>& image, int width, int height, int resolution,
                        int bits_per_pixel, velkor::ruvo::Image_compression_algorithm compression,
                        int quality) override;
};

class SwigDirector_EnrollmentEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::Enrollment_event_handler, ruvo_jni::enrollment_traits> {
public:
    using Director_of::Director_of;
    void on_enrollment_event(int step, int total_steps) override;
};

class SwigDirector_QualityEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::Quality_event_handler, ruvo_jni::quality_traits> {
public:
    using Director_of::Director_of;
    void on_quality_event(int quality) override;
};

class SwigDirector_BiometryEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::Biometry_event_handler, ruvo_jni::biometry_traits> {
public:
    using Director_of::Director_of;
    void on_biometry_event(const velkor::ruvo::Biometry_message& message) override;
};

class SwigDirector_CommitEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::Commit_event_handler, ruvo_jni::commit_traits> {
public:
    using Director_of::Director_of;
    void on_commit_event(const velkor::ruvo::Commit_message& message) override;
};

class SwigDirector_ProgressEventHandler final
    : public ruvo_jni::Director_of<velkor::ruvo::Progress_event_handler, ruvo_jni::progress_traits> {
public:
    using Director_of::Director_of;
    void on_progress_event(const velkor::ruvo::Progress_message& message) override;
};
