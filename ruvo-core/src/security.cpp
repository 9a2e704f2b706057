/*
 * Keeps two plain values, a byte payload and a terminal security state, and every constructor and
 * accessor first calls sim::operation with its qualified name. Writes also pass their argument to
 * sim::record_argument, but for the payload only the byte count goes there, e.g. a 32-byte
 * set_data records "32". Getters return the stored values by value.
 */
#include "velkor/ruvo/security.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

Authenticity_parameters::Authenticity_parameters() {
    sim::operation("Authenticity_parameters::Authenticity_parameters");
}

Authenticity_parameters::Authenticity_parameters(const std::vector<unsigned char>& data) : data_(data) {
    sim::operation("Authenticity_parameters::Authenticity_parameters");
    // The payload may be key material: only its size is recorded.
    sim::record_argument("Authenticity_parameters::Authenticity_parameters", std::to_string(data.size()));
}

std::vector<unsigned char> Authenticity_parameters::get_data() const {
    sim::operation("Authenticity_parameters::get_data");
    return data_;
}

void Authenticity_parameters::set_data(const std::vector<unsigned char>& data) {
    sim::operation("Authenticity_parameters::set_data");
    sim::record_argument("Authenticity_parameters::set_data", std::to_string(data.size()));
    data_ = data;
}

Terminal_security_state::Terminal_security_state() {
    sim::operation("Terminal_security_state::Terminal_security_state");
}

Security_state Terminal_security_state::get_security_state() const {
    sim::operation("Terminal_security_state::get_security_state");
    return state_;
}

void Terminal_security_state::set_security_state(Security_state state) {
    sim::operation("Terminal_security_state::set_security_state");
    // std::to_string takes the state as its integer value, so the record is a number, not a name.
    sim::record_argument("Terminal_security_state::set_security_state", std::to_string(state));
    state_ = state;
}

}  // namespace velkor::ruvo
