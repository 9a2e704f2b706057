// Test hooks for the file, job-code, database-format and transfer-event classes.
#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/database_format.h"
#include "velkor/ruvo/event_handlers.h"
#include "velkor/ruvo/file_details.h"
#include "velkor/ruvo/job_codes.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/transfer_messages.h"
#include "hook_support.h"
#include "velkor_ruvo_testing_SimFiles.h"

namespace core = velkor::ruvo;
namespace sim = velkor::ruvo::sim;

using hooks::at;
using hooks::raise;
using hooks::raw_text;

extern "C" {

// Raises commit and progress events on handler objects given by address, builds commit and
// progress messages for Java, and reads or writes file, field and category texts as exact bytes.
// Both raise hooks build the message inside a lambda and pass the lambda with the on_core_thread
// flag to hooks::raise, returning the jstring it gives. Handles are jlong addresses: plain object
// pointers for handlers, messages, fields and categories, and pointers to a shared_ptr holder for
// file details. Messages created here belong to the caller, and nothing here deletes them.
JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimFiles_raiseCommit(JNIEnv* env, jclass, jlong handler,
                                                                        jshort percentage, jboolean has_error,
                                                                        jshort error_code, jboolean on_core_thread) {
    return raise(env, on_core_thread, [&] {
        // Any nonzero has_error byte counts as true; the message exists only while the handler
        // runs.
        const core::Commit_message message(percentage, has_error != JNI_FALSE, error_code);
        at<core::Commit_event_handler>(handler)->on_commit_event(message);
    });
}

JNIEXPORT jstring JNICALL Java_velkor_ruvo_testing_SimFiles_raiseProgress(JNIEnv* env, jclass, jlong handler,
                                                                          jlong progress, jlong total,
                                                                          jboolean on_core_thread) {
    return raise(env, on_core_thread, [&] {
        // Both counts are narrowed to unsigned int.
        const core::Progress_message message(static_cast<unsigned int>(progress), static_cast<unsigned int>(total));
        at<core::Progress_event_handler>(handler)->on_progress_event(message);
    });
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimFiles_newCommitMessage(JNIEnv*, jclass, jshort percentage,
                                                                           jboolean has_error, jshort error_code) {
    // Same conversions as raiseCommit, but the message is left on the heap for the caller.
    return reinterpret_cast<jlong>(new core::Commit_message(percentage, has_error != JNI_FALSE, error_code));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimFiles_newProgressMessage(JNIEnv*, jclass, jlong progress,
                                                                             jlong total) {
    return reinterpret_cast<jlong>(
        new core::Progress_message(static_cast<unsigned int>(progress), static_cast<unsigned int>(total)));
}

JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_SimFiles_fieldNameBytes(JNIEnv* env, jclass, jlong field) {
    // The name is copied out first and then handed to Java byte for byte, zero bytes included.
    const std::string name = at<core::Database_field>(field)->get_name();
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(name.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(name.size()), reinterpret_cast<const jbyte*>(name.data()));
    return bytes;
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimFiles_setRawFileName(JNIEnv* env, jclass, jlong holder,
                                                                        jbyteArray name) {
    (*at<std::shared_ptr<core::File_details>>(holder))->set_name(raw_text(env, name));
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimFiles_setRawCategoryTitle(JNIEnv* env, jclass, jlong category,
                                                                             jbyteArray title) {
    // The title keeps its exact bytes.
    at<core::Job_code_category>(category)->set_title(raw_text(env, title));
}

JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimFiles_fileDetailsUseCount(JNIEnv*, jclass, jlong holder) {
    // Gives the owners of the file details the holder shares, or 0 when the holder is empty.
    return at<std::shared_ptr<core::File_details>>(holder)->use_count();
}

}  // extern "C"
