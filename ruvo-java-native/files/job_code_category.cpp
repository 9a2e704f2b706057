// JobcodeCategory: identifier, title and codes of a job-code category. Codes cross bit for bit as
// Java ints, in array order.
#include "files/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

// Unlike the holder-based classes, this makes a bare core object. The handle is its raw pointer,
// and RUVO_DELETE_OBJECT at the end frees it.
RUVO_NATIVE(jlong, new_1JobcodeCategory_1_1SWIG_10)(JNIEnv* env, jclass) {
    return guarded<jlong>(env,
                          [&] { return translated(env, [&] { return raw_handle(new core::Job_code_category()); }); });
}

RUVO_NATIVE(jlong, new_1JobcodeCategory_1_1SWIG_11)(JNIEnv* env, jclass, jlong id, jstring title, jintArray codes) {
    return guarded<jlong>(env, [&] {
        const std::string text = string_arg(env, title);
        const std::vector<unsigned int> values = uint_array_arg(env, codes);
        // The id comes in as a Java long, so the whole unsigned range fits, and uint_arg narrows
        // it. If the constructor throws, the new-expression releases the memory.
        return translated(env, [&] { return raw_handle(new core::Job_code_category(uint_arg(id), text, values)); });
    });
}

RUVO_NATIVE(jintArray, JobcodeCategory_1getCodes)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jintArray>(env, [&] {
        // receiver, not shared_receiver, matches the bare pointer that the constructors make.
        auto& category = receiver<core::Job_code_category>(env, self);
        return int_array_result(env, translated(env, [&] { return category.get_codes(); }));
    });
}

RUVO_NATIVE(void, JobcodeCategory_1setCodes)(JNIEnv* env, jclass, jlong self, jobject, jintArray codes) {
    guarded<void>(env, [&] {
        auto& category = receiver<core::Job_code_category>(env, self);
        // The codes are converted before the core call, so a failing conversion leaves the
        // category's codes as they were.
        const std::vector<unsigned int> values = uint_array_arg(env, codes);
        translated(env, [&] { category.set_codes(values); });
    });
}

RUVO_NATIVE(jlong, JobcodeCategory_1getId)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& category = receiver<core::Job_code_category>(env, self);
        // The id returns as a jlong, wide enough for every unsigned value, for example 4000000000.
        return uint_result(translated(env, [&] { return category.get_id(); }));
    });
}

RUVO_NATIVE(void, JobcodeCategory_1setId)(JNIEnv* env, jclass, jlong self, jobject, jlong id) {
    guarded<void>(env, [&] {
        auto& category = receiver<core::Job_code_category>(env, self);
        translated(env, [&] { category.set_id(uint_arg(id)); });
    });
}

RUVO_NATIVE(jstring, JobcodeCategory_1getTitle)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jstring>(env, [&] {
        auto& category = receiver<core::Job_code_category>(env, self);
        return string_result(env, translated(env, [&] { return category.get_title(); }));
    });
}

RUVO_NATIVE(void, JobcodeCategory_1setTitle)(JNIEnv* env, jclass, jlong self, jobject, jstring title) {
    guarded<void>(env, [&] {
        auto& category = receiver<core::Job_code_category>(env, self);
        const std::string text = string_arg(env, title);
        translated(env, [&] { category.set_title(text); });
    });
}

// Deletes the object directly, so the handle must come from one of the two constructors above.
RUVO_DELETE_OBJECT(JobcodeCategory, Job_code_category)
