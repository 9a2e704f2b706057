// ScheduleManager: the schedules of a terminal, made by the terminal's factory. Its destructor is not
// virtual: the delete destroys exactly this class.
//
// Access and holiday schedules cross as Java lists of AccessSchedule and HolidaySchedule objects,
// built through their Java constructors and setters and read back through their getters. A list
// is converted whole before the one core call, so a failure stores nothing.
#include <string>
#include <vector>

#include "access/schedule_lists.h"
#include "access/schedule_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;
using namespace ruvo_jni::schedules;

namespace {

constexpr const char* no_class = "java/lang/NoClassDefFoundError";
constexpr int days_in_week = 7;

// A class of the API looked up to build objects of it; missing raises NoSuchMethodException.
jclass value_class(JNIEnv* env, const char* class_path) {
    return find_class(env, class_path, no_such_method, (std::string(class_path) + " not found").c_str());
}

// A new object made with its "()V" constructor.
jobject new_object(JNIEnv* env, jclass cls, jmethodID init) {
    jobject object = env->NewObject(cls, init);
    stop_if_pending(env);
    return object;
}

// Calls a void setter of a built object.
template <class... Args>
void call_setter(JNIEnv* env, jobject object, jmethodID setter, Args... args) {
    env->CallVoidMethod(object, setter, args...);
    stop_if_pending(env);
}

// Element i of a Java list with its class: null elements are refused.
jobject list_element(JNIEnv* env, jobject list, jmethodID get, jint i) {
    jobject element = env->CallObjectMethod(list, get, i);
    stop_if_pending(env);
    if (element == nullptr) stop_with_null_pointer(env, "null list element");
    return element;
}

// Reads a Java list argument element by element: `read(element, class)` gives each core value.
template <class T, class Read>
std::vector<T> schedules_arg(JNIEnv* env, jobject list, Read read) {
    if (list == nullptr) stop_with_null_pointer(env, "null list");
    const jint count = detail::list_size(env, list);
    const jmethodID get = detail::list_get_method(env, list);
    std::vector<T> schedules;
    for (jint i = 0; i < count; ++i) {
        Local<> element(env, list_element(env, list, get, i));
        Local<jclass> cls(env, env->GetObjectClass(element.get()));
        schedules.push_back(read(element.get(), cls.get()));
    }
    return schedules;
}

// The name and index of a schedule read through its getters.
template <class S>
void read_name_and_index(JNIEnv* env, jobject element, jclass cls, S& schedule, const char* no_name,
                         const char* no_index) {
    const std::string name =
        call_string(env, element, method_of(env, cls, "getScheduleName", "()Ljava/lang/String;", no_name));
    translated(env, [&] { schedule.set_schedule_name(name); });
    const jlong index = env->CallLongMethod(element, method_of(env, cls, "getScheduleIndex", "()J", no_index));
    stop_if_pending(env);
    translated(env, [&] { schedule.set_schedule_index(uint_arg(index)); });
}

// The name and index of a built schedule object, set through its setters.
template <class S>
void write_name_and_index(JNIEnv* env, jobject object, jmethodID set_index, jmethodID set_name, const S& schedule) {
    const unsigned int index = translated(env, [&] { return schedule.get_schedule_index(); });
    call_setter(env, object, set_index, uint_result(index));
    const std::string name = translated(env, [&] { return schedule.get_schedule_name(); });
    Local<jstring> text(env, string_result(env, name));
    call_setter(env, object, set_name, text.get());
}

// --- access schedules --------------------------------------------------------------------------

// The seven day lists of one AccessSchedule object, read into `schedule`. An empty day keeps what
// the new schedule holds.
void read_days(JNIEnv* env, jobject element, jclass cls, core::Access_schedule& schedule) {
    const jmethodID get_day =
        method_of(env, cls, "getDaySchedule", "(Lvelkor/ruvo/api/ScheduleDay;)Ljava/util/ArrayList;",
                  "AccessSchedule.getDaySchedule not found");
    const Java_enum days(env, "velkor/ruvo/api/ScheduleDay");
    for (jint d = 0; d < days_in_week; ++d) {
        Local<> constant(env, days.make(d));
        if (constant.get() == nullptr) stop_with(env, no_such_method, "scheduleDayEnum is null");
        Local<> day_list(env, env->CallObjectMethod(element, get_day, constant.get()));
        stop_if_pending(env);
        if (day_list.get() == nullptr) stop_with(env, no_such_method, "scheduleDay is null");
        const jint count = detail::list_size(env, day_list.get());
        if (count == 0) continue;
        Local<jclass> day_class(env, env->GetObjectClass(day_list.get()));
        if (day_class.get() == nullptr) stop_with(env, no_such_method, "arrayListTimeClazz is null");
        Local<jclass> array_list(env,
                                 find_class(env, "java/util/ArrayList", no_class, "java.util.ArrayList not found"));
        const jmethodID get = method_of(env, array_list.get(), "get", "(I)Ljava/lang/Object;", "getMethodId is null");
        const auto ranges = time_ranges_arg(env, day_list.get(), get, count);
        translated(env, [&] { schedule.set_day_schedule(enum_arg<core::Schedule_day>(d), ranges); });
    }
}

core::Access_schedule access_schedule_arg(JNIEnv* env, jobject element, jclass cls) {
    core::Access_schedule schedule;
    read_name_and_index(env, element, cls, schedule, "AccessSchedule.getScheduleName not found",
                        "AccessSchedule.getScheduleIndex not found");
    read_days(env, element, cls, schedule);
    return schedule;
}

// What building AccessSchedule objects needs, looked up in this order after the result list.
struct Access_schedule_builder {
    explicit Access_schedule_builder(JNIEnv* env)
        : env(env),
          cls(env, value_class(env, "velkor/ruvo/api/AccessSchedule")),
          init(find_method(env, cls.get(), "<init>", "()V", no_such_method, "AccessSchedule constructor not found")),
          set_index(find_method(env, cls.get(), "setScheduleIndex", "(J)V", no_such_method,
                                "AccessSchedule.setScheduleIndex method not found")),
          set_name(find_method(env, cls.get(), "setScheduleName", "(Ljava/lang/String;)V", no_such_method,
                               "AccessSchedule.setScheduleName method not found")),
          set_day(find_method(env, cls.get(), "setDaySchedule", "(Lvelkor/ruvo/api/ScheduleDay;Ljava/util/ArrayList;)V",
                              no_such_method, "AccessSchedule.setDaySchedule method not found")),
          days(env, "velkor/ruvo/api/ScheduleDay"),
          ranges(env) {}

