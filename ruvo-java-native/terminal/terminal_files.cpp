// Terminal: file upload, download, commit, cancellation, deletion and listing. A file-details handle
// is a holder of a shared pointer; 0 reaches the core as an empty pointer. Files the core returns
// reach Java only as VexaFileDetails objects that own a new holder of them.
#include "terminal/terminal_calls.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {

using File_call = void (core::Terminal::*)(const std::shared_ptr<core::File_details>&) const;

void file_action(JNIEnv* env, jlong self, jlong file, File_call call) {
    guarded<void>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const auto details = shared_ptr_arg<core::File_details>(file);
        translated(env, [&] { (terminal.*call)(details); });
    });
}

// An empty pointer, or a file of another class, is refused with `refusal`.
jobject vexa_file(JNIEnv* env, const std::shared_ptr<core::File_details>& file, const char* refusal) {
    if (!file) stop_with(env, "java/lang/Exception", refusal);
    return proxy_object(env, file, refusal, as<core::Vexa_file_details>("velkor/ruvo/api/VexaFileDetails"));
}

}  // namespace

RUVO_NATIVE(void, Terminal_1uploadFile)(JNIEnv* env, jclass, jlong self, jobject, jlong file, jobject) {
    file_action(env, self, file, &core::Terminal::upload_file);
}

RUVO_NATIVE(void, Terminal_1cancelFile)(JNIEnv* env, jclass, jlong self, jobject, jlong file, jobject) {
    file_action(env, self, file, &core::Terminal::cancel_file);
}

RUVO_NATIVE(void, Terminal_1deleteFile)(JNIEnv* env, jclass, jlong self, jobject, jlong file, jobject) {
    file_action(env, self, file, &core::Terminal::delete_file);
}

RUVO_NATIVE(jobject, Terminal_1downloadFile)(JNIEnv* env, jclass, jlong self, jobject, jlong file, jobject) {
    return guarded<jobject>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const auto wanted = shared_ptr_arg<core::File_details>(file);
        return vexa_file(env, translated(env, [&] { return terminal.download_file(wanted); }),
                         "Unknown FileDetails type");
    });
}

RUVO_NATIVE(jlong, Terminal_1commitFile)
(JNIEnv* env, jclass, jlong self, jobject, jlong file, jobject, jboolean report) {
    return guarded<jlong>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const auto details = shared_ptr_arg<core::File_details>(file);
        return new_copy(translated(env, [&] { return terminal.commit_file(details, bool_arg(report)); }));
    });
}

// One element that is not a newer-family file refuses the whole list. Every element is checked
// before any Java object is made, so a refused list leaves behind no Java object owning a holder
// that nothing would free.
RUVO_NATIVE(jobject, Terminal_1retrieveAvailableFiles)(JNIEnv* env, jclass, jlong self, jobject, jint file_type) {
    return guarded<jobject>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const auto type = enum_arg<core::File_type>(file_type);
        const auto files = translated(env, [&] { return terminal.retrieve_available_files(type); });
        for (const auto& f : files)
            if (dynamic_cast<const core::Vexa_file_details*>(f.get()) == nullptr)
                stop_with(env, "java/lang/Exception", "Unknown File_details type");
        return list_result(env, files, {"Invalid constructor ArrayList", "arrayList.Add not found"},
                           [&](const auto& f) { return vexa_file(env, f, "Unknown File_details type"); });
    });
}
