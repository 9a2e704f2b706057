// Day lists of time ranges between the core and Java: a day's ranges become a new
// java.util.ArrayList of TimeRange objects, and TimeRange objects are read back through their
// getters. Every class and method is looked up on each call; nothing is cached.
#pragma once

#include <jni.h>

#include <vector>

#include "runtime/collections.h"
#include "velkor/ruvo/status.h"

namespace ruvo_jni::schedules {

inline constexpr const char* no_such_method = "java/lang/NoSuchMethodException";

// The texts of a new ArrayList whose constructor or `add` is missing.
inline constexpr List_texts array_list_texts{"Invalid constructor TimeRange", "arrayList.Add not found"};

// The Java TimeRange class and its (start, end) constructor.
class Java_time_ranges {
public:
    explicit Java_time_ranges(JNIEnv* env);
    // A new local reference to a TimeRange equal to `range`.
    jobject make(const velkor::ruvo::Time_range& range) const;

private:
    JNIEnv* env_;
    Local<jclass> class_;
    jmethodID constructor_;
};

// Adds a new TimeRange for each range to `list`, in order.
void add_time_ranges(JNIEnv* env, const detail::Array_list& list, const std::vector<velkor::ruvo::Time_range>& ranges,
                     const Java_time_ranges& maker);

// A new ArrayList holding a new TimeRange for each range.
jobject time_range_list(JNIEnv* env, const std::vector<velkor::ruvo::Time_range>& ranges,
                        const Java_time_ranges& maker);

// One TimeRange object read through its getters; null, a missing class or getter raises
// NoSuchMethodException, a null start or end time NullPointerException "null string".
velkor::ruvo::Time_range time_range_arg(JNIEnv* env, jobject range);

// The `count` elements of `list`, read in order with its `get`.
std::vector<velkor::ruvo::Time_range> time_ranges_arg(JNIEnv* env, jobject list, jmethodID get, jint count);

// A method of an object's class; missing raises NoSuchMethodException with `text`.
jmethodID method_of(JNIEnv* env, jclass cls, const char* name, const char* descriptor, const char* text);

// Calls a String getter; the string's text, or NullPointerException "null string" for null.
std::string call_string(JNIEnv* env, jobject object, jmethodID getter);

}  // namespace ruvo_jni::schedules
