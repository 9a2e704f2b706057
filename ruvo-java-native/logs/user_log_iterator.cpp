// UserLogIterator: walks the raw records of a user log; each record comes out as a new byte[].
#include "logs/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Iterator = core::User_log_iterator;

RUVO_NATIVE(jboolean, UserLogIterator_1hasNext)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Iterator::has_next);
}

RUVO_NATIVE(jbyteArray, UserLogIterator_1next)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jbyteArray>(env, [&] {
        auto& iterator = receiver<Iterator>(env, self);
        return bytes_result(env, translated(env, [&] { return iterator.next(); }));
    });
}

RUVO_DELETE_OBJECT(UserLogIterator, User_log_iterator)
