// Raising Java exceptions from native code: the table of standard Java exceptions by code, and
// raising by class name.
#pragma once

#include <jni.h>

namespace ruvo_jni {

enum Java_exception_code : int {
    java_out_of_memory = 1,
    java_io = 2,
    java_runtime = 3,
    java_index_out_of_bounds = 4,
    java_arithmetic = 5,
    java_illegal_argument = 6,
    java_null_pointer = 7,
    java_runtime_other = 8,
    java_unknown_error = 9,
    java_illegal_state = 10,
};

// Clears any pending exception, looks the table's class up and throws it with `message`. When the
// class cannot be found, the failed look-up's own error stays pending.
void throw_java_exception(JNIEnv* env, int code, const char* message);

// The same by class name ("java/lang/Exception", ...).
void throw_by_class_name(JNIEnv* env, const char* class_name, const char* message);

}  // namespace ruvo_jni
