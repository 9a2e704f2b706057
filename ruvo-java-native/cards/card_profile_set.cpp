// CardProfileSet: the profiles an encoder's erase, write or read works with. A plain heap object;
// the profiles it is given are reached through their holders and borrowed for the one call.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Set = core::Card_profile_set;

namespace {

// Calls `member` of the set with the profile; a missing profile is refused before any core call.
template <class R, class Member>
R with_profile(JNIEnv* env, jlong self, jlong profile, Member member) {
    return guarded<R>(env, [&]() -> R {
        const auto& card_profile = shared_const_ref_arg<core::Card_profile>(env, profile);
        auto& set = receiver<Set>(env, self);
        if constexpr (std::is_void_v<R>) {
            translated(env, [&] { (set.*member)(card_profile); });
        } else {
            return bool_result(translated(env, [&] { return (set.*member)(card_profile); }));
        }
    });
}

}  // namespace

RUVO_NATIVE(jlong, new_1CardProfileSet)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Set()); }); });
}

RUVO_NATIVE(void, CardProfileSet_1add)(JNIEnv* env, jclass, jlong self, jobject, jlong profile, jobject) {
    with_profile<void>(env, self, profile, &Set::add);
}

RUVO_NATIVE(jboolean, CardProfileSet_1remove)(JNIEnv* env, jclass, jlong self, jobject, jlong profile, jobject) {
    return with_profile<jboolean>(env, self, profile, &Set::remove);
}

RUVO_NATIVE(jboolean, CardProfileSet_1contains)(JNIEnv* env, jclass, jlong self, jobject, jlong profile, jobject) {
    return with_profile<jboolean>(env, self, profile, &Set::contains);
}

RUVO_NATIVE(jlong, CardProfileSet_1count)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_long(env, self, &Set::count);
}

RUVO_NATIVE(void, CardProfileSet_1clear)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        auto& set = receiver<Set>(env, self);
        translated(env, [&] { set.clear(); });
    });
}

RUVO_DELETE_OBJECT(CardProfileSet, Card_profile_set)
