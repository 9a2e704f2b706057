// The simulated terminal a stand-in build of the scenario program runs against: what
// Test_config.ini says about the terminal (and its SIMULATOR section, which the program ignores),
// turned into a device of the simulated core.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
    // The credentials the device starts with: the same settings the program reads.
    std::string kms_password;
    std::string certificate_passphrase;
    // The template of the finger on the sensor; empty: no finger.
    std::vector<unsigned char> finger_template;
    std::vector<Armed_fault> faults;
};

// Reads the configuration file; a file the program would refuse, or a SIMULATOR setting that does
// not make sense, throws std::exception with the reason.
Simulated_terminal read_simulated_terminal(const std::string& path);

// Registers the device and arms the faults.
void bring_up(const Simulated_terminal& terminal);

}  // namespace scenario_simulator
