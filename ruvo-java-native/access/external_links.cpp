// ExternalLinks: the access links of a terminal, made by the terminal's factory.
#include "access/ui_links_names.h"
#include "runtime/shared_exports.h"
#include "velkor/ruvo/services.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_NATIVE(void, ExternalLinks_1grantAccess)
(JNIEnv* env, jclass, jlong self, jobject, jint authorization, jlong number) {
    guarded<void>(env, [&] {
        auto& links = receiver<core::External_links>(env, self);
        translated(env,
                   [&] { links.grant_access(enum_arg<core::Access_authorization>(authorization), uint_arg(number)); });
    });
}

// A null array is refused ("null array") before any core call.
RUVO_NATIVE(void, ExternalLinks_1sendData)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray data) {
    guarded<void>(env, [&] {
        auto& links = receiver<core::External_links>(env, self);
        const std::vector<unsigned char> bytes = bytes_arg(env, data);
        translated(env, [&] { links.send_data(bytes); });
    });
}

// The core gets a share of the parameters (an empty pointer for 0), never a copy of them.
RUVO_NATIVE(void, ExternalLinks_1manageAccess)
(JNIEnv* env, jclass, jlong self, jobject, jlong parameters, jobject) {
    guarded<void>(env, [&] {
        auto& links = receiver<core::External_links>(env, self);
        translated(env, [&] { links.manage_access(shared_ptr_arg<core::Access_parameters>(parameters)); });
    });
}

RUVO_DELETE_OBJECT(ExternalLinks, External_links)
