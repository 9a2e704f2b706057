// A terminal's clock: its date and time as text, its time zone, and how it shows the date, the
// time and the hour.
#pragma once

#include <memory>
#include <string>

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/time_zone.h"

namespace velkor::ruvo {

enum Date_display_format : int {
    NO_DATE_DISPLAY_FORMAT = 0,
    DATE_DISPLAY_DD_MM_YYYY = 1,
    DATE_DISPLAY_MM_DD_YYYY = 2,
    DATE_DISPLAY_YYYY_MM_DD = 3,
    DATE_DISPLAY_DD_MM_YY = 4,
    DATE_DISPLAY_MM_DD_YY = 5,
    DATE_DISPLAY_YY_MM_DD = 6,
};

enum Time_display_format : int {
    NO_TIME_DISPLAY_FORMAT = 0,
    TIME_DISPLAY_HH_MM = 1,
    TIME_DISPLAY_HH_MM_SS = 2,
    TIME_DISPLAY_ANALOG = 3,
};

enum Time_hour_display_format : int {
    NO_TIME_HOUR_DISPLAY = 0,
    TIME_HOUR_DISPLAY_12 = 1,
    TIME_HOUR_DISPLAY_24 = 2,
};

// A plain value: the setters take any value, and the terminal judges the whole when the settings
// are applied.
class Date_time_settings {
public:
    Date_time_settings();
    Date_time_settings(const Date_time_settings&) = default;
    Date_time_settings& operator=(const Date_time_settings&) = default;
    virtual ~Date_time_settings() = default;

    // Local time in the basic ISO 8601 form, such as "20160212T145623".
    std::string get_date_time() const;
    void set_date_time(const std::string& date_time);
    // Shared, not copied: the caller's time zone object is the one held.
    std::shared_ptr<Time_zone_settings> get_time_zone() const;
    void set_time_zone(const std::shared_ptr<Time_zone_settings>& time_zone);
    Date_display_format get_date_display_format() const;
    void set_date_display_format(Date_display_format format);
    Time_display_format get_time_display_format() const;
    void set_time_display_format(Time_display_format format);
    Time_hour_display_format get_hour_display_format() const;
    void set_hour_display_format(Time_hour_display_format format);

private:
    std::string date_time_;
    std::shared_ptr<Time_zone_settings> time_zone_;
    Date_display_format date_format_ = NO_DATE_DISPLAY_FORMAT;
    Time_display_format time_format_ = NO_TIME_DISPLAY_FORMAT;
    Time_hour_display_format hour_format_ = NO_TIME_HOUR_DISPLAY;
    Instance_count live_{"Date_time_settings"};
};

}  // namespace velkor::ruvo
