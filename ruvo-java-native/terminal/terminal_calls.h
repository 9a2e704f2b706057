// Frames of the Terminal natives whose core call takes nothing that must be converted first (or
// only numbers, which cannot fail): the receiver is checked, the call runs inside the translation.
#pragma once

#include "runtime/native.h"
#include "terminal/core_names.h"

namespace ruvo_terminal {

// `call(terminal)` returns nothing.
template <class Call>
void terminal_action(JNIEnv* env, jlong self, Call call) {
    ruvo_jni::guarded<void>(env, [&] {
        auto& terminal = ruvo_jni::receiver<velkor::ruvo::Terminal>(env, self);
        ruvo_jni::translated(env, [&] { call(terminal); });
    });
}

// `call(terminal)` returns a value that Java receives as a new heap copy it owns.
template <class Call>
jlong terminal_copy(JNIEnv* env, jlong self, Call call) {
    return ruvo_jni::guarded<jlong>(env, [&] {
        auto& terminal = ruvo_jni::receiver<velkor::ruvo::Terminal>(env, self);
        return ruvo_jni::new_copy(ruvo_jni::translated(env, [&] { return call(terminal); }));
    });
}

}  // namespace ruvo_terminal
