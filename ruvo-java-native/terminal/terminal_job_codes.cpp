// Terminal: job-code categories. Categories come back as a new java.util.ArrayList of JobcodeCategory
// objects, each built with its (id, title, codes) constructor; a Java list of JobcodeCategory
// objects is read through each element's own getters.
#include "terminal/terminal_calls.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using ruvo_terminal::terminal_action;

namespace {

const char* const category_class = "velkor/ruvo/api/JobcodeCategory";

// The list comes first, then the category class and its constructor; all are looked up on every
// call, also when there is no category.
jobject category_list(JNIEnv* env, const std::vector<core::Job_code_category>& categories) {
    return list_result(
        env, categories, {"Invalid constructor for ArrayList", "arrayList.Add method not found"},
        [env] {
            return Java_constructor(env, category_class, "(JLjava/lang/String;[I)V", "java/lang/NoSuchMethodException",
                                    "JobcodeCategory class not found", "JobcodeCategory constructor not found");
        },
        [env](const Java_constructor& java, const core::Job_code_category& c) {
            const auto [id, title, codes] =
                translated(env, [&] { return std::make_tuple(c.get_id(), c.get_title(), c.get_codes()); });
            Local<jstring> java_title(env, string_result(env, title));
            Local<jintArray> java_codes(env, int_array_result(env, codes));
            return java.make(uint_result(id), java_title.get(), java_codes.get());
        });
}

// A category's codes. An array that cannot be had (null) is refused with the text Java expects; an
// exception of the getter itself stays pending.
std::vector<unsigned int> codes_of(JNIEnv* env, const Java_object& category) {
    Local<jclass> cls(env, env->GetObjectClass(category.get()));
    const jmethodID getter = env->GetMethodID(cls.get(), "getCodes", "()[I");
    if (getter == nullptr) throw Stop{};  // NoSuchMethodError stays pending
    Local<jintArray> codes(env, static_cast<jintArray>(env->CallObjectMethod(category.get(), getter)));
    stop_if_pending(env);
    if (codes.get() == nullptr) stop_with(env, "java/lang/Exception", "JobcodeCategory.getCodes has failed");
    return uint_array_arg(env, codes.get());
}

}  // namespace

RUVO_NATIVE(jobject, Terminal_1retrieveJobcodeCategoriesIndexes)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        return category_list(env, translated(env, [&] { return terminal.retrieve_job_code_categories_indexes(); }));
    });
}

RUVO_NATIVE(jobject, Terminal_1retrieveJobcodeCategories)(JNIEnv* env, jclass, jlong self, jobject, jintArray ids) {
    return guarded<jobject>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const std::vector<unsigned int> wanted = uint_array_arg(env, ids);
        return category_list(env, translated(env, [&] { return terminal.retrieve_job_code_categories(wanted); }));
    });
}

// Every element is read before the core is called: one that cannot be read adds nothing at all.
RUVO_NATIVE(void, Terminal_1addJobcodeCategories)(JNIEnv* env, jclass, jlong self, jobject, jobject list) {
    guarded<void>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const auto categories = list_arg<core::Job_code_category>(env, list, [&](Java_object& element) {
            const jlong id = element.get_long("getId");
            const std::string title = element.get_string("getTitle");
            const std::vector<unsigned int> codes = codes_of(env, element);
            return translated(env, [&] {
                core::Job_code_category category;
                category.set_id(uint_arg(id));
                category.set_title(title);
                category.set_codes(codes);
                return category;
            });
        });
        translated(env, [&] { terminal.add_job_code_categories(categories); });
    });
}

RUVO_NATIVE(void, Terminal_1eraseJobcodeCategories)(JNIEnv* env, jclass, jlong self, jobject) {
    terminal_action(env, self, [](core::Terminal& t) { t.erase_job_code_categories(); });
}

RUVO_NATIVE(jlong, Terminal_1removeJobcodeCategories)(JNIEnv* env, jclass, jlong self, jobject, jintArray ids) {
    return guarded<jlong>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const std::vector<unsigned int> removed = uint_array_arg(env, ids);
        return new_copy(translated(env, [&] { return terminal.remove_job_code_categories(removed); }));
    });
}

RUVO_NATIVE(jboolean, Terminal_1checkUserInJobcode)
(JNIEnv* env, jclass, jlong self, jobject, jstring user, jlong job_code) {
    return guarded<jboolean>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const std::string id = string_arg(env, user);
        return bool_result(translated(env, [&] { return terminal.check_user_in_job_code(id, uint_arg(job_code)); }));
    });
}
