#include "java_strings.h"

#include <climits>
#include <cstdint>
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

// Whether the eight bytes at `s` are all ASCII other than NUL. Taking one from every byte sets a
// high bit that no byte had only when a byte is zero (the lowest zero byte becomes 0xFF, nothing
// below it borrows), so one mask finds a byte above 0x7F and a NUL alike. memcpy reads the word at
// any alignment.
bool ascii_word(const unsigned char* s) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t high_bits = 0x8080808080808080u;
    std::uint64_t word;
    std::memcpy(&word, s, sizeof word);
    return ((word | (word - ones)) & high_bits) == 0;
}

// Whether the text, up to its first NUL, is valid modified UTF-8. `length` bytes can be read, and
// a NUL follows them. ASCII is checked a word at a time; the byte walk covers only the word that
// holds a byte above 0x7F or a NUL, up to that byte, and the last bytes short of a word.
bool is_modified_utf8(const unsigned char* s, std::size_t length) {
    const unsigned char* const end = s + length;
    for (;;) {
        while (end - s >= 8 && ascii_word(s)) s += 8;
        while (*s != 0 && *s < 0x80) ++s;
        if (*s == 0) return true;
        const std::size_t n = modified_utf8_length(s);
        if (n == 0) return false;
        s += n;
    }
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

const char* modified_utf8(const char* text, std::size_t length, std::string& storage) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (is_modified_utf8(bytes, length)) return text;
    storage = to_modified_utf8(bytes);
    return storage.c_str();
}

jstring new_java_string(JNIEnv* env, const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
    if (is_modified_utf8(bytes, text.size())) return env->NewStringUTF(text.c_str());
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
