// Scalar conversions between JNI types and the core's types.
#pragma once

#include <jni.h>

namespace ruvo_jni {

inline bool bool_arg(jboolean value) {
    return value != 0;
}
inline jboolean bool_result(bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}

// unsigned int travels as a Java long: the low 32 bits in, zero-extended out.
inline unsigned int uint_arg(jlong value) {
    return static_cast<unsigned int>(value);
}
inline jlong uint_result(unsigned int value) {
    return static_cast<jlong>(value);
}

// unsigned short travels as a Java int: the low 16 bits in, zero-extended out.
inline unsigned short ushort_arg(jint value) {
    return static_cast<unsigned short>(value);
}
inline jint ushort_result(unsigned short value) {
    return static_cast<jint>(value);
}

// Enumerations travel as their values, unchecked in both directions.
template <class E>
E enum_arg(jint value) {
    return static_cast<E>(value);
}
template <class E>
jint enum_result(E value) {
    return static_cast<jint>(value);
}

}  // namespace ruvo_jni