    // A new local reference to a new AccessSchedule.
    jobject create() const { return new_object(env, cls.get(), init); }

    // Makes `object` equal to `schedule`, every day set.
    void fill(jobject object, core::Access_schedule& schedule) const {
        write_name_and_index(env, object, set_index, set_name, schedule);
        for (jint d = 0; d < days_in_week; ++d) {
            const auto day =
                translated(env, [&] { return schedule.get_day_schedule(enum_arg<core::Schedule_day>(d)); });
            Local<> list(env, time_range_list(env, day, ranges));
            Local<> constant(env, days.make(d));
            call_setter(env, object, set_day, constant.get(), list.get());
        }
    }

    JNIEnv* env;
    Local<jclass> cls;
    jmethodID init;
    jmethodID set_index;
    jmethodID set_name;
    jmethodID set_day;
    Java_enum days;
    Java_time_ranges ranges;
};

// --- holiday schedules -------------------------------------------------------------------------

core::Holiday_schedule holiday_schedule_arg(JNIEnv* env, jobject element, jclass cls) {
    core::Holiday_schedule schedule;
    read_name_and_index(env, element, cls, schedule, "HolidaySchedule.getScheduleName not found",
                        "Holidaychedule.getScheduleIndex not found");
    const jmethodID get_range =
        method_of(env, cls, "getTimeRange", "()Lvelkor/ruvo/api/TimeRange;", "Holidaychedule.getTimeRange not found");
    Local<> range(env, env->CallObjectMethod(element, get_range));
    stop_if_pending(env);
    const core::Time_range value = time_range_arg(env, range.get());
    translated(env, [&] { schedule.set_time_range(value); });
    return schedule;
}

struct Holiday_schedule_builder {
    explicit Holiday_schedule_builder(JNIEnv* env)
        : env(env),
          cls(env, value_class(env, "velkor/ruvo/api/HolidaySchedule")),
          init(find_method(env, cls.get(), "<init>", "()V", no_such_method, "HolidaySchedule constructor not found")),
          set_index(find_method(env, cls.get(), "setScheduleIndex", "(J)V", no_such_method,
                                "HolidaySchedule.setScheduleIndex method not found")),
          set_name(find_method(env, cls.get(), "setScheduleName", "(Ljava/lang/String;)V", no_such_method,
                               "HolidaySchedule.setScheduleName method not found")),
          set_range(find_method(env, cls.get(), "setTimeRange", "(Lvelkor/ruvo/api/TimeRange;)V", no_such_method,
                                "HolidaySchedule.setTimeRange method not found")),
          ranges(env) {}

