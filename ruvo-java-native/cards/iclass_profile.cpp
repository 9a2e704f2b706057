// IclassProfile: the card profile of an iCLASS card, held through holders like every card profile.
#include "cards/core_names.h"
#include "cards/kms_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using core::Iclass_profile;

RUVO_NATIVE(jlong, new_1IclassProfile)(JNIEnv* env, jclass) {
    // Returns the handle of a new holder of a default Iclass_profile; the natives below reach it
    // with shared_receiver or the set_/get_ helpers, and RUVO_DELETE_HOLDER frees that same holder
    // handle.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Iclass_profile>(); }); });
}

// Page offset, book number and book layout each cross as a jlong through set_uint and get_uint,
// and each has its own is…Set flag query beside the getter.
RUVO_NATIVE(void, IclassProfile_1setPageOffset)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Iclass_profile::set_page_offset, value);
}

RUVO_NATIVE(jlong, IclassProfile_1getPageOffset)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Iclass_profile::get_page_offset);
}

RUVO_NATIVE(jboolean, IclassProfile_1isPageOffsetSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Iclass_profile::is_page_offset_set);
}

RUVO_NATIVE(void, IclassProfile_1setBookNumber)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Iclass_profile::set_book_number, value);
}

RUVO_NATIVE(jlong, IclassProfile_1getBookNumber)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Iclass_profile::get_book_number);
}

RUVO_NATIVE(jboolean, IclassProfile_1isBookNumberSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Iclass_profile::is_book_number_set);
}

RUVO_NATIVE(void, IclassProfile_1setBookLayout)(JNIEnv* env, jclass, jlong self, jobject, jlong value) {
    set_uint(env, self, &Iclass_profile::set_book_layout, value);
}

RUVO_NATIVE(jlong, IclassProfile_1getBookLayout)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Iclass_profile::get_book_layout);
}

RUVO_NATIVE(jboolean, IclassProfile_1isBookLayoutSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Iclass_profile::is_book_layout_set);
}

// The diversify algo is an enum that crosses as a jint, through set_value and get_value rather
// than the unsigned helpers.
RUVO_NATIVE(void, IclassProfile_1setDiversifyAlgo)(JNIEnv* env, jclass, jlong self, jobject, jint value) {
    set_value(env, self, &Iclass_profile::set_diversify_algo, value);
}

RUVO_NATIVE(jint, IclassProfile_1getDiversifyAlgo)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Iclass_profile::get_diversify_algo);
}

RUVO_NATIVE(jboolean, IclassProfile_1isDiversifyAlgoSet)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Iclass_profile::is_diversify_algo_set);
}

// The profile's data crosses as a Java byte array, both when set and when read back.
RUVO_NATIVE(void, IclassProfile_1setData)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray value) {
    set_bytes(env, self, &Iclass_profile::set_data, value);
}

RUVO_NATIVE(jbyteArray, IclassProfile_1getData)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_bytes(env, self, &Iclass_profile::get_data);
}

RUVO_NATIVE(void, IclassProfile_1reset)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        // Reset is written out in full, unlike the setters: the holder is resolved with
        // shared_receiver first, and only the core reset call runs inside translated.
        auto& profile = shared_receiver<Iclass_profile>(env, self);
        translated(env, [&] { profile.reset(); });
    });
}

// The profile is deleted as a holder, and RUVO_SMART_UPCAST ties it to Card_profile, as is done
// for MifareProfile.
RUVO_DELETE_HOLDER(IclassProfile, Iclass_profile)
RUVO_SMART_UPCAST(IclassProfile, Iclass_profile, Card_profile)
