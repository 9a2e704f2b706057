/*
 * Converts time ranges both ways between core Time_range values and Java TimeRange objects.
 * Java_time_ranges looks up the class and its (String, String) constructor when it is built, then
 * makes one object per range; add_time_ranges and time_range_list place those objects in a new
 * ArrayList. time_range_arg and time_ranges_arg read objects back by calling getStartTime and then
 * getEndTime. A pending-exception check follows each JNI call that can throw.
 */
#include "access/schedule_lists.h"

#include <string>

namespace ruvo_jni::schedules {

namespace core = velkor::ruvo;

Java_time_ranges::Java_time_ranges(JNIEnv* env)
    : env_(env),
      class_(env, find_class(env, "velkor/ruvo/api/TimeRange", no_such_method, "velkor/ruvo/api/TimeRange not found")),
      constructor_(find_method(env, class_.get(), "<init>", "(Ljava/lang/String;Ljava/lang/String;)V", no_such_method,
                               "TimeRange constructor not found")) {}

// Both strings are made before NewObject and held in Locals for the call. stop_if_pending right
// after NewObject stops on a failed construction before any object is returned.
jobject Java_time_ranges::make(const core::Time_range& range) const {
    Local<jstring> start(env_, string_result(env_, range.get_start_time()));
    Local<jstring> end(env_, string_result(env_, range.get_end_time()));
    jobject object = env_->NewObject(class_.get(), constructor_, start.get(), end.get());
    stop_if_pending(env_);
    return object;
}

void add_time_ranges(JNIEnv* env, const detail::Array_list& list, const std::vector<core::Time_range>& ranges,
                     const Java_time_ranges& maker) {
    for (const auto& range : ranges) {
        Local<> element(env, maker.make(range));
        detail::add_to_list(env, list, element.get());
    }
}

// owner holds the list while elements are added, and release passes it to the caller only after
// every range was added.
jobject time_range_list(JNIEnv* env, const std::vector<core::Time_range>& ranges, const Java_time_ranges& maker) {
    detail::Array_list list = detail::new_array_list(env, array_list_texts);
    Local<> owner(env, list.list);
    add_time_ranges(env, list, ranges, maker);
    return owner.release();
}

jmethodID method_of(JNIEnv* env, jclass cls, const char* name, const char* descriptor, const char* text) {
    jmethodID id = env->GetMethodID(cls, name, descriptor);
    if (id == nullptr) stop_with(env, no_such_method, text);
    return id;
}

// The pending-exception check comes before string_arg reads the result, so a throwing getter never
// reaches the conversion.
std::string call_string(JNIEnv* env, jobject object, jmethodID getter) {
    Local<jstring> value(env, static_cast<jstring>(env->CallObjectMethod(object, getter)));
    stop_if_pending(env);
    return string_arg(env, value.get());
}

// The class comes from the object itself, so any object with both getters is accepted. Start is
// read before end, and a failure in either returns no Time_range.
core::Time_range time_range_arg(JNIEnv* env, jobject range) {
    if (range == nullptr) stop_with(env, no_such_method, "timeRangeObject is null");
    Local<jclass> cls(env, env->GetObjectClass(range));
    if (cls.get() == nullptr) stop_with(env, no_such_method, "timeRangeClazz is null");
    const std::string start = call_string(
        env, range, method_of(env, cls.get(), "getStartTime", "()Ljava/lang/String;", "getStartTimeMethodId is null"));
    const std::string end = call_string(
        env, range, method_of(env, cls.get(), "getEndTime", "()Ljava/lang/String;", "getEndTimeMethodId is null"));
    return core::Time_range(start, end);
}

// count comes from the caller, and get is called with 0 to count-1 in order. A null element is
// passed on to time_range_arg, which refuses it.
std::vector<core::Time_range> time_ranges_arg(JNIEnv* env, jobject list, jmethodID get, jint count) {
    std::vector<core::Time_range> ranges;
    for (jint j = 0; j < count; ++j) {
        Local<> element(env, env->CallObjectMethod(list, get, j));
        stop_if_pending(env);
        ranges.push_back(time_range_arg(env, element.get()));
    }
    return ranges;
}

}  // namespace ruvo_jni::schedules