    jobject create() const { return new_object(env, cls.get(), init); }

    void fill(jobject object, const core::Holiday_schedule& schedule) const {
        write_name_and_index(env, object, set_index, set_name, schedule);
        const core::Time_range range = translated(env, [&] { return schedule.get_time_range(); });
        Local<> java_range(env, ranges.make(range));
        call_setter(env, object, set_range, java_range.get());
    }

    JNIEnv* env;
    Local<jclass> cls;
    jmethodID init;
    jmethodID set_index;
    jmethodID set_name;
    jmethodID set_range;
    Java_time_ranges ranges;
};

// Frees the native object of a schedule object that a failed retrieve drops. The schedule classes
// free their native objects only through delete(), and the caller never receives these objects, so
// without this they would stay allocated for good. Keeps the pending exception.
void free_dropped(JNIEnv* env, jobject object) noexcept {
    if (object == nullptr) return;
    Local<jthrowable> pending(env, env->ExceptionOccurred());
    env->ExceptionClear();
    Local<jclass> cls(env, env->GetObjectClass(object));
    const jmethodID free = env->GetMethodID(cls.get(), "delete", "()V");
    if (free != nullptr) env->CallVoidMethod(object, free);
    env->ExceptionClear();
    if (pending.get() != nullptr) env->Throw(pending.get());
}

// Frees the objects already in a dropped result list, one at a time.
void free_dropped_list(JNIEnv* env, jobject list) noexcept {
    Local<jthrowable> pending(env, env->ExceptionOccurred());
    env->ExceptionClear();
    Local<jclass> cls(env, env->GetObjectClass(list));
    const jmethodID size = env->GetMethodID(cls.get(), "size", "()I");
    const jmethodID get = env->GetMethodID(cls.get(), "get", "(I)Ljava/lang/Object;");
    const jint count = (size != nullptr && get != nullptr) ? env->CallIntMethod(list, size) : 0;
    for (jint i = 0; i < count && !env->ExceptionCheck(); ++i) {
        Local<> element(env, env->CallObjectMethod(list, get, i));
        free_dropped(env, element.get());
    }
    env->ExceptionClear();
    if (pending.get() != nullptr) env->Throw(pending.get());
}

// The result list of a retrieve: made before the builder's look-ups, then one object per schedule.
// A failure part-way frees the native objects of every schedule object built so far.
template <class Builder, class S>
jobject schedules_result(JNIEnv* env, std::vector<S>& schedules) {
    detail::Array_list list = detail::new_array_list(env, array_list_texts);
    Local<> owner(env, list.list);
    const Builder builder(env);
    for (auto& schedule : schedules) {
        Local<> element(env, builder.create());
        try {
            builder.fill(element.get(), schedule);
            detail::add_to_list(env, list, element.get());
        } catch (...) {
            free_dropped(env, element.get());
            free_dropped_list(env, list.list);
            throw;
        }
    }
    return owner.release();
}

}  // namespace

RUVO_DELETE_OBJECT(ScheduleManager, Schedule_manager)

