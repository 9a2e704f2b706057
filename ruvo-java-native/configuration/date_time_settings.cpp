// DateTimeSettings: the terminal's clock text, time zone and display formats. The time zone goes
// out as a new Java object of its own kind that shares the core's time zone.
#include "configuration/core_names.h"
#include "runtime/shared_exports.h"

namespace core = velkor::ruvo;
using namespace ruvo_jni;

using Settings = core::Date_time_settings;

// Only a default constructor exists; every field is set afterward through the setters.
RUVO_NATIVE(jlong, new_1DateTimeSettings)(JNIEnv* env, jclass) {
    return guarded<jlong>(env, [&] { return translated(env, [&] { return raw_handle(new Settings()); }); });
}

RUVO_NATIVE(jstring, DateTimeSettings_1getDateTime)(JNIEnv* env, jclass, jlong self, jobject) {
    // The date and time cross as one text, with no parsing in this file.
    return get_text(env, self, &Settings::get_date_time);
}

RUVO_NATIVE(void, DateTimeSettings_1setDateTime)(JNIEnv* env, jclass, jlong self, jobject, jstring date_time) {
    set_text(env, self, &Settings::set_date_time, date_time);
}

// No time zone, or one of neither kind, is "Unknown TimeZoneSettings type".
RUVO_NATIVE(jobject, DateTimeSettings_1getTimeZone)(JNIEnv* env, jclass, jlong self, jobject) {
    return guarded<jobject>(env, [&] {
        auto& settings = receiver<Settings>(env, self);
        // The zone is fetched inside translated, then tested for emptiness before any Java object
        // is made.
        const auto zone = translated(env, [&] { return settings.get_time_zone(); });
        constexpr const char* unknown = "Unknown TimeZoneSettings type";
        // An empty zone stops here with a java.lang.Exception carrying the same text proxy_object
        // is given for an unmatched kind.
        if (!zone) stop_with(env, "java/lang/Exception", unknown);
        // proxy_object is given the two kinds, predefined then custom, each with its Java class;
        // all three time-zone classes are listed as held classes in core_names.h.
        return proxy_object(env, zone, unknown,
                            as<core::Predefined_time_zone_settings>("velkor/ruvo/api/PredefinedTimeZoneSettings"),
                            as<core::Custom_time_zone_settings>("velkor/ruvo/api/CustomTimeZoneSettings"));
    });
}

// A time-zone handle of 0 sets no time zone.
RUVO_NATIVE(void, DateTimeSettings_1setTimeZone)(JNIEnv* env, jclass, jlong self, jobject, jlong zone, jobject) {
    guarded<void>(env, [&] {
        auto& settings = receiver<Settings>(env, self);
        // shared_ptr_arg takes only the handle, without env, and the setter receives the zone as a
        // shared pointer.
        const auto time_zone = shared_ptr_arg<core::Time_zone_settings>(zone);
        translated(env, [&] { settings.set_time_zone(time_zone); });
    });
}

RUVO_NATIVE(jint, DateTimeSettings_1getDateDisplayFormat)(JNIEnv* env, jclass, jlong self, jobject) {
    // Each display format crosses as a Java int through get_value and set_value.
    return get_value(env, self, &Settings::get_date_display_format);
}

RUVO_NATIVE(void, DateTimeSettings_1setDateDisplayFormat)(JNIEnv* env, jclass, jlong self, jobject, jint format) {
    set_value(env, self, &Settings::set_date_display_format, format);
}

RUVO_NATIVE(jint, DateTimeSettings_1getTimeDisplayFormat)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Settings::get_time_display_format);
}

RUVO_NATIVE(void, DateTimeSettings_1setTimeDisplayFormat)(JNIEnv* env, jclass, jlong self, jobject, jint format) {
    set_value(env, self, &Settings::set_time_display_format, format);
}

RUVO_NATIVE(jint, DateTimeSettings_1getHourDisplayFormat)(JNIEnv* env, jclass, jlong self, jobject) {
    return get_value(env, self, &Settings::get_hour_display_format);
}

RUVO_NATIVE(void, DateTimeSettings_1setHourDisplayFormat)(JNIEnv* env, jclass, jlong self, jobject, jint format) {
    set_value(env, self, &Settings::set_hour_display_format, format);
}

// Releases the core settings behind a handle from new_1DateTimeSettings.
RUVO_DELETE_OBJECT(DateTimeSettings, Date_time_settings)
