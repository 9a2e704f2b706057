/*
 * Maps the integer codes of Java_exception_code to standard Java exception class names and raises
 * them through JNI. throw_java_exception scans the table until it meets the code or the zero row.
 * It then passes that row's class name to throw_by_class_name, which clears any pending exception,
 * loads the class and throws a new instance carrying the message.
 */
#include "java_exceptions.h"

namespace ruvo_jni {

namespace {
struct Row {
    int code;
    const char* class_name;
};

// The final row, code 0, ends the scan: any unlisted code falls through to UnknownError. For
// example, 7 stops at NullPointerException and 42 reaches the zero row. java_runtime and
// java_runtime_other both give RuntimeException.
constexpr Row java_exception_table[] = {
    {java_out_of_memory, "java/lang/OutOfMemoryError"},
    {java_io, "java/io/IOException"},
    {java_runtime, "java/lang/RuntimeException"},
    {java_index_out_of_bounds, "java/lang/IndexOutOfBoundsException"},
    {java_arithmetic, "java/lang/ArithmeticException"},
    {java_illegal_argument, "java/lang/IllegalArgumentException"},
    {java_null_pointer, "java/lang/NullPointerException"},
    {java_runtime_other, "java/lang/RuntimeException"},
    {java_unknown_error, "java/lang/UnknownError"},
    {java_illegal_state, "java/lang/IllegalStateException"},
    {0, "java/lang/UnknownError"},
};
}  // namespace

void throw_by_class_name(JNIEnv* env, const char* class_name, const char* message) {
    // FindClass must not run with an exception pending, so an earlier one is dropped and replaced
    // by the new one.
    env->ExceptionClear();
    jclass cls = env->FindClass(class_name);
    if (cls == nullptr) return;
    env->ThrowNew(cls, message);
    env->DeleteLocalRef(cls);
}

void throw_java_exception(JNIEnv* env, int code, const char* message) {
    const Row* row = java_exception_table;
    while (row->code != code && row->code != 0) ++row;
    throw_by_class_name(env, row->class_name, message);
}

}  // namespace ruvo_jni