RUVO_NATIVE(jobject, ScheduleManager_1retrieveAccessScheduleByIndex)
(JNIEnv* env, jclass, jlong self, jobject, jintArray indexes) {
    return guarded<jobject>(env, [&] {
        auto& manager = receiver<core::Schedule_manager>(env, self);
        const auto wanted = uint_array_arg(env, indexes);
        auto schedules = translated(env, [&] { return manager.retrieve_access_schedule_by_index(wanted); });
        return schedules_result<Access_schedule_builder>(env, schedules);
    });
}

RUVO_NATIVE(void, ScheduleManager_1storeAccessSchedule)(JNIEnv* env, jclass, jlong self, jobject, jobject list) {
    guarded<void>(env, [&] {
        auto& manager = receiver<core::Schedule_manager>(env, self);
        const auto schedules = schedules_arg<core::Access_schedule>(
            env, list, [env](jobject element, jclass cls) { return access_schedule_arg(env, element, cls); });
        translated(env, [&] { manager.store_access_schedule(schedules); });
    });
}

RUVO_NATIVE(void, ScheduleManager_1deleteAccessSchedule)(JNIEnv* env, jclass, jlong self, jobject, jintArray indexes) {
    guarded<void>(env, [&] {
        auto& manager = receiver<core::Schedule_manager>(env, self);
        const auto doomed = uint_array_arg(env, indexes);
        translated(env, [&] { manager.delete_access_schedule(doomed); });
    });
}

RUVO_NATIVE(jobject, ScheduleManager_1retrieveHolidayScheduleByIndex)
(JNIEnv* env, jclass, jlong self, jobject, jintArray indexes) {
    return guarded<jobject>(env, [&] {
        auto& manager = receiver<core::Schedule_manager>(env, self);
        const auto wanted = uint_array_arg(env, indexes);
        auto schedules = translated(env, [&] { return manager.retrieve_holiday_schedule_by_index(wanted); });
        return schedules_result<Holiday_schedule_builder>(env, schedules);
    });
}

RUVO_NATIVE(void, ScheduleManager_1storeHolidaySchedule)(JNIEnv* env, jclass, jlong self, jobject, jobject list) {
    guarded<void>(env, [&] {
        auto& manager = receiver<core::Schedule_manager>(env, self);
        const auto schedules = schedules_arg<core::Holiday_schedule>(
            env, list, [env](jobject element, jclass cls) { return holiday_schedule_arg(env, element, cls); });
        translated(env, [&] { manager.store_holiday_schedule(schedules); });
    });
}

RUVO_NATIVE(void, ScheduleManager_1deleteHolidaySchedule)(JNIEnv* env, jclass, jlong self, jobject, jintArray indexes) {
    guarded<void>(env, [&] {
        auto& manager = receiver<core::Schedule_manager>(env, self);
        const auto doomed = uint_array_arg(env, indexes);
        translated(env, [&] { manager.delete_holiday_schedule(doomed); });
    });
}

RUVO_NATIVE(jlong, ScheduleManager_1retrieveDoorOpenSchedule)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jlong>(env, [&] {
        auto& manager = receiver<core::Schedule_manager>(env, self);
        return new_copy(translated(env, [&] { return manager.retrieve_door_open_schedule(); }));
    });
}

RUVO_NATIVE(void, ScheduleManager_1storeDoorOpenSchedule)
(JNIEnv* env, jclass, jlong self, jobject, jlong schedule, jobject) {
    guarded<void>(env, [&] {
        auto& manager = receiver<core::Schedule_manager>(env, self);
        const auto& week = const_ref_arg<core::Week_schedule>(env, schedule);
        translated(env, [&] { manager.store_door_open_schedule(week); });
    });
}

RUVO_NATIVE(void, ScheduleManager_1deleteDoorOpenSchedule)(JNIEnv* env, jclass, jlong self, jobject) {
    guarded<void>(env, [&] {
        auto& manager = receiver<core::Schedule_manager>(env, self);
        translated(env, [&] { manager.delete_door_open_schedule(); });
    });
}
