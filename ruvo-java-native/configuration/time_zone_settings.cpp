// TimeZoneSettings and its two kinds, PredefinedTimeZoneSettings and CustomTimeZoneSettings, all
// held through holders: the core shares time zones with the date-time settings. A time zone of
// either kind reaches the base natives through the base holder its upcast makes.
#include "configuration/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Predefined = core::Predefined_time_zone_settings;
using Custom = core::Custom_time_zone_settings;

// self must resolve as a Time_zone_settings holder, so a predefined or custom handle first goes
// through its upcast native. get_type then tells Java which kind the time zone is.
RUVO_NATIVE(jint, TimeZoneSettings_1GetTimeZoneType)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &core::Time_zone_settings::get_type);
}

// Base holders are released with RUVO_DELETE_HOLDER rather than RUVO_DELETE_OBJECT, because the
// handle names a holder and not a bare object.
RUVO_DELETE_HOLDER(TimeZoneSettings, Time_zone_settings)

RUVO_NATIVE(jlong, new_1PredefinedTimeZoneSettings)(JNIEnv* env, jclass) {
    // new_holder wraps the new Predefined_time_zone_settings in a holder and returns that holder's
    // handle, unlike the raw handles of the other settings classes. The accessors below resolve
    // self through this holder.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Predefined>(); }); });
}

// The predefined zone is chosen by a text name, which crosses through get_text/set_text.
RUVO_NATIVE(jstring, PredefinedTimeZoneSettings_1getPredefinedTimeZone)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_text(env, self, &Predefined::get_predefined_time_zone);
}

RUVO_NATIVE(void, PredefinedTimeZoneSettings_1setPredefinedTimeZone)
(JNIEnv* env, jclass, jlong self, jobject, jstring name) {
    set_text(env, self, &Predefined::set_predefined_time_zone, name);
}

// The daylight flag crosses as jboolean through get_flag/set_flag.
RUVO_NATIVE(jboolean, PredefinedTimeZoneSettings_1getObserveDaylightSavingTime)
(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Predefined::get_observe_daylight_saving_time);
}

RUVO_NATIVE(void, PredefinedTimeZoneSettings_1setObserveDaylightSavingTime)
(JNIEnv* env, jclass, jlong self, jobject, jboolean observe) {
    set_flag(env, self, &Predefined::set_observe_daylight_saving_time, observe);
}

// Builds, from a predefined holder, the base holder that the TimeZoneSettings natives need. The
// delete native for this kind is RUVO_DELETE_HOLDER, matching how new_holder built it.
RUVO_SMART_UPCAST(PredefinedTimeZoneSettings, Predefined_time_zone_settings, Time_zone_settings)
RUVO_DELETE_HOLDER(PredefinedTimeZoneSettings, Predefined_time_zone_settings)

RUVO_NATIVE(jlong, new_1CustomTimeZoneSettings)(JNIEnv* env, jclass) {
    // The custom kind is built the same way, as a holder from new_holder, so RUVO_DELETE_HOLDER at
    // the end releases its handle.
    return guarded<jlong>(env, [&] { return translated(env, [&] { return new_holder<Custom>(); }); });
}

// The offset crosses as jint through get_value/set_value, as do month and day-in-week below. Week
// in month and hour of day cross as jlong through get_uint/set_uint.
RUVO_NATIVE(jint, CustomTimeZoneSettings_1getUtcOffsetInQuarter)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Custom::get_UTC_offset_in_quarter);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setUtcOffsetInQuarter)
(JNIEnv* env, jclass, jlong self, jobject, jint offset) {
    set_value(env, self, &Custom::set_UTC_offset_in_quarter, offset);
}

RUVO_NATIVE(jint, CustomTimeZoneSettings_1getDaylightStartMonth)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Custom::get_daylight_start_month);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setDaylightStartMonth)
(JNIEnv* env, jclass, jlong self, jobject, jint month) {
    set_value(env, self, &Custom::set_daylight_start_month, month);
}

// The daylight start is made of four fields: month, week in month, day in week and hour of day.
// Each is set by its own native call.
RUVO_NATIVE(jlong, CustomTimeZoneSettings_1getDaylightStartWeekInMonth)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Custom::get_daylight_start_week_in_month);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setDaylightStartWeekInMonth)
(JNIEnv* env, jclass, jlong self, jobject, jlong week) {
    set_uint(env, self, &Custom::set_daylight_start_week_in_month, week);
}

RUVO_NATIVE(jint, CustomTimeZoneSettings_1getDaylightStartDayInWeek)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Custom::get_daylight_start_day_in_week);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setDaylightStartDayInWeek)
(JNIEnv* env, jclass, jlong self, jobject, jint day) {
    set_value(env, self, &Custom::set_daylight_start_day_in_week, day);
}

RUVO_NATIVE(jlong, CustomTimeZoneSettings_1getDaylightStartHourOfDay)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Custom::get_daylight_start_hour_of_day);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setDaylightStartHourOfDay)
(JNIEnv* env, jclass, jlong self, jobject, jlong hour) {
    set_uint(env, self, &Custom::set_daylight_start_hour_of_day, hour);
}

// The end of daylight time mirrors the start, with the same four fields and the same split between
// jint and jlong.
RUVO_NATIVE(jint, CustomTimeZoneSettings_1getDaylightEndMonth)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Custom::get_daylight_end_month);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setDaylightEndMonth)(JNIEnv* env, jclass, jlong self, jobject, jint month) {
    set_value(env, self, &Custom::set_daylight_end_month, month);
}

RUVO_NATIVE(jlong, CustomTimeZoneSettings_1getDaylightEndWeekInMonth)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Custom::get_daylight_end_week_in_month);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setDaylightEndWeekInMonth)
(JNIEnv* env, jclass, jlong self, jobject, jlong week) {
    set_uint(env, self, &Custom::set_daylight_end_week_in_month, week);
}

RUVO_NATIVE(jint, CustomTimeZoneSettings_1getDaylightEndDayInWeek)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Custom::get_daylight_end_day_in_week);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setDaylightEndDayInWeek)(JNIEnv* env, jclass, jlong self, jobject, jint day) {
    set_value(env, self, &Custom::set_daylight_end_day_in_week, day);
}

RUVO_NATIVE(jlong, CustomTimeZoneSettings_1getDaylightEndHourOfDay)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_uint(env, self, &Custom::get_daylight_end_hour_of_day);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setDaylightEndHourOfDay)
(JNIEnv* env, jclass, jlong self, jobject, jlong hour) {
    set_uint(env, self, &Custom::set_daylight_end_hour_of_day, hour);
}

// The custom kind has its own observe flag, bound to Custom's member and separate from the
// predefined kind's flag.
RUVO_NATIVE(jboolean, CustomTimeZoneSettings_1getObserveDaylightSavingTime)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_flag(env, self, &Custom::get_observe_daylight_saving_time);
}

RUVO_NATIVE(void, CustomTimeZoneSettings_1setObserveDaylightSavingTime)
(JNIEnv* env, jclass, jlong self, jobject, jboolean observe) {
    set_flag(env, self, &Custom::set_observe_daylight_saving_time, observe);
}

// Upcast and delete for the custom kind, the same pair as for the predefined kind.
RUVO_SMART_UPCAST(CustomTimeZoneSettings, Custom_time_zone_settings, Time_zone_settings)
RUVO_DELETE_HOLDER(CustomTimeZoneSettings, Custom_time_zone_settings)
