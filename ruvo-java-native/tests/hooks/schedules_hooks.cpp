// Test hooks for schedules: names of exact bytes in schedule values and in a device's store, and
// whether a device holds a door-open schedule.
#include <jni.h>

#include <string>

#include "hook_support.h"
#include "velkor/ruvo/schedules.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/schedule_store.h"
#include "velkor_ruvo_testing_SimSchedules.h"

namespace sim = velkor::ruvo::sim;
using velkor::ruvo::Access_schedule;
using velkor::ruvo::Holiday_schedule;
using velkor::ruvo::Time_range;

namespace {
// Runs f on the device's schedule store while the device is locked. When no device has the id, f
// is never called, so each caller's default result (false, 0, nothing stored) stands.
template <class F>
void with_store(jlong id, F f) {
    auto device = sim::device_by_id(static_cast<long>(id));
    if (device) device->locked([&](sim::Device& d) { f(d.area<sim::Schedule_store>()); });
}
}  // namespace

extern "C" {

// The name comes from a Java byte array through raw_text, not from a jstring, so tests choose the
// exact bytes stored.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimSchedules_setRawAccessName(JNIEnv* env, jclass, jlong schedule,
                                                                              jbyteArray name) {
    hooks::at<Access_schedule>(schedule)->set_schedule_name(hooks::raw_text(env, name));
}

JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimSchedules_setRawHolidayName(JNIEnv* env, jclass, jlong schedule,
                                                                               jbyteArray name) {
    hooks::at<Holiday_schedule>(schedule)->set_schedule_name(hooks::raw_text(env, name));
}

// Copies the stored name into a new Java byte array of exactly size() bytes, so embedded zero
// bytes and non-UTF-8 bytes come back unchanged.
JNIEXPORT jbyteArray JNICALL Java_velkor_ruvo_testing_SimSchedules_rawAccessName(JNIEnv* env, jclass, jlong schedule) {
    const std::string name = hooks::at<Access_schedule>(schedule)->get_schedule_name();
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(name.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(name.size()), reinterpret_cast<const jbyte*>(name.data()));
    return bytes;
}

// Builds a fresh schedule with only index and name set and writes it into the device's access map
// under that index. insert_or_assign replaces any schedule already at the index, and an unknown
// device id stores nothing.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimSchedules_putRawAccessSchedule(JNIEnv* env, jclass, jlong device,
                                                                                  jlong index, jbyteArray name) {
    Access_schedule schedule;
    // The jlong is narrowed to unsigned int. With a 32-bit unsigned int, -1 becomes 4294967295 and
    // larger values keep only their low 32 bits.
    schedule.set_schedule_index(static_cast<unsigned int>(index));
    schedule.set_schedule_name(hooks::raw_text(env, name));
    // The map key is read back from the schedule, so it is the narrowed index, not the raw jlong.
    with_store(device,
               [&](sim::Schedule_store& s) { s.access.insert_or_assign(schedule.get_schedule_index(), schedule); });
}

// Works like putRawAccessSchedule, plus a time range built from the two Java strings. Holiday
// schedules go into a separate map, so the same index can exist both there and among access
// schedules.
JNIEXPORT void JNICALL Java_velkor_ruvo_testing_SimSchedules_putRawHolidaySchedule(JNIEnv* env, jclass, jlong device,
                                                                                   jlong index, jbyteArray name,
                                                                                   jstring start, jstring end) {
    Holiday_schedule schedule;
    schedule.set_schedule_index(static_cast<unsigned int>(index));
    schedule.set_schedule_name(hooks::raw_text(env, name));
    schedule.set_time_range(Time_range(hooks::text(env, start), hooks::text(env, end)));
    with_store(device,
               [&](sim::Schedule_store& s) { s.holidays.insert_or_assign(schedule.get_schedule_index(), schedule); });
}

// Answers false both when the device has no door-open schedule and when no device has that id.
JNIEXPORT jboolean JNICALL Java_velkor_ruvo_testing_SimSchedules_hasDoorOpenSchedule(JNIEnv*, jclass, jlong device) {
    bool stored = false;
    with_store(device, [&](sim::Schedule_store& s) { stored = s.door_open.has_value(); });
    return stored ? JNI_TRUE : JNI_FALSE;
}

// Counts holiday schedules when holidays is true and access schedules otherwise. An unknown device
// gives 0.
JNIEXPORT jlong JNICALL Java_velkor_ruvo_testing_SimSchedules_storedCount(JNIEnv*, jclass, jlong device,
                                                                          jboolean holidays) {
    std::size_t count = 0;
    with_store(device, [&](sim::Schedule_store& s) { count = holidays ? s.holidays.size() : s.access.size(); });
    return static_cast<jlong>(count);
}

}  // extern "C"
