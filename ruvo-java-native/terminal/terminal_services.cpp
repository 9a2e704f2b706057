// Terminal: the factories of its ten services. Each service comes back by value and goes to Java
// as a new copy that Java owns and frees with the service's own delete; it shares the device, so
// it keeps working after the terminal is gone.
#include "terminal/terminal_calls.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using ruvo_terminal::terminal_copy;

// The plain factories all share one shape: a lambda that calls the core factory, handed to
// terminal_copy.
RUVO_NATIVE(jlong, Terminal_1createConfigProxy)(JNIEnv* env, jclass, jlong self, jobject) {
    return terminal_copy(env, self, [](core::Terminal& t) { return t.create_config_proxy(); });
}

RUVO_NATIVE(jlong, Terminal_1createDatabaseProxy)(JNIEnv* env, jclass, jlong self, jobject, jlong database) {
    // The database number arrives as a Java long and is converted with uint_arg inside the lambda,
    // so that conversion runs under terminal_copy.
    return terminal_copy(env, self, [&](core::Terminal& t) { return t.create_database_proxy(uint_arg(database)); });
}

RUVO_NATIVE(jlong, Terminal_1createUserInterface)(JNIEnv* env, jclass, jlong self, jobject) {
    return terminal_copy(env, self, [](core::Terminal& t) { return t.create_user_interface(); });
}

RUVO_NATIVE(jlong, Terminal_1createExternalLinks)(JNIEnv* env, jclass, jlong self, jobject) {
    return terminal_copy(env, self, [](core::Terminal& t) { return t.create_external_links(); });
}

RUVO_NATIVE(jlong, Terminal_1createUserLogProxy)(JNIEnv* env, jclass, jlong self, jobject, jstring user) {
    // Written out instead of going through terminal_copy so that the user name is copied into a
    // std::string before the core call; the result still goes to Java through new_copy.
    return guarded<jlong>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const std::string name = string_arg(env, user);
        return new_copy(translated(env, [&] { return terminal.create_user_log_proxy(name); }));
    });
}

RUVO_NATIVE(jlong, Terminal_1createCardEncoder)(JNIEnv* env, jclass, jlong self, jobject, jlong encoder) {
    // The encoder number is converted with uint_arg inside the lambda, in the same way as the
    // database number above.
    return terminal_copy(env, self, [&](core::Terminal& t) { return t.create_card_encoder(uint_arg(encoder)); });
}

RUVO_NATIVE(jlong, Terminal_1createLogProxy)(JNIEnv* env, jclass, jlong self, jobject) {
    return terminal_copy(env, self, [](core::Terminal& t) { return t.create_log_proxy(); });
}

RUVO_NATIVE(jlong, Terminal_1createBioManager)(JNIEnv* env, jclass, jlong self, jobject) {
    return terminal_copy(env, self, [](core::Terminal& t) { return t.create_bio_manager(); });
}

RUVO_NATIVE(jlong, Terminal_1createKeyManagementSystem)(JNIEnv* env, jclass, jlong self, jobject) {
    return terminal_copy(env, self, [](core::Terminal& t) { return t.create_key_management_system(); });
}

// Each call goes through new_copy, so two calls give Java two separate handles, and each must be
// freed on its own.
RUVO_NATIVE(jlong, Terminal_1createScheduleManager)(JNIEnv* env, jclass, jlong self, jobject) {
    return terminal_copy(env, self, [](core::Terminal& t) { return t.create_schedule_manager(); });
}
