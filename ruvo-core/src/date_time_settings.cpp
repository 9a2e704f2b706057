/*
 * Holds a date/time string, an optional shared time zone and three display formats. Each getter
 * and setter reports itself as a named simulator operation through the shared read and write
 * helpers before it touches its field. The time zone setter is written out by hand instead.
 */
#include "velkor/ruvo/date_time_settings.h"

#include "value_fields.h"

namespace velkor::ruvo {

using fields::read;
using fields::write;

Date_time_settings::Date_time_settings() {
    // Only the operation is recorded. No argument is recorded, and no field is set here.
    sim::operation("Date_time_settings::Date_time_settings");
}

std::string Date_time_settings::get_date_time() const {
    return read("Date_time_settings::get_date_time", date_time_);
}
void Date_time_settings::set_date_time(const std::string& date_time) {
    write("Date_time_settings::set_date_time", date_time_, date_time);
}

std::shared_ptr<Time_zone_settings> Date_time_settings::get_time_zone() const {
    return read("Date_time_settings::get_time_zone", time_zone_);
}

void Date_time_settings::set_time_zone(const std::shared_ptr<Time_zone_settings>& time_zone) {
    sim::operation("Date_time_settings::set_time_zone");
    // Only whether a time zone was given is recorded: a null pointer is recorded as "none" and any
    // other pointer as "time zone", never its contents.
    sim::record_argument("Date_time_settings::set_time_zone", time_zone ? "time zone" : "none");
    // Copying the shared_ptr shares ownership, so a pointer returned later by get_time_zone refers
    // to this same object. Changes made through it are seen here too.
    time_zone_ = time_zone;
}

Date_display_format Date_time_settings::get_date_display_format() const {
    return read("Date_time_settings::get_date_display_format", date_format_);
}
void Date_time_settings::set_date_display_format(Date_display_format format) {
    write("Date_time_settings::set_date_display_format", date_format_, format);
}

Time_display_format Date_time_settings::get_time_display_format() const {
    return read("Date_time_settings::get_time_display_format", time_format_);
}
void Date_time_settings::set_time_display_format(Time_display_format format) {
    write("Date_time_settings::set_time_display_format", time_format_, format);
}

Time_hour_display_format Date_time_settings::get_hour_display_format() const {
    return read("Date_time_settings::get_hour_display_format", hour_format_);
}
void Date_time_settings::set_hour_display_format(Time_hour_display_format format) {
    write("Date_time_settings::set_hour_display_format", hour_format_, format);
}

}  // namespace velkor::ruvo
