// Strings and byte arrays between Java and the core.
#pragma once

#include <jni.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ruvo_jni {

// A Java string argument. Null raises NullPointerException "null string" and stops the native.
std::string string_arg(JNIEnv* env, jstring value);

// A new Java string from core text. The Java string ends at the first NUL byte. Valid modified
// UTF-8 passes unchanged; a 4-byte UTF-8 sequence becomes its surrogate pair and any byte that
// is not part of a valid sequence becomes U+FFFD, so text from a device can never reach the
// virtual machine as malformed modified UTF-8. Returns null with the VM's error pending on failure.
jstring new_java_string(JNIEnv* env, const std::string& text);

// The bytes new_java_string hands to the virtual machine for `text` (`length` bytes followed by a
// NUL): `text` itself when it is valid modified UTF-8 up to its first NUL, otherwise the cleaned
// copy, held in `storage`. For core text that reaches Java other than as a string result.
const char* modified_utf8(const char* text, std::size_t length, std::string& storage);

// A string result: as new_java_string, but stops the native when the string cannot be made.
jstring string_result(JNIEnv* env, const std::string& text);

// A byte[] argument. Null raises NullPointerException "null array" and stops the native.
std::vector<unsigned char> bytes_arg(JNIEnv* env, jbyteArray array);

// A new Java byte array holding a copy of `count` bytes, or null with an error pending: the VM's,
// or OutOfMemoryError "byte array too large for Java" when `count` exceeds what a Java array holds.
jbyteArray new_java_byte_array(JNIEnv* env, const unsigned char* first, std::size_t count);

// A byte[] result; stops the native when the array cannot be made.
jbyteArray bytes_result(JNIEnv* env, const std::vector<unsigned char>& bytes);

}  // namespace ruvo_jni
