// Encoder: a card encoder of a terminal, made by the terminal's factory. It erases, writes and
// reads the card presented with a borrowed profile set, and hands its results to Java as objects
// of the most derived class the binding knows.
#include "cards/core_names.h"
#include "cards/desfire_names.h"
#include "cards/kms_names.h"
#include "cards/mifare_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Set = core::Card_profile_set;

namespace {

// Calls `member` of the encoder with the set; a missing set is refused before any core call.
template <class Member>
auto with_set(JNIEnv* env, jlong self, jlong set, Member member) {
    Set& profiles = ref_arg<Set>(env, set);
    auto& encoder = receiver<core::Encoder>(env, self);
    return translated(env, [&] { return (encoder.*member)(profiles); });
}

// A Java object of the first listed class the result is, over a holder of that class; an empty
// result is no class either.
template <class Base, class... D>
jobject most_derived(JNIEnv* env, const std::shared_ptr<Base>& result, const char* unrecognized, As<D>... cases) {
    if (!result) stop_with(env, "java/lang/Exception", unrecognized);
    return proxy_object(env, result, unrecognized, cases...);
}

}  // namespace

RUVO_NATIVE(void, Encoder_1eraseCard)(JNIEnv* env, jclass, jlong self, jobject, jlong set, jobject) {
    guarded<void>(env, [&] { with_set(env, self, set, &core::Encoder::erase_card); });
}

RUVO_NATIVE(void, Encoder_1writeCard)(JNIEnv* env, jclass, jlong self, jobject, jlong set, jobject) {
    guarded<void>(env, [&] { with_set(env, self, set, &core::Encoder::write_card); });
}

RUVO_NATIVE(jobject, Encoder_1readCard)(JNIEnv* env, jclass, jlong self, jobject, jlong set, jobject) {
    return guarded<jobject>(env, [&] {
        const std::shared_ptr<core::Card_profile> profile = with_set(env, self, set, &core::Encoder::read_card);
        // Tested in this order: a profile of two kinds at once takes the one listed first.
        return most_derived(env, profile, "Unrecognized CardProfile type",
                            as<core::Desfire_profile>("velkor/ruvo/api/DesfireProfile"),
                            as<core::Mifare_profile>("velkor/ruvo/api/MifareProfile"),
                            as<core::Iclass_profile>("velkor/ruvo/api/IclassProfile"),
                            as<core::Unknown_card_profile>("velkor/ruvo/api/UnknownCardProfile"));
    });
}

RUVO_NATIVE(jobject, Encoder_1retrieveCardInformation)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        auto& encoder = receiver<core::Encoder>(env, self);
        const auto information = translated(env, [&] { return encoder.retrieve_card_information(); });
        return most_derived(env, information, "Unrecognized CardInformation type",
                            as<core::Iso14443_card_information>("velkor/ruvo/api/Iso14443CardInformation"),
                            as<core::Prox_card_information>("velkor/ruvo/api/ProxCardInformation"));
    });
}

RUVO_NATIVE(void, Encoder_1processSpecialCard)(JNIEnv* env, jclass, jlong self, jobject, jint type) {
    guarded<void>(env, [&] {
        auto& encoder = receiver<core::Encoder>(env, self);
        translated(env, [&] { encoder.process_special_card(enum_arg<core::Special_card_type>(type)); });
    });
}

RUVO_DELETE_OBJECT(Encoder, Encoder)
