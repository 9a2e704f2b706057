/* Machine-dependent part of the JNI header for 64-bit Windows: how natives are exported and called,
   and the sizes of the JNI integer types. The cross build uses it with the host JDK's
   platform-independent jni.h, since no Windows JDK is at hand there. */
#ifndef RUVO_WINDOWS_JNI_MD_H
#define RUVO_WINDOWS_JNI_MD_H

#ifndef _WIN64
#error "this jni_md.h is for 64-bit Windows only"
#endif

#define JNIEXPORT __declspec(dllexport)
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

/* Signed 32 bits: long is 32 bits wide on 64-bit Windows. */
typedef long jint;
/* Signed 64 bits. */
typedef __int64 jlong;
/* Signed 8 bits. */
typedef signed char jbyte;

#endif
