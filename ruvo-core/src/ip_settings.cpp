/*
 * Holds two value types: an IP address range, and a device's network settings. These cover
 * channel, version, DHCP flag, address, mask or prefix, gateway, host name and two DNS addresses.
 * Each getter and setter is a single call to fields::read or fields::write, passing its own
 * qualified name along with the member, so every accessor is labelled the same way. Constructors
 * report themselves through sim::operation. The two-address range constructor also records its
 * arguments.
 */
#include "velkor/ruvo/ip_settings.h"

#include "value_fields.h"

namespace velkor::ruvo {

using fields::read;
using fields::write;

Ip_range::Ip_range() {
    sim::operation("Ip_range::Ip_range");
}

Ip_range::Ip_range(const std::string& start_ip, const std::string& end_ip) : start_ip_(start_ip), end_ip_(end_ip) {
    sim::operation("Ip_range::Ip_range");
    sim::record_argument("Ip_range::Ip_range", start_ip + "|" + end_ip);
}

std::string Ip_range::get_start_ip() const {
    return read("Ip_range::get_start_ip", start_ip_);
}
std::string Ip_range::get_end_ip() const {
    return read("Ip_range::get_end_ip", end_ip_);
}
void Ip_range::set_start_ip(const std::string& start_ip) {
    write("Ip_range::set_start_ip", start_ip_, start_ip);
}
void Ip_range::set_end_ip(const std::string& end_ip) {
    write("Ip_range::set_end_ip", end_ip_, end_ip);
}

Ip_settings::Ip_settings() {
    sim::operation("Ip_settings::Ip_settings");
}

Ip_channel Ip_settings::get_ip_channel() const {
    return read("Ip_settings::get_ip_channel", channel_);
}
void Ip_settings::set_ip_channel(Ip_channel channel) {
    write("Ip_settings::set_ip_channel", channel_, channel);
}

Ip_version Ip_settings::get_ip_version() const {
    return read("Ip_settings::get_ip_version", version_);
}
void Ip_settings::set_ip_version(Ip_version version) {
    write("Ip_settings::set_ip_version", version_, version);
}

// The DHCP flag and the static address fields are independent members, so setting the flag leaves
// the address, mask and gateway as they were.
bool Ip_settings::get_is_dhcp_mode() const {
    return read("Ip_settings::get_is_dhcp_mode", dhcp_mode_);
}
void Ip_settings::set_is_dhcp_mode(bool dhcp_mode) {
    write("Ip_settings::set_is_dhcp_mode", dhcp_mode_, dhcp_mode);
}

std::string Ip_settings::get_ip_address() const {
    return read("Ip_settings::get_ip_address", ip_address_);
}
void Ip_settings::set_ip_address(const std::string& address) {
    write("Ip_settings::set_ip_address", ip_address_, address);
}

// One string carries either a dotted mask or a prefix length; it is stored exactly as given, with
// no parsing or check of which form it is.
std::string Ip_settings::get_net_mask_or_prefix_length() const {
    return read("Ip_settings::get_net_mask_or_prefix_length", net_mask_);
}
void Ip_settings::set_net_mask_or_prefix_length(const std::string& mask) {
    write("Ip_settings::set_net_mask_or_prefix_length", net_mask_, mask);
}

std::string Ip_settings::get_gateway_address() const {
    return read("Ip_settings::get_gateway_address", gateway_);
}
void Ip_settings::set_gateway_address(const std::string& address) {
    write("Ip_settings::set_gateway_address", gateway_, address);
}

std::string Ip_settings::get_host_name() const {
    return read("Ip_settings::get_host_name", host_name_);
}
void Ip_settings::set_host_name(const std::string& name) {
    write("Ip_settings::set_host_name", host_name_, name);
}

std::string Ip_settings::get_preferred_dns_address() const {
    return read("Ip_settings::get_preferred_dns_address", preferred_dns_);
}
void Ip_settings::set_preferred_dns_address(const std::string& address) {
    write("Ip_settings::set_preferred_dns_address", preferred_dns_, address);
}

std::string Ip_settings::get_alternate_dns_address() const {
    return read("Ip_settings::get_alternate_dns_address", alternate_dns_);
}
void Ip_settings::set_alternate_dns_address(const std::string& address) {
    write("Ip_settings::set_alternate_dns_address", alternate_dns_, address);
}

}  // namespace velkor::ruvo
