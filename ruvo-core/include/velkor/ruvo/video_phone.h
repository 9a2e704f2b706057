// One entry of a terminal's video-phone configuration: a profile name, an IP address and a port.
#pragma once

#include <string>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// A plain value: nothing virtual.
class Video_phone_parameters {
public:
    Video_phone_parameters();
    Video_phone_parameters(const std::string& profile_name, const std::string& ip_address, unsigned int port_number);
    Video_phone_parameters(const Video_phone_parameters&) = default;
    Video_phone_parameters& operator=(const Video_phone_parameters&) = default;
    ~Video_phone_parameters() = default;

    std::string get_profile_name() const;
    void set_profile_name(const std::string& name);
    std::string get_ip_address() const;
    void set_ip_address(const std::string& address);
    unsigned int get_port_number() const;
    void set_port_number(unsigned int port);

private:
    std::string profile_name_;
    std::string ip_address_;
    unsigned int port_number_ = 0;
    Instance_count live_{"Video_phone_parameters"};
};

}  // namespace velkor::ruvo
