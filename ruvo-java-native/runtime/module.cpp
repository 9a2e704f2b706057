// Module initialisation: caches ruvo_java_nativeJNI and its ten static upcall methods.
#include "director.h"
#include "native.h"

#ifdef _WIN32
#include <windows.h>

// The library keeps no per-thread state, so thread notifications are turned off.
BOOL APIENTRY DllMain(HMODULE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(module);
    return TRUE;
}
#endif

namespace {
struct Upcall_method {
    const char* name;
    const char* descriptor;
};

// Each row's position is the slot of upcall_method_ids that receives its method ID, so the order
// of rows fixes which slot holds which upcall. Every descriptor takes the Java handler object
// first, then the event's arguments.
constexpr Upcall_method upcall_method_table[10] = {
    {"SwigDirector_UsbEventHandler_OnUsbEvent", "(Lvelkor/ruvo/api/UsbEventHandler;I)V"},
    {"SwigDirector_SystemEventHandler_OnSystemEvent", "(Lvelkor/ruvo/api/SystemEventHandler;I)V"},
    {"SwigDirector_TlsKeylogEventHandler_OnTlsKeylogEvent",
     "(Lvelkor/ruvo/api/TlsKeylogEventHandler;Ljava/lang/String;)V"},
    {"SwigDirector_FingerEventHandler_OnFingerEvent", "(Lvelkor/ruvo/api/FingerEventHandler;I)V"},
    {"SwigDirector_ImageEventHandler_OnImageEvent", "(Lvelkor/ruvo/api/ImageEventHandler;[BIIIIII)V"},
    {"SwigDirector_EnrollmentEventHandler_OnEnrollmentEvent", "(Lvelkor/ruvo/api/EnrollmentEventHandler;II)V"},
    {"SwigDirector_QualityEventHandler_OnQualityEvent", "(Lvelkor/ruvo/api/QualityEventHandler;I)V"},
    {"SwigDirector_BiometryEventHandler_OnBiometryEvent", "(Lvelkor/ruvo/api/BiometryEventHandler;J)V"},
    {"SwigDirector_CommitEventHandler_OnCommitEvent", "(Lvelkor/ruvo/api/CommitEventHandler;J)V"},
    {"SwigDirector_ProgressEventHandler_OnProgressEvent", "(Lvelkor/ruvo/api/ProgressEventHandler;J)V"},
};
}  // namespace

// The class is kept through a global reference so that it outlives this call's local frame. The
// method IDs looked up on it stay usable only while the class stays loaded.
RUVO_NATIVE(void, swig_1module_1init)(JNIEnv* env, jclass cls) {
    ruvo_jni::jni_class_ref = static_cast<jclass>(env->NewGlobalRef(cls));
    // If the global reference cannot be made, no method ID is looked up.
    if (ruvo_jni::jni_class_ref == nullptr) return;
    for (int i = 0; i < 10; ++i) {
        ruvo_jni::upcall_method_ids[i] =
            env->GetStaticMethodID(cls, upcall_method_table[i].name, upcall_method_table[i].descriptor);
        // The first failed lookup leaves the VM's NoSuchMethodError pending and ends the loop, so
        // the later slots are left untouched.
        if (ruvo_jni::upcall_method_ids[i] == nullptr) return;
    }
}
