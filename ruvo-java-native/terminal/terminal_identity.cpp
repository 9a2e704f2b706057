// Terminal: hardware kinds, identity and version texts, firmware and capacity figures, descriptors
// and peripherals. Each native asks the terminal once; nothing is cached.
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

namespace {
// Any const query returning an enum fits: R is deduced from the member pointer, and enum_result
// sends the value's number back as a jint.
template <class R>
jint kind(JNIEnv* env, jlong self, R (core::Terminal::*query)() const) {
    return guarded<jint>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        return enum_result(translated(env, [&] { return (terminal.*query)(); }));
    });
}

// Only const queries returning std::string by value match, and string_result makes a new Java
// string from the result.
jstring text(JNIEnv* env, jlong self, std::string (core::Terminal::*query)() const) {
    return guarded<jstring>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        return string_result(env, translated(env, [&] { return (terminal.*query)(); }));
    });
}

// Figures are widened from unsigned int to jlong so that values above 2147483647 keep their value;
// 4000000000, for example, reaches Java unchanged.
jlong figure(JNIEnv* env, jlong self, unsigned int (core::Terminal::*query)() const) {
    return guarded<jlong>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        return uint_result(translated(env, [&] { return (terminal.*query)(); }));
    });
}
}  // namespace

// Each macro defines one native. In a JNI name, _1 encodes an underscore, so
// Terminal_1getTerminalType binds the Java method Terminal_getTerminalType.
#define RUVO_TERMINAL_KIND(java_name, core_name)                                          \
    RUVO_NATIVE(jint, Terminal_1##java_name)(JNIEnv * env, jclass, jlong self, jobject) { \
        return kind(env, self, &core::Terminal::core_name);                               \
    }
// The named core member must be a const query returning std::string, or the expansion does not
// compile against text.
#define RUVO_TERMINAL_TEXT(java_name, core_name)                                             \
    RUVO_NATIVE(jstring, Terminal_1##java_name)(JNIEnv * env, jclass, jlong self, jobject) { \
        return text(env, self, &core::Terminal::core_name);                                  \
    }
// The named core member must return unsigned int exactly to match figure's parameter.
#define RUVO_TERMINAL_FIGURE(java_name, core_name)                                         \
    RUVO_NATIVE(jlong, Terminal_1##java_name)(JNIEnv * env, jclass, jlong self, jobject) { \
        return figure(env, self, &core::Terminal::core_name);                              \
    }

// The core names are checked at compile time: a misspelt name or a query of another return type
// does not compile.
RUVO_TERMINAL_KIND(getTerminalType, get_terminal_type)
RUVO_TERMINAL_KIND(getPlatformType, get_platform_type)
RUVO_TERMINAL_KIND(getKeyboardType, get_keyboard_type)
RUVO_TERMINAL_KIND(getReaderType, get_reader_type)
RUVO_TERMINAL_KIND(getScreenType, get_screen_type)
RUVO_TERMINAL_KIND(getBuzzerType, get_buzzer_type)

RUVO_TERMINAL_TEXT(getSerialNumber, get_serial_number)
RUVO_TERMINAL_TEXT(getExtendedSerialNumber, get_extended_serial_number)
RUVO_TERMINAL_TEXT(getEmbeddedRuvoVersion, get_embedded_ruvo_version)
RUVO_TERMINAL_TEXT(getContactlessVersion, get_contactless_version)
RUVO_TERMINAL_TEXT(getBioSensorProductInfo, get_bio_sensor_product_info)
RUVO_TERMINAL_TEXT(getBioSensorSensorInfo, get_bio_sensor_sensor_info)
RUVO_TERMINAL_TEXT(getBioSensorSoftwareInfo, get_bio_sensor_software_info)
RUVO_TERMINAL_TEXT(getBioSensorVersionInfo, get_bio_sensor_version_info)
RUVO_TERMINAL_TEXT(getBioApplicationName, get_bio_application_name)
RUVO_TERMINAL_TEXT(getBioApplicationVersion, get_bio_application_version)
RUVO_TERMINAL_TEXT(getBioApplicationComment, get_bio_application_comment)

RUVO_TERMINAL_FIGURE(getMinorFirmwareVersion, get_minor_firmware_version)
RUVO_TERMINAL_FIGURE(getMajorFirmwareVersion, get_major_firmware_version)
RUVO_TERMINAL_FIGURE(getReceiptBufferSize, get_receipt_buffer_size)
RUVO_TERMINAL_FIGURE(getSendBufferSize, get_send_buffer_size)
RUVO_TERMINAL_FIGURE(getDatabaseCount, get_database_count)
RUVO_TERMINAL_FIGURE(getMaxNumberOfUsersPerBase, get_max_number_of_users_per_base)

RUVO_NATIVE(jobjectArray, Terminal_1getDescriptors)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobjectArray>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        // string_array_result turns the core's descriptor list into a Java String array;
        // getDescriptorValue below reads one of them by name.
        return string_array_result(env, translated(env, [&] { return terminal.get_descriptors(); }));
    });
}

RUVO_NATIVE(jintArray, Terminal_1getPeripherals)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jintArray>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        // int_array_result returns the peripherals as a Java int array.
        return int_array_result(env, translated(env, [&] { return terminal.get_peripherals(); }));
    });
}

RUVO_NATIVE(jstring, Terminal_1getDescriptorValue)(JNIEnv* env, jclass, jlong self, jobject, jstring descriptor) {
    return guarded<jstring>(env, [&] {
        auto& terminal = receiver<core::Terminal>(env, self);
        // The name is converted before the query, so a null descriptor stops the native without
        // asking the terminal.
        const std::string name = string_arg(env, descriptor);
        return string_result(env, translated(env, [&] { return terminal.get_descriptor_value(name); }));
    });
}
