// Network values of a terminal: an authorized IP address range, and the IP settings of one channel.
#pragma once

#include <string>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Ip_channel : int {
    NO_IP_CHANNEL = 0,
    IP_CHANNEL_ETHERNET = 1,
    IP_CHANNEL_WIFI = 2,
    IP_CHANNEL_MOBILE = 3,
};

enum Ip_version : int {
    NO_IP_VERSION = 0,
    IP_VERSION_4 = 1,
    IP_VERSION_6 = 2,
};

// One authorized range, from its start address to its end address, both as text. A plain value:
// nothing virtual.
class Ip_range {
public:
    Ip_range();
    Ip_range(const std::string& start_ip, const std::string& end_ip);
    Ip_range(const Ip_range&) = default;
    Ip_range& operator=(const Ip_range&) = default;
    ~Ip_range() = default;

    std::string get_start_ip() const;
    std::string get_end_ip() const;
    void set_start_ip(const std::string& start_ip);
    void set_end_ip(const std::string& end_ip);

private:
    std::string start_ip_;
    std::string end_ip_;
    Instance_count live_{"Ip_range"};
};

// The IP settings of one channel and version. The texts are stored as given; the device checks
// them when they are applied.
class Ip_settings {
public:
    Ip_settings();
    Ip_settings(const Ip_settings&) = default;
    Ip_settings& operator=(const Ip_settings&) = default;
    virtual ~Ip_settings() = default;

    Ip_channel get_ip_channel() const;
    void set_ip_channel(Ip_channel channel);
    Ip_version get_ip_version() const;
    void set_ip_version(Ip_version version);
    bool get_is_dhcp_mode() const;
    void set_is_dhcp_mode(bool dhcp_mode);
    std::string get_ip_address() const;
    void set_ip_address(const std::string& address);
    std::string get_net_mask_or_prefix_length() const;
    void set_net_mask_or_prefix_length(const std::string& mask);
    std::string get_gateway_address() const;
    void set_gateway_address(const std::string& address);
    std::string get_host_name() const;
    void set_host_name(const std::string& name);
    std::string get_preferred_dns_address() const;
    void set_preferred_dns_address(const std::string& address);
    std::string get_alternate_dns_address() const;
    void set_alternate_dns_address(const std::string& address);

private:
    Ip_channel channel_ = NO_IP_CHANNEL;
    Ip_version version_ = NO_IP_VERSION;
    bool dhcp_mode_ = false;
    std::string ip_address_;
    std::string net_mask_;
    std::string gateway_;
    std::string host_name_;
    std::string preferred_dns_;
    std::string alternate_dns_;
    Instance_count live_{"Ip_settings"};
};

}  // namespace velkor::ruvo
