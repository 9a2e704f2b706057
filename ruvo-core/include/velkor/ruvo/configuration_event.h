// How a terminal treats one logged action: enabled or not, sent to the controller or not, its
// clock-and-data identifier, three trigger flags and a numeric identifier.
#pragma once

#include <string>

#include "velkor/ruvo/instance_count.h"
#include "velkor/ruvo/log_action.h"

namespace velkor::ruvo {

class Configuration_event {
public:
    Configuration_event();
    Configuration_event(Log_action event_id, bool enable, bool send_to_controller, const std::string& clock_n_data_id,
                        bool trigger_TTL0, bool trigger_TTL1, bool trigger_TTL2);
    Configuration_event(const Configuration_event&) = default;
    Configuration_event& operator=(const Configuration_event&) = default;
    virtual ~Configuration_event() = default;

    Log_action get_event_id() const;
    void set_event_id(Log_action event_id);
    bool get_enable() const;
    void set_enable(bool enable);
    bool get_send_to_controller() const;
    void set_send_to_controller(bool send);
    std::string get_clock_n_data_id() const;
    void set_clock_n_data_id(const std::string& id);
    bool get_trigger_TTL0() const;
    void set_trigger_TTL0(bool trigger);
    bool get_trigger_TTL1() const;
    void set_trigger_TTL1(bool trigger);
    bool get_trigger_TTL2() const;
    void set_trigger_TTL2(bool trigger);
    int get_thrift_numeric_id() const;
    void set_thrift_numeric_id(int id);

private:
    Log_action event_id_ = NO_LOG_ACTION;
    bool enable_ = false;
    bool send_to_controller_ = false;
    std::string clock_n_data_id_;
    bool trigger_TTL0_ = false;
    bool trigger_TTL1_ = false;
    bool trigger_TTL2_ = false;
    // Not set by any constructor: the device numbers the events it stores.
    int thrift_numeric_id_ = 0;
    Instance_count live_{"Configuration_event"};
};

}  // namespace velkor::ruvo
