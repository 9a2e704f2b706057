// The simulated terminal a stand-in build of the scenario program runs against: what
// Test_config.ini says about the terminal (and its SIMULATOR section, which the program ignores),
// turned into a device of the simulated core.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velkor/ruvo/sim/card_field.h"
#include "velkor/ruvo/sim/device.h"
#include "velkor/ruvo/sim/hooks.h"

namespace scenario_simulator {

struct Armed_fault {
    std::string operation;
    velkor::ruvo::sim::Fault fault;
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
    std::vector<Armed_fault> faults;
};

// Reads the configuration file; a file the program would refuse, or a SIMULATOR setting that does
// not make sense, throws std::exception with the reason.
Simulated_terminal read_simulated_terminal(const std::string& path);

// Registers the device and arms the faults.
void bring_up(const Simulated_terminal& terminal);

}  // namespace scenario_simulator
