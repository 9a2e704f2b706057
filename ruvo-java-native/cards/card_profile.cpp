// CardProfile, the base of every card profile, and UnknownCardProfile, the profile of a card of no
// known technology. Profiles are held through holders: the core shares them.
#include "cards/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {

// The rows as an Object[] whose elements are new byte[]; java.lang.Object is looked up each time.
jobjectArray rows_result(JNIEnv* env, const core::Card_rows& rows) {
    jclass object_class =
        find_class(env, "java/lang/Object", "java/lang/NoClassDefFoundError", "FindClass: java.lang.Object not found");
    Local<jclass> object_class_owner(env, object_class);
    Local<jobjectArray> array(env, env->NewObjectArray(static_cast<jsize>(rows.size()), object_class, nullptr));
    stop_if_pending(env);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Local<jbyteArray> row(env, bytes_result(env, rows[i]));
        env->SetObjectArrayElement(array.get(), static_cast<jsize>(i), row.get());
        stop_if_pending(env);
    }
    return array.release();
}

}  // namespace

RUVO_NATIVE(jint, CardProfile_1getProfileType)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &core::Card_profile::get_profile_type);
}

RUVO_NATIVE(jobjectArray, CardProfile_1getReadData)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_field<jobjectArray>(env, self, &core::Card_profile::get_read_data,
                                   [env](const core::Card_rows& rows) { return rows_result(env, rows); });
}

RUVO_NATIVE(jboolean, CardProfile_1isEqual)(JNIEnv* env, jclass, jlong self, jobject, jlong other, jobject) {
    return guarded<jboolean>(env, [&] {
        auto& profile = shared_receiver<core::Card_profile>(env, self);
        const auto& other_profile = shared_const_ref_arg<core::Card_profile>(env, other);
        return bool_result(translated(env, [&] { return profile.is_equal(other_profile); }));
    });
}

RUVO_DELETE_HOLDER(CardProfile, Card_profile)

RUVO_NATIVE(jlong, new_1UnknownCardProfile)(JNIEnv* env, jclass) {
    return guarded<jlong>(env,
                          [&] { return translated(env, [&] { return new_holder<core::Unknown_card_profile>(); }); });
}

RUVO_DELETE_HOLDER(UnknownCardProfile, Unknown_card_profile)
RUVO_SMART_UPCAST(UnknownCardProfile, Unknown_card_profile, Card_profile)
