// Terminal: ping, resets, reboot, version refresh, time-out, disk content, software update, special
// requests and cancellation. Payloads are copied before the core call, so no Java array is held
// while the device works.
#include "terminal/terminal_calls.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using ruvo_terminal::terminal_action;

namespace {
// Bytes to the device and its answer back as a new Java array.
template <class Call>
jbyteArray exchange(JNIEnv* env, jlong self, jbyteArray payload, Call call) {
    // Three steps in fixed order: resolve the terminal from its handle, copy the Java payload into
    // bytes, then run the core call inside translated and turn its answer into a new Java byte
    // array.
    return guarded<jbyteArray>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        const std::vector<unsigned char> bytes = bytes_arg(env, payload);
        return bytes_result(env, translated(env, [&] { return call(terminal, bytes); }));
    });
}
}  // namespace

// ping sends the copied payload to the device and returns the device's reply bytes.
RUVO_NATIVE(jbyteArray, Terminal_1ping)(JNIEnv* env, jclass, jlong self, jobject, jbyteArray payload) {
    return exchange(env, self, payload, [](core::Terminal& t, const auto& bytes) { return t.ping(bytes); });
}

// Each element is a Java enumeration object read through its own swigValue, in list order.
RUVO_NATIVE(void, Terminal_1factoryReset)(JNIEnv* env, jclass, jlong self, jobject, jobject settings) {
    guarded<void>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        // The list is converted in full before factory_reset is called.
        const auto parts = enum_list_arg<core::Factory_reset_settings>(env, settings);
        translated(env, [&] { terminal.factory_reset(parts); });
    });
}

RUVO_NATIVE(void, Terminal_1hardReset)(JNIEnv* env, jclass, jlong self, jobject, jboolean flag) {
    // bool_arg converts the Java flag inside the lambda, so that conversion also runs under
    // terminal_action.
    terminal_action(env, self, [&](core::Terminal& t) { t.hard_reset(bool_arg(flag)); });
}

RUVO_NATIVE(void, Terminal_1reboot)(JNIEnv* env, jclass, jlong self, jobject) {
    terminal_action(env, self, [](core::Terminal& t) { t.reboot(); });
}

RUVO_NATIVE(void, Terminal_1retrieveVersion)(JNIEnv* env, jclass, jlong self, jobject) {
    terminal_action(env, self, [](core::Terminal& t) { t.retrieve_version(); });
}

RUVO_NATIVE(jlong, Terminal_1getTimeoutInMs)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        // The core's time-out goes back to Java as a long through uint_result; setTimeoutInMs
        // below takes the same long back through uint_arg.
        return uint_result(translated(env, [&] { return terminal.get_timeout_in_milliseconds(); }));
    });
}

RUVO_NATIVE(void, Terminal_1setTimeoutInMs)(JNIEnv* env, jclass, jlong self, jobject, jlong timeout) {
    terminal_action(env, self, [&](core::Terminal& t) { t.set_timeout_in_milliseconds(uint_arg(timeout)); });
}

RUVO_NATIVE(jobjectArray, Terminal_1getDiskContent)(JNIEnv* env, jclass, jlong self, jobject, jstring folder) {
    return guarded<jobjectArray>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        // The folder name is converted before the core call, and each entry found comes back as
        // one element of a new Java string array.
        const std::string path = string_arg(env, folder);
        return string_array_result(env, translated(env, [&] { return terminal.get_disk_content(path); }));
    });
}

RUVO_NATIVE(jlong, Terminal_1updateSoftware)
(JNIEnv* env, jclass, jlong self, jobject, jbyteArray firmware, jint format, jboolean reboot) {
    return guarded<jlong>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        // Only the firmware bytes are copied up front; the format code and reboot flag are
        // converted inside translated, and the result is handed to Java through new_copy.
        const std::vector<unsigned char> image = bytes_arg(env, firmware);
        return new_copy(translated(env, [&] {
            return terminal.update_software(image, enum_arg<core::Firmware_file_format>(format), bool_arg(reboot));
        }));
    });
}

RUVO_NATIVE(jbyteArray, Terminal_1specialRequest)
(JNIEnv* env, jclass, jlong self, jobject, jlong request, jbyteArray payload) {
    // The request number is converted with uint_arg inside the lambda; the payload and the reply
    // go through exchange, as for ping.
    return exchange(env, self, payload,
                    [&](core::Terminal& t, const auto& bytes) { return t.special_request(uint_arg(request), bytes); });
}

RUVO_NATIVE(void, Terminal_1cancelOperation)(JNIEnv* env, jclass, jlong self, jobject) {
    // Like reboot and retrieveVersion, this is a plain action with no result, run through
    // terminal_action.
    terminal_action(env, self, [](core::Terminal& t) { t.cancel_operation(); });
}
