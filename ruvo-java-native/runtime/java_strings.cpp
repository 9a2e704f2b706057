#include "java_strings.h"

#include <climits>
#include <cstring>

#include "guard.h"
#include "java_exceptions.h"

namespace ruvo_jni {

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the valid modified UTF-8 sequence at `s`, or 0 when it is not one.
std::size_t modified_utf8_length(const unsigned char* s) {
    const unsigned char c = s[0];
    if (c < 0x80) return 1;
    if (c == 0xC0) return s[1] == 0x80 ? 2 : 0;  // the two-byte form of U+0000
    if (c >= 0xC2 && c <= 0xDF) return continuation(s[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!continuation(s[1]) || !continuation(s[2])) return 0;
        if (c == 0xE0 && s[1] < 0xA0) return 0;  // overlong
        return 3;
    }
    return 0;
}

// A standard 4-byte UTF-8 sequence at `s` (U+10000..U+10FFFF): its code point, or 0.
unsigned long four_byte_code_point(const unsigned char* s) {
    const unsigned char c = s[0];
    if (c < 0xF0 || c > 0xF4) return 0;
    if (!continuation(s[1]) || !continuation(s[2]) || !continuation(s[3])) return 0;
    const unsigned long cp = ((c & 0x07UL) << 18) | ((s[1] & 0x3FUL) << 12) | ((s[2] & 0x3FUL) << 6) | (s[3] & 0x3FUL);
    return (cp >= 0x10000 && cp <= 0x10FFFF) ? cp : 0;
}

void append_three_bytes(std::string& out, unsigned long unit) {
    out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
    out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
}

std::string to_modified_utf8(const unsigned char* s) {
    std::string out;
    while (*s != 0) {
        if (std::size_t n = modified_utf8_length(s)) {
            out.append(reinterpret_cast<const char*>(s), n);
            s += n;
        } else if (unsigned long cp = four_byte_code_point(s)) {
            cp -= 0x10000;
            append_three_bytes(out, 0xD800 | (cp >> 10));
            append_three_bytes(out, 0xDC00 | (cp & 0x3FF));
            s += 4;
        } else {
            append_three_bytes(out, 0xFFFD);
            ++s;
        }
    }
    return out;
}

bool is_modified_utf8(const unsigned char* s) {
    while (*s != 0) {
        if (*s < 0x80) {
            ++s;
            continue;
        }
        const std::size_t n = modified_utf8_length(s);
        if (n == 0) return false;
        s += n;
    }
    return true;
}

}  // namespace

std::string string_arg(JNIEnv* env, jstring value) {
    if (value == nullptr) stop_with_null_pointer(env, "null string");
    const char* chars = env->GetStringUTFChars(value, nullptr);
    if (chars == nullptr) throw Stop{};
    std::string result;
    try {
        result = chars;
    } catch (...) {
        env->ReleaseStringUTFChars(value, chars);
        throw;
    }
    env->ReleaseStringUTFChars(value, chars);
    return result;
}

jstring new_java_string(JNIEnv* env, const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
    if (is_modified_utf8(bytes)) return env->NewStringUTF(text.c_str());
    return env->NewStringUTF(to_modified_utf8(bytes).c_str());
}

jstring string_result(JNIEnv* env, const std::string& text) {
    jstring result = new_java_string(env, text);
    if (result == nullptr) throw Stop{};
    return result;
}

std::vector<unsigned char> bytes_arg(JNIEnv* env, jbyteArray array) {
    if (array == nullptr) stop_with_null_pointer(env, "null array");
    const jsize n = env->GetArrayLength(array);
    if (n == 0) return {};
    // One pass over the bytes: copied straight from the array's storage into the vector.
    auto* first = static_cast<const unsigned char*>(env->GetPrimitiveArrayCritical(array, nullptr));
    if (first == nullptr) throw Stop{};  // the VM's OutOfMemoryError is pending
    std::vector<unsigned char> bytes;
    try {
        bytes.assign(first, first + n);
    } catch (...) {
        env->ReleasePrimitiveArrayCritical(array, const_cast<unsigned char*>(first), JNI_ABORT);
        throw;
    }
    env->ReleasePrimitiveArrayCritical(array, const_cast<unsigned char*>(first), JNI_ABORT);
    return bytes;
}

jbyteArray new_java_byte_array(JNIEnv* env, const unsigned char* first, std::size_t count) {
    // A Java array length is a signed 32-bit count: a larger block is refused whole, never cut to
    // what the count would wrap to.
    if (count > static_cast<std::size_t>(INT_MAX)) {
        throw_by_class_name(env, "java/lang/OutOfMemoryError", "byte array too large for Java");
        return nullptr;
    }
    const auto length = static_cast<jsize>(count);
    jbyteArray array = env->NewByteArray(length);
    if (array == nullptr) return nullptr;
    if (length > 0) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(first));
    return array;
}

jbyteArray bytes_result(JNIEnv* env, const std::vector<unsigned char>& bytes) {
    jbyteArray array = new_java_byte_array(env, bytes.data(), bytes.size());
    if (array == nullptr) throw Stop{};
    return array;
}

}  // namespace ruvo_jni
