// Before the first case, a stand-in build of the scenario program creates the terminal that
// Test_config.ini describes, in the simulated core. A file the program cannot use creates nothing:
// the program then reports its own set-up error.
#include <exception>
#include <iostream>

#include "simulated_terminal.h"

namespace {

bool bring_up_from_configuration() {
    try {
        scenario_simulator::bring_up(scenario_simulator::read_simulated_terminal("Test_config.ini"));
        return true;
    } catch (const std::exception& e) {
        std::cerr << "simulated terminal not created: " << e.what() << std::endl;
        return false;
    }
}

// Static initialisation of the program's objects ends before Boost.Test's main starts the run.
[[maybe_unused]] const bool brought_up = bring_up_from_configuration();

}  // namespace
