// Test hooks for SimLookup.java: core calls made with native values, no Java object read.
#include <jni.h>

#include <vector>

#include "hook_support.h"
#include "velkor/ruvo/dynamic_message.h"
#include "velkor/ruvo/services.h"
#include "velkor_ruvo_testing_SimLookup.h"

namespace core = velkor::ruvo;

extern "C" {

// Reads every handle from the Java long array, copies the message each one names into a vector,
// and passes the whole batch to the proxy in one add_dynamic_messages call.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimLookup_addDynamicMessages(JNIEnv* env, jclass, jlong proxy,
                                                                             jlongArray messages) {
    // The vector is sized from the array length, so an empty Java array gives an empty batch and
    // reads no message.
    std::vector<jlong> handles(static_cast<std::size_t>(env->GetArrayLength(messages)));
    env->GetLongArrayRegion(messages, 0, static_cast<jsize>(handles.size()), handles.data());
    std::vector<core::Dynamic_message> values;
    // push_back of the dereferenced message copies it, so the batch holds its own values rather
    // than the handle-owned objects.
    for (jlong h : handles) values.push_back(*hooks::at<core::Dynamic_message>(h));
    hooks::at<core::Database_proxy>(proxy)->add_dynamic_messages(values);
}

}  // extern "C"
