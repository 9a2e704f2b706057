// The simulated terminal a stand-in build of the scenario program runs against: what
// Test_config.ini says about the terminal (and its SIMULATOR section, which the program ignores),
// turned into a device of the simulated core.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "velkor/ruvo/sim/card_field.h"
#include "velkor/ruvo/sim/device.h"
#include "velkor/ruvo/sim/hooks.h"

namespace scenario_simulator {

// A fault to arm, with the SIMULATOR setting that asked for it.
struct Armed_fault {
    std::string key;
    std::string value;
    std::string operation;
    // Thrown by this call of the operation, counted from the start of the run (1: the first).
    long call = 1;
    velkor::ruvo::sim::Fault fault;
};

// Users database 0 as the device starts with it: that many stored users and that capacity, which
// may be below the users stored (a terminal that reports more users than it has room for).
struct Users_preset {
    unsigned int stored = 0;
    unsigned int capacity = 0;
};

struct Simulated_terminal {
    // The configured generation's family, or the one the SIMULATOR section names.
    std::optional<velkor::ruvo::sim::Family> family;
    velkor::ruvo::sim::Device_settings device;
    // The key-management password the device starts with: the same setting the program reads. (The
    // TLS passphrases are part of the device's settings.)
    std::string kms_password;
    // The template of the finger on the sensor; empty: no finger.
    std::vector<unsigned char> finger_template;
    // Blank cards in the card field, in this order.
    std::vector<velkor::ruvo::sim::Card_kind> cards;
    // What reads and card-information queries hand back.
    velkor::ruvo::sim::Card_field::Results card_results = velkor::ruvo::sim::Card_field::Results::normal;
    std::optional<Users_preset> users;
    // At most one for a call of an operation.
    std::vector<Armed_fault> faults;
};

// A SIMULATOR setting the simulator cannot use; the text names the key and the value.
class Setting_refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the configuration file. A file the program would refuse throws std::exception with the
// reason; a SIMULATOR setting that does not make sense throws Setting_refused.
Simulated_terminal read_simulated_terminal(const std::string& path);

// Registers the device and arms the faults.
void bring_up(const Simulated_terminal& terminal);

// The armed faults that have not fired yet.
std::vector<Armed_fault> unfired_faults(const Simulated_terminal& terminal);

}  // namespace scenario_simulator
