// The time zone of a terminal: a predefined one chosen by name, or a custom one given by its
// offset from UTC and its daylight-saving rules. Handed around through std::shared_ptr.
#pragma once

#include <string>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Time_zone_type : int {
    NO_TIME_ZONE_TYPE = 0,
    PREDEFINED_TIME_ZONE = 1,
    CUSTOM_TIME_ZONE = 2,
};

enum Month_in_year : int {
    NO_MONTH_IN_YEAR = 0,
    JANUARY = 1,
    FEBRUARY = 2,
    MARCH = 3,
    APRIL = 4,
    MAY = 5,
    JUNE = 6,
    JULY = 7,
    AUGUST = 8,
    SEPTEMBER = 9,
    OCTOBER = 10,
    NOVEMBER = 11,
    DECEMBER = 12,
};

enum Day_in_week : int {
    SUNDAY = 0,
    MONDAY = 1,
    TUESDAY = 2,
    WEDNESDAY = 3,
    THURSDAY = 4,
    FRIDAY = 5,
    SATURDAY = 6,
};

class Time_zone_settings {
public:
    virtual ~Time_zone_settings() = default;

    Time_zone_type get_type() const;

protected:
    explicit Time_zone_settings(Time_zone_type type) : type_(type) {}
    Time_zone_settings(const Time_zone_settings&) = default;
    Time_zone_settings& operator=(const Time_zone_settings&) = default;

private:
    Time_zone_type type_;
    Instance_count live_{"Time_zone_settings"};
};

class Predefined_time_zone_settings : public Time_zone_settings {
public:
    Predefined_time_zone_settings();
    Predefined_time_zone_settings(const Predefined_time_zone_settings&) = default;
    Predefined_time_zone_settings& operator=(const Predefined_time_zone_settings&) = default;
    ~Predefined_time_zone_settings() override = default;

    // A name of the terminal's list of time zones, such as "Africa/Casablanca"; the terminal
    // checks it when the settings are applied.
    std::string get_predefined_time_zone() const;
    void set_predefined_time_zone(const std::string& name);
    bool get_observe_daylight_saving_time() const;
    void set_observe_daylight_saving_time(bool observe);

private:
    std::string name_;
    bool observe_daylight_saving_time_ = false;
    Instance_count live_{"Predefined_time_zone_settings"};
};

// Daylight-saving time starts and ends on a given day of a given week of a month, at an hour.
class Custom_time_zone_settings : public Time_zone_settings {
public:
    Custom_time_zone_settings();
    Custom_time_zone_settings(const Custom_time_zone_settings&) = default;
    Custom_time_zone_settings& operator=(const Custom_time_zone_settings&) = default;
    ~Custom_time_zone_settings() override = default;

    // Quarter hours from UTC: 4 is one hour east, -20 five hours west.
    int get_UTC_offset_in_quarter() const;
    void set_UTC_offset_in_quarter(int offset);
    Month_in_year get_daylight_start_month() const;
    void set_daylight_start_month(Month_in_year month);
    unsigned int get_daylight_start_week_in_month() const;
    void set_daylight_start_week_in_month(unsigned int week);
    Day_in_week get_daylight_start_day_in_week() const;
    void set_daylight_start_day_in_week(Day_in_week day);
    unsigned int get_daylight_start_hour_of_day() const;
    void set_daylight_start_hour_of_day(unsigned int hour);
    Month_in_year get_daylight_end_month() const;
    void set_daylight_end_month(Month_in_year month);
    unsigned int get_daylight_end_week_in_month() const;
    void set_daylight_end_week_in_month(unsigned int week);
    Day_in_week get_daylight_end_day_in_week() const;
    void set_daylight_end_day_in_week(Day_in_week day);
    unsigned int get_daylight_end_hour_of_day() const;
    void set_daylight_end_hour_of_day(unsigned int hour);
    bool get_observe_daylight_saving_time() const;
    void set_observe_daylight_saving_time(bool observe);

private:
    int utc_offset_in_quarter_ = 0;
    Month_in_year start_month_ = NO_MONTH_IN_YEAR;
    unsigned int start_week_ = 0;
    Day_in_week start_day_ = SUNDAY;
    unsigned int start_hour_ = 0;
    Month_in_year end_month_ = NO_MONTH_IN_YEAR;
    unsigned int end_week_ = 0;
    Day_in_week end_day_ = SUNDAY;
    unsigned int end_hour_ = 0;
    bool observe_daylight_saving_time_ = false;
    Instance_count live_{"Custom_time_zone_settings"};
};

}  // namespace velkor::ruvo
