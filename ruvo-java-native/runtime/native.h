// Everything a native needs. Every export file includes this header, and through it the prototypes
// that javac generated from ruvo_java_nativeJNI, so a native whose C++ signature disagrees with its
// Java declaration does not compile.
#pragma once

#include <jni.h>

#include "velkor_ruvo_api_ruvo_java_nativeJNI.h"

#include "collections.h"
#include "guard.h"
#include "handles.h"
#include "java_exceptions.h"
#include "scalars.h"
#include "java_strings.h"

#define RUVO_NATIVE(result, name) extern "C" JNIEXPORT result JNICALL Java_velkor_ruvo_api_ruvo_1java_1nativeJNI_##name
