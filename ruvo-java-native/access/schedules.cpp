// WeekSchedule, AccessSchedule and HolidaySchedule. None of their destructors is virtual: each
// class has its own delete, and an access schedule is freed only as an access schedule.
#include "access/schedule_lists.h"
#include "access/schedule_names.h"
#include "runtime/shared_exports.h"
#include "terminal/core_names.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using namespace ruvo_jni::schedules;

// --- WeekSchedule ------------------------------------------------------------------------------

RUVO_NATIVE(jlong, new_1WeekSchedule)(JNIEnv* env, jclass) {
    // The new Week_schedule crosses to Java as its raw address in a jlong. Every later native of
    // this class takes that value back as self, and it stays alive until WeekSchedule's delete
    // export is called.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new core::Week_schedule()); }); });
}

// Only handles made by new_1WeekSchedule belong here. One from new_1AccessSchedule goes to
// AccessSchedule's delete, even when Java has viewed it as a week schedule.
RUVO_DELETE_OBJECT(WeekSchedule, Week_schedule)

RUVO_NATIVE(jobject, WeekSchedule_1getDaySchedule)(JNIEnv* env, jclass, jlong self, jobject, jint day) {
    return guarded<jobject>(env, [&] {
        auto& week = receiver<core::Week_schedule>(env, self);
        // The core ranges are read before the Java list exists, so a failing core call leaves no
        // list to clean up.
        const auto ranges = translated(env, [&] { return week.get_day_schedule(enum_arg<core::Schedule_day>(day)); });
        detail::Array_list list = detail::new_array_list(env, array_list_texts);
        // owner holds the list's reference while the ranges are added; only the release on the
        // return path hands it to the caller.
        Local<> owner(env, list.list);
        // One maker is built and reused for every range added to the list.
        const Java_time_ranges maker(env);
        add_time_ranges(env, list, ranges, maker);
        return owner.release();
    });
}

RUVO_NATIVE(void, WeekSchedule_1setDaySchedule)(JNIEnv* env, jclass, jlong self, jobject, jint day, jobject list) {
    guarded<void>(env, [&] {
        auto& week = receiver<core::Week_schedule>(env, self);
        // The null check comes first so that list_size is never called on a null list.
        if (list == nullptr) stop_with_null_pointer(env, "null list");
        const jint count = detail::list_size(env, list);
        // The size and the list's get method are looked up once and passed in, so time_ranges_arg
        // works from this count.
        const auto ranges = time_ranges_arg(env, list, detail::list_get_method(env, list), count);
        // The day changes in a single core call, with the vector already fully converted.
        translated(env, [&] { week.set_day_schedule(enum_arg<core::Schedule_day>(day), ranges); });
    });
}

// --- AccessSchedule ----------------------------------------------------------------------------

RUVO_NATIVE(jlong, new_1AccessSchedule)(JNIEnv* env, jclass) {
    return guarded<jlong>(env,
                          [&] { return translated(env, [&] { return raw_handle(new core::Access_schedule()); }); });
}

// The upcast export that follows gives Java the Week_schedule base of an access schedule. That
// base handle must not reach WeekSchedule's delete, since the destructors are not virtual and
// freeing goes through this class's own delete.
RUVO_DELETE_OBJECT(AccessSchedule, Access_schedule)
RUVO_UPCAST(AccessSchedule, Access_schedule, Week_schedule)

RUVO_NATIVE(jlong, AccessSchedule_1getScheduleIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    // The unsigned index crosses as a jlong, which is wide enough for a value like 4294967295 that
    // a jint cannot hold.
    return get_uint(env, self, &core::Access_schedule::get_schedule_index);
}

RUVO_NATIVE(void, AccessSchedule_1setScheduleIndex)(JNIEnv* env, jclass, jlong self, jobject, jlong index) {
    set_uint(env, self, &core::Access_schedule::set_schedule_index, index);
}

RUVO_NATIVE(jstring, AccessSchedule_1getScheduleName)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &core::Access_schedule::get_schedule_name);
}

RUVO_NATIVE(void, AccessSchedule_1setScheduleName)(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    set_text(env, self, &core::Access_schedule::set_schedule_name, name);
}

// --- HolidaySchedule ---------------------------------------------------------------------------

RUVO_NATIVE(jlong, new_1HolidaySchedule)(JNIEnv* env, jclass) {
    return guarded<jlong>(env,
                          [&] { return translated(env, [&] { return raw_handle(new core::Holiday_schedule()); }); });
}

RUVO_DELETE_OBJECT(HolidaySchedule, Holiday_schedule)

RUVO_NATIVE(jlong, HolidaySchedule_1getScheduleIndex)(JNIEnv* env, jclass, jlong self, jobject) {
    // Holiday schedules have no upcast export; index and name are handled the same way as for
    // access schedules.
    return get_uint(env, self, &core::Holiday_schedule::get_schedule_index);
}

RUVO_NATIVE(void, HolidaySchedule_1setScheduleIndex)(JNIEnv* env, jclass, jlong self, jobject, jlong index) {
    set_uint(env, self, &core::Holiday_schedule::set_schedule_index, index);
}

RUVO_NATIVE(jstring, HolidaySchedule_1getScheduleName)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &core::Holiday_schedule::get_schedule_name);
}

RUVO_NATIVE(void, HolidaySchedule_1setScheduleName)(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    set_text(env, self, &core::Holiday_schedule::set_schedule_name, name);
}

RUVO_NATIVE(jlong, HolidaySchedule_1getTimeRange)(JNIEnv* env, jclass, jlong self, jobject) {
    // The time range crosses as a jlong handle to a Time_range rather than as separate fields.
    return get_copy(env, self, &core::Holiday_schedule::get_time_range);
}

RUVO_NATIVE(void, HolidaySchedule_1setTimeRange)(JNIEnv* env, jclass, jlong self, jobject, jlong range, jobject) {
    guarded<void>(env, [&] {
        auto& schedule = receiver<core::Holiday_schedule>(env, self);
        // value is the Time_range at the range handle, looked up before the core call and passed
        // to set_time_range by const reference.
        const core::Time_range& value = by_value_arg<core::Time_range>(env, range);
        translated(env, [&] { schedule.set_time_range(value); });
    });
}
