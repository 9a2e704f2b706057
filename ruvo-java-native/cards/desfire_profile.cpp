// DesfireProfile: the card profile of a DESFire card, held through holders like every card profile.
#include "cards/core_names.h"
#include "cards/desfire_java.h"
#include "cards/desfire_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using core::Desfire_profile;

namespace {

// The Java members that build a DesfireApplication with its files and access keys.
class Java_applications {
public:
    explicit Java_applications(JNIEnv* env)
        : env_(env),
          application_(env, "velkor/ruvo/api/DesfireApplication",
                       "(JJLvelkor/ruvo/api/ContactlessCipherAlgo;Lvelkor/ruvo/api/ContactlessDiversifyAlgo;)V",
                       "java/lang/NoSuchMethodException", "velkor/ruvo/api/DesfireApplication not found",
                       "DesfireApplication constructor not found"),
          add_file_(env->GetMethodID(application_.get(), "addFile", "(Lvelkor/ruvo/api/DesfireFile;)V")),
          files_(env),
          add_access_key_(env->GetMethodID(application_.get(), "addAccessKey",
                                           "(Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;J)V")),
          cipher_(env, "velkor/ruvo/api/ContactlessCipherAlgo"),
          diversify_(env, "velkor/ruvo/api/ContactlessDiversifyAlgo"),
          key_number_(env, "velkor/ruvo/api/ContactlessDesfireAppKeyNumber") {
        if (add_file_ == nullptr || add_access_key_ == nullptr) throw Stop{};
    }

    struct Values {
        unsigned int id;
        unsigned int key_settings;
        core::Contactless_cipher_algo cipher;
        core::Contactless_diversify_algo diversify;
        std::vector<desfire::File_values> files;
        std::map<core::Contactless_desfire_app_key_number, unsigned int> keys;
    };

    static Values values(const core::Desfire_application& a) {
        return {a.get_application_id(), a.get_application_key_settings(),     a.get_cipher_algo(),
                a.get_diversify_algo(), desfire::files_values(a.get_files()), a.get_access_keys()};
    }

    // A new local reference to a new DesfireApplication. Each Java file is released once the
    // application holds its own copy, so that no native file is left without an owner.
    jobject make(const Values& v) const {
        Local<> cipher(env_, cipher_.make(v.cipher));
        Local<> diversify(env_, diversify_.make(v.diversify));
        Local<> application(
            env_, application_.make(uint_result(v.id), uint_result(v.key_settings), cipher.get(), diversify.get()));
        for (const auto& f : v.files) {
            Local<> file(env_, files_.make(f));
            env_->CallVoidMethod(application.get(), add_file_, file.get());
            stop_if_pending(env_);
            release_file(file.get());
        }
        for (const auto& [number, key_id] : v.keys) {
            Local<> key(env_, key_number_.make(number));
            env_->CallVoidMethod(application.get(), add_access_key_, key.get(), uint_result(key_id));
            stop_if_pending(env_);
        }
        return application.release();
    }

private:
    void release_file(jobject file) const {
        Local<jclass> cls(env_, env_->GetObjectClass(file));
        const jmethodID release = env_->GetMethodID(cls.get(), "delete", "()V");
        if (release == nullptr) throw Stop{};
        env_->CallVoidMethod(file, release);
        stop_if_pending(env_);
    }

    JNIEnv* env_;
    Java_constructor application_;
    jmethodID add_file_;
    desfire::Java_files files_;
    jmethodID add_access_key_;
    Java_enum cipher_;
    Java_enum diversify_;
    Java_enum key_number_;
};

}  // namespace

RUVO_NATIVE(jlong, new_1DesfireProfile)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Desfire_profile>(); }); });
}

RUVO_NATIVE(void, DesfireProfile_1setCardMasterKeyId)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Desfire_profile::set_card_master_key_id, value);
}

RUVO_NATIVE(jlong, DesfireProfile_1getCardMasterKeyId)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Desfire_profile::get_card_master_key_id);
}

RUVO_NATIVE(void, DesfireProfile_1setSpecialParameters)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Desfire_profile::set_special_parameters, value);
}

RUVO_NATIVE(jlong, DesfireProfile_1getSpecialParameters)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Desfire_profile::get_special_parameters);
}

RUVO_NATIVE(void, DesfireProfile_1setCardKeySettings)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Desfire_profile::set_card_key_settings, value);
}

RUVO_NATIVE(jlong, DesfireProfile_1getCardKeySettings)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Desfire_profile::get_card_key_settings);
}

RUVO_NATIVE(void, DesfireProfile_1setCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Desfire_profile::set_cipher_algo, value);
}

RUVO_NATIVE(jint, DesfireProfile_1getCipherAlgo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Desfire_profile::get_cipher_algo);
}

RUVO_NATIVE(void, DesfireProfile_1setDiversifyAlgo)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Desfire_profile::set_diversify_algo, value);
}

RUVO_NATIVE(jint, DesfireProfile_1getDiversifyAlgo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Desfire_profile::get_diversify_algo);
}

RUVO_NATIVE(void, DesfireProfile_1addApplication)
(JNIEnv* env, jclass, jlong self, jobject, jlong application, jobject) {
    guarded<void>(env, [&] {
        Desfire_profile& profile = shared_receiver<Desfire_profile>(env, self);
        const auto& added = const_ref_arg<core::Desfire_application>(env, application);
        translated(env, [&] { profile.add_application(added); });
    });
}

RUVO_NATIVE(jobject, DesfireProfile_1getApplications)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        const Desfire_profile& profile = shared_receiver<Desfire_profile>(env, self);
        const auto applications = translated(env, [&] {
            std::vector<Java_applications::Values> values;
            for (const auto& a : profile.get_applications()) values.push_back(Java_applications::values(a));
            return values;
        });
        return list_result(
            env, applications, {"Invalid constructor DesfireApplication", "arrayList.Add not found"},
            [env] { return Java_applications(env); },
            [](const Java_applications& java, const Java_applications::Values& v) { return java.make(v); });
    });
}

RUVO_DELETE_HOLDER(DesfireProfile, Desfire_profile)
RUVO_SMART_UPCAST(DesfireProfile, Desfire_profile, Card_profile)
