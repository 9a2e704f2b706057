// TimeRange. Its destructor is not virtual, so its delete is its own.
#include "runtime/native.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

RUVO_NATIVE(jlong, new_1TimeRange_1_1SWIG_10)(JNIEnv* env, jclass) {
    // The new object is returned as a raw handle that Java owns until it calls delete_1TimeRange.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Time_range()); }); });
}

RUVO_NATIVE(jlong, new_1TimeRange_1_1SWIG_11)(JNIEnv* env, jclass, jstring start_time, jstring end_time) {
    return guarded<jlong>(env, [&] {
        // Both strings are converted, start first, before the object is constructed.
        const std::string start = string_arg(env, start_time);
        const std::string end = string_arg(env, end_time);
        return translated(env, [&] { return raw_handle(new core::Time_range(start, end)); });
    });
}

RUVO_NATIVE(void, delete_1TimeRange)(JNIEnv*, jclass, jlong handle) {
    // The handle must come from one of the two constructors in this file and must be passed here
    // only once.
    delete raw_pointer<core::Time_range>(handle);
}

RUVO_NATIVE(void, TimeRange_1setStartTime)(JNIEnv* env, jclass, jlong self, jobject, jstring time) {
    // The new time is copied into a std::string first and then set on the range inside translated;
    // setEndTime follows the same steps.
    guarded<void>(env, [&] {
        auto& range = receiver<core::Time_range>(env, self);
        const std::string value = string_arg(env, time);
        translated(env, [&] { range.set_start_time(value); });
    });
}

RUVO_NATIVE(void, TimeRange_1setEndTime)(JNIEnv* env, jclass, jlong self, jobject, jstring time) {
    guarded<void>(env, [&] {
        auto& range = receiver<core::Time_range>(env, self);
        const std::string value = string_arg(env, time);
        translated(env, [&] { range.set_end_time(value); });
    });
}

RUVO_NATIVE(jstring, TimeRange_1getStartTime)(JNIEnv* env, jclass, jlong self, jobject) {
    // The core's string becomes a new Java string on each call; getEndTime works the same way.
    return guarded<jstring>(env, [&] {
        auto& range = receiver<core::Time_range>(env, self);
        return string_result(env, translated(env, [&] { return range.get_start_time(); }));
    });
}

RUVO_NATIVE(jstring, TimeRange_1getEndTime)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jstring>(env, [&] {
        auto& range = receiver<core::Time_range>(env, self);
        return string_result(env, translated(env, [&] { return range.get_end_time(); }));
    });
}
