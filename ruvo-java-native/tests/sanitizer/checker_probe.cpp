// Deliberate faults for CheckerProbe.java, built only with the run-time checkers: each one must be
// reported, or the checkers are not watching the native code that the JVM runs.
#include <jni.h>

#include <cstdlib>
#include <thread>

#include "velkor_ruvo_testing_CheckerProbe.h"

namespace {
// Volatile, so that the compiler folds none of the faults below away.
volatile int* volatile forgotten = nullptr;
int shared_count = 0;
// No fixed underlying type: only 0 and 1 are values of it.
enum Colour { red, green };
volatile int stored_colour = 0;
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_CheckerProbe_useAfterFree(JNIEnv*, jclass) {
    int* volatile block = new int[4]{1, 2, 3, 4};
    delete[] block;
    return block[2];
}

JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_CheckerProbe_increment(JNIEnv*, jclass, jint value) {
    volatile int v = value;
    return v + 1;
}

JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_CheckerProbe_colour(JNIEnv*, jclass, jint value) {
    stored_colour = value;
    const volatile Colour& colour = reinterpret_cast<const volatile Colour&>(stored_colour);
    return colour == green ? 1 : 0;
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_CheckerProbe_leak(JNIEnv*, jclass) {
    forgotten = static_cast<int*>(std::malloc(64 * sizeof(int)));
    forgotten = nullptr;
}

JNIEXPORT jint JNICALL Java_velkor_ruvo_testing_CheckerProbe_race(JNIEnv*, jclass) {
    auto add = [] {
        for (int i = 0; i < 1000; ++i) shared_count = shared_count + 1;
    };
    std::thread first(add);
    std::thread second(add);
    first.join();
    second.join();
    return shared_count;
}

}  // extern "C"
