/*
 * Holds a video phone's profile name, IP address and port. Each read or write goes through the
 * shared field helpers, which count every access as an operation of its own and record what each
 * setter receives. The default constructor only counts itself.
 */
#include "velkor/ruvo/video_phone.h"

#include "value_fields.h"

namespace velkor::ruvo {

using fields::read;
using fields::write;

Video_phone_parameters::Video_phone_parameters() {
    sim::operation("Video_phone_parameters::Video_phone_parameters");
}

// Records all three arguments joined by '|', as in "name|address|port", when it is built.
Video_phone_parameters::Video_phone_parameters(const std::string& profile_name, const std::string& ip_address,
                                               unsigned int port_number)
    : profile_name_(profile_name), ip_address_(ip_address), port_number_(port_number) {
    sim::operation("Video_phone_parameters::Video_phone_parameters");
    sim::record_argument("Video_phone_parameters::Video_phone_parameters",
                         profile_name + "|" + ip_address + "|" + std::to_string(port_number));
}

std::string Video_phone_parameters::get_profile_name() const {
    return read("Video_phone_parameters::get_profile_name", profile_name_);
}
void Video_phone_parameters::set_profile_name(const std::string& name) {
    write("Video_phone_parameters::set_profile_name", profile_name_, name);
}

std::string Video_phone_parameters::get_ip_address() const {
    return read("Video_phone_parameters::get_ip_address", ip_address_);
}
void Video_phone_parameters::set_ip_address(const std::string& address) {
    write("Video_phone_parameters::set_ip_address", ip_address_, address);
}

unsigned int Video_phone_parameters::get_port_number() const {
    return read("Video_phone_parameters::get_port_number", port_number_);
}
void Video_phone_parameters::set_port_number(unsigned int port) {
    write("Video_phone_parameters::set_port_number", port_number_, port);
}

}  // namespace velkor::ruvo
