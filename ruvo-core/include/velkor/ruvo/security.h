// Values of a terminal's authentication and security state.
#pragma once

#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// The bytes exchanged when a terminal and its host authenticate each other. Opaque here.
class Authenticity_parameters {
public:
    Authenticity_parameters();
    explicit Authenticity_parameters(const std::vector<unsigned char>& data);
    Authenticity_parameters(const Authenticity_parameters&) = default;
    Authenticity_parameters& operator=(const Authenticity_parameters&) = default;
    // A move assignment is declared but no move constructor, so building one from a temporary
    // still copies through the copy constructor: the user-declared copy constructor stops an
    // implicit move constructor.
    Authenticity_parameters& operator=(Authenticity_parameters&&) = default;
    ~Authenticity_parameters() = default;

    // Returns the vector by value, so the caller gets its own bytes and changing them leaves the
    // stored data as it was.
    std::vector<unsigned char> get_data() const;
    void set_data(const std::vector<unsigned char>& data);

private:
    std::vector<unsigned char> data_;
    Instance_count live_{"Authenticity_parameters"};
};

// The values are fixed as 0, 1 and 2 rather than left to the compiler, so a stored or sent integer
// maps back to the same state.
enum Security_state : int {
    SECURITY_STATE_UNSECURED = 0,
    SECURITY_STATE_SECURED = 1,
    SECURITY_STATE_LOCKED = 2,
};

class Terminal_security_state {
public:
    Terminal_security_state();
    Terminal_security_state(const Terminal_security_state&) = default;
    Terminal_security_state& operator=(const Terminal_security_state&) = default;
    virtual ~Terminal_security_state() = default;

    Security_state get_security_state() const;
    void set_security_state(Security_state state);

private:
    // A state made by default reads as unsecured until set_security_state changes it.
    Security_state state_ = SECURITY_STATE_UNSECURED;
    Instance_count live_{"Terminal_security_state"};
};

}  // namespace velkor::ruvo
