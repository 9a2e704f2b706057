/*
 * Implements the accessors of time zone settings, where every getter and setter hands its
 * qualified name and the field it touches to fields::read or fields::write. The base part holds a
 * type tag that each subclass fixes in its constructor: the predefined form passes
 * PREDEFINED_TIME_ZONE and the custom form passes CUSTOM_TIME_ZONE. The predefined form keeps a
 * zone name and a daylight saving flag. The custom form keeps a UTC offset and a daylight start
 * and end rule, each made of a month, a week in the month, a day in the week and an hour.
 */
#include "velkor/ruvo/time_zone.h"

#include "value_fields.h"

namespace velkor::ruvo {

using fields::read;
using fields::write;

// The tag is passed to the base constructor by the subclass and has no setter here, so it shows
// which subclass built the object.
Time_zone_type Time_zone_settings::get_type() const {
    return read("Time_zone_settings::get_type", type_);
}

// The base receives the predefined tag before this body runs, so the tag is already in place when
// the operation is registered.
Predefined_time_zone_settings::Predefined_time_zone_settings() : Time_zone_settings(PREDEFINED_TIME_ZONE) {
    sim::operation("Predefined_time_zone_settings::Predefined_time_zone_settings");
}

std::string Predefined_time_zone_settings::get_predefined_time_zone() const {
    return read("Predefined_time_zone_settings::get_predefined_time_zone", name_);
}
// The name is taken by reference and handed to write together with the member that receives it.
void Predefined_time_zone_settings::set_predefined_time_zone(const std::string& name) {
    write("Predefined_time_zone_settings::set_predefined_time_zone", name_, name);
}

bool Predefined_time_zone_settings::get_observe_daylight_saving_time() const {
    return read("Predefined_time_zone_settings::get_observe_daylight_saving_time", observe_daylight_saving_time_);
}
void Predefined_time_zone_settings::set_observe_daylight_saving_time(bool observe) {
    write("Predefined_time_zone_settings::set_observe_daylight_saving_time", observe_daylight_saving_time_, observe);
}

// The custom tag is fixed in the same way as the predefined one, before the body registers its
// operation.
Custom_time_zone_settings::Custom_time_zone_settings() : Time_zone_settings(CUSTOM_TIME_ZONE) {
    sim::operation("Custom_time_zone_settings::Custom_time_zone_settings");
}

// The offset is a signed int, unlike the unsigned week and hour fields, so negative offsets can be
// stored.
int Custom_time_zone_settings::get_UTC_offset_in_quarter() const {
    return read("Custom_time_zone_settings::get_UTC_offset_in_quarter", utc_offset_in_quarter_);
}
void Custom_time_zone_settings::set_UTC_offset_in_quarter(int offset) {
    write("Custom_time_zone_settings::set_UTC_offset_in_quarter", utc_offset_in_quarter_, offset);
}

// The start rule is held in four separate fields, month, week, day and hour, each with its own
// accessor pair below.
Month_in_year Custom_time_zone_settings::get_daylight_start_month() const {
    return read("Custom_time_zone_settings::get_daylight_start_month", start_month_);
}
void Custom_time_zone_settings::set_daylight_start_month(Month_in_year month) {
    write("Custom_time_zone_settings::set_daylight_start_month", start_month_, month);
}

unsigned int Custom_time_zone_settings::get_daylight_start_week_in_month() const {
    return read("Custom_time_zone_settings::get_daylight_start_week_in_month", start_week_);
}
void Custom_time_zone_settings::set_daylight_start_week_in_month(unsigned int week) {
    write("Custom_time_zone_settings::set_daylight_start_week_in_month", start_week_, week);
}

Day_in_week Custom_time_zone_settings::get_daylight_start_day_in_week() const {
    return read("Custom_time_zone_settings::get_daylight_start_day_in_week", start_day_);
}
void Custom_time_zone_settings::set_daylight_start_day_in_week(Day_in_week day) {
    write("Custom_time_zone_settings::set_daylight_start_day_in_week", start_day_, day);
}

unsigned int Custom_time_zone_settings::get_daylight_start_hour_of_day() const {
    return read("Custom_time_zone_settings::get_daylight_start_hour_of_day", start_hour_);
}
void Custom_time_zone_settings::set_daylight_start_hour_of_day(unsigned int hour) {
    write("Custom_time_zone_settings::set_daylight_start_hour_of_day", start_hour_, hour);
}

// The end rule mirrors the start rule field for field, with end_month_, end_week_, end_day_ and
// end_hour_ in the same order.
Month_in_year Custom_time_zone_settings::get_daylight_end_month() const {
    return read("Custom_time_zone_settings::get_daylight_end_month", end_month_);
}
void Custom_time_zone_settings::set_daylight_end_month(Month_in_year month) {
    write("Custom_time_zone_settings::set_daylight_end_month", end_month_, month);
}

unsigned int Custom_time_zone_settings::get_daylight_end_week_in_month() const {
    return read("Custom_time_zone_settings::get_daylight_end_week_in_month", end_week_);
}
void Custom_time_zone_settings::set_daylight_end_week_in_month(unsigned int week) {
    write("Custom_time_zone_settings::set_daylight_end_week_in_month", end_week_, week);
}

Day_in_week Custom_time_zone_settings::get_daylight_end_day_in_week() const {
    return read("Custom_time_zone_settings::get_daylight_end_day_in_week", end_day_);
}
void Custom_time_zone_settings::set_daylight_end_day_in_week(Day_in_week day) {
    write("Custom_time_zone_settings::set_daylight_end_day_in_week", end_day_, day);
}

unsigned int Custom_time_zone_settings::get_daylight_end_hour_of_day() const {
    return read("Custom_time_zone_settings::get_daylight_end_hour_of_day", end_hour_);
}
void Custom_time_zone_settings::set_daylight_end_hour_of_day(unsigned int hour) {
    write("Custom_time_zone_settings::set_daylight_end_hour_of_day", end_hour_, hour);
}

// The custom form has its own pair of daylight saving flag accessors, registered under the custom
// class name rather than the predefined one.
bool Custom_time_zone_settings::get_observe_daylight_saving_time() const {
    return read("Custom_time_zone_settings::get_observe_daylight_saving_time", observe_daylight_saving_time_);
}
void Custom_time_zone_settings::set_observe_daylight_saving_time(bool observe) {
    write("Custom_time_zone_settings::set_observe_daylight_saving_time", observe_daylight_saving_time_, observe);
}

}  // namespace velkor::ruvo
