// DesfireProfile: the card profile of a DESFire card, held through holders like every card profile.
#include "cards/core_names.h"
#include "cards/desfire_java.h"
#include "cards/desfire_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using core::Desfire_profile;

namespace {

// A method of a class found before, whose absence has no text of its own: the virtual machine's
// NoSuchMethodError stays pending and the native stops before any further Java call.
jmethodID required_method(JNIEnv* env, jclass cls, const char* name, const char* descriptor) {
    const jmethodID id = env->GetMethodID(cls, name, descriptor);
    if (id == nullptr) throw Stop{};
    return id;
}

// The Java members that build DesfireApplication objects with their files and access keys, looked
// up in this order, the list's own members first.
class Java_applications {
public:
    explicit Java_applications(JNIEnv* env)
        : env_(env),
          application_(env, "velkor/ruvo/api/DesfireApplication",
                       "(JJLvelkor/ruvo/api/ContactlessCipherAlgo;Lvelkor/ruvo/api/ContactlessDiversifyAlgo;)V",
                       desfire::no_method, "velkor/ruvo/api/DesfireApplication not found",
                       "DesfireApplication constructor not found"),
          add_file_(required_method(env, application_.get(), "addFile", "(Lvelkor/ruvo/api/DesfireFile;)V")),
          file_(desfire::java_file_class(env)),
          add_access_key_(required_method(env, application_.get(), "addAccessKey",
                                          "(Lvelkor/ruvo/api/ContactlessDesfireAppKeyNumber;J)V")),
          cipher_(env, "velkor/ruvo/api/ContactlessCipherAlgo"),
          diversify_(env, "velkor/ruvo/api/ContactlessDiversifyAlgo"),
          key_number_(desfire::java_key_numbers(env)),
          security_(desfire::java_file_security(env)),
          release_file_(optional_release(env, file_.get())) {}

    // A new local reference to a new DesfireApplication holding `a`'s values, files and access
    // keys. On failure the Java objects made for it are freed.
    jobject make(const core::Desfire_application& a) const {
        struct Values {
            unsigned int id;
            unsigned int key_settings;
            core::Contactless_cipher_algo cipher;
            core::Contactless_diversify_algo diversify;
            std::vector<core::Desfire_file> files;
            std::map<core::Contactless_desfire_app_key_number, unsigned int> keys;
        };
        const Values v = translated(env_, [&] {
            return Values{a.get_application_id(), a.get_application_key_settings(),
                          a.get_cipher_algo(),    a.get_diversify_algo(),
                          a.get_files(),          a.get_access_keys()};
        });
        Local<> cipher(env_, cipher_.make(enum_result(v.cipher)));
        Local<> diversify(env_, diversify_.make(enum_result(v.diversify)));
        Local<> application(
            env_, application_.make(uint_result(v.id), uint_result(v.key_settings), cipher.get(), diversify.get()));
        try {
            const desfire::File_members files{file_, security_, key_number_};
            for (const auto& f : v.files) {
                Local<> file(env_, desfire::new_java_file(env_, files, f));
                env_->CallVoidMethod(application.get(), add_file_, file.get());
                if (env_->ExceptionCheck()) {
                    dispose_proxy(env_, file.get());
                    throw Stop{};
                }
                release_file(file.get());
            }
            for (const auto& [number, key_id] : v.keys) {
                Local<> key(env_, key_number_.make(enum_result(number)));
                env_->CallVoidMethod(application.get(), add_access_key_, key.get(), uint_result(key_id));
                stop_if_pending(env_);
            }
        } catch (...) {
            dispose_proxy(env_, application.get());
            throw;
        }
        return application.release();
    }

private:
    // DesfireFile's delete(), when it has one. Each Java file made here is dropped once the
    // application holds its own copy, and its native file is freed through it; a Java side without
    // delete() only costs that memory, so its absence is no failure.
    static jmethodID optional_release(JNIEnv* env, jclass file_class) {
        const jmethodID id = env->GetMethodID(file_class, "delete", "()V");
        if (id == nullptr) env->ExceptionClear();
        return id;
    }

    void release_file(jobject file) const {
        if (release_file_ == nullptr) return;
        env_->CallVoidMethod(file, release_file_);
        stop_if_pending(env_);
    }

    JNIEnv* env_;
    Java_constructor application_;
    jmethodID add_file_;
    Java_constructor file_;
    jmethodID add_access_key_;
    Java_enum cipher_;
    Java_enum diversify_;
    Java_enum key_number_;
    Java_enum security_;
    jmethodID release_file_;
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

// The applications come back as new DesfireApplication objects, each given its files and then its
// access keys through its own adders. Every Java member is looked up once the core has returned the
// applications and before the first one is read; should building stop part-way, the Java objects
// already made are freed.
RUVO_NATIVE(jobject, DesfireProfile_1getApplications)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        const Desfire_profile& profile = shared_receiver<Desfire_profile>(env, self);
        const std::vector<core::Desfire_application> applications =
            translated(env, [&] { return profile.get_applications(); });
        return list_result(
            env, applications, {"Invalid constructor DesfireApplication", "arrayList.Add not found"},
            [&] { return Java_applications(env); },
            [](const Java_applications& java, const core::Desfire_application& a) { return java.make(a); });
    });
}

RUVO_DELETE_HOLDER(DesfireProfile, Desfire_profile)
RUVO_SMART_UPCAST(DesfireProfile, Desfire_profile, Card_profile)
