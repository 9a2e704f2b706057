// Before the first case, a stand-in build of the scenario program creates the terminal that
// Test_config.ini describes, in the simulated core. A file the program itself cannot use creates
// nothing: the program then reports its own set-up error. A SIMULATOR setting the simulator cannot
// use stops the run before its first case with a set-up error that names the setting. When the run
// ends, an armed fault that never fired is named on standard error.
#include <boost/test/framework.hpp>
#include <boost/test/tree/observer.hpp>

#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "simulated_terminal.h"

namespace {

struct Brought_up {
    std::optional<scenario_simulator::Simulated_terminal> terminal;
    // The refused SIMULATOR setting, if one was.
    std::string refusal;
};

Brought_up bring_up_from_configuration() {
    Brought_up result;
    try {
        scenario_simulator::Simulated_terminal terminal =
            scenario_simulator::read_simulated_terminal("Test_config.ini");
        scenario_simulator::bring_up(terminal);
        result.terminal = std::move(terminal);
    } catch (const scenario_simulator::Setting_refused& e) {
        std::cerr << "simulated terminal not created: " << e.what() << std::endl;
        result.refusal = e.what();
    } catch (const std::exception& e) {
        std::cerr << "simulated terminal not created: " << e.what() << std::endl;
    }
    return result;
}

// Static initialisation of the program's objects ends before Boost.Test's main starts the run.
const Brought_up brought_up = bring_up_from_configuration();

// Told by Boost.Test when the run starts and ends. Its priority puts it after the program's own
// configuration and the log at the start, so that a refusal lands in the run's log file.
class Simulator_run_observer : public boost::unit_test::test_observer {
public:
    // Boost.Test forgets its observers when it shuts down, so this one is never deregistered.
    Simulator_run_observer() { boost::unit_test::framework::register_observer(*this); }

    void test_start(boost::unit_test::counter_t, boost::unit_test::test_unit_id) override {
        // Boost.Test stops the run with a set-up error, naming the setting in the report.
        if (!brought_up.refusal.empty()) throw std::runtime_error("simulated terminal: " + brought_up.refusal);
    }

    void test_finish() override {
        if (!brought_up.terminal) return;
        for (const scenario_simulator::Armed_fault& armed : scenario_simulator::unfired_faults(*brought_up.terminal))
            std::cerr << "simulated terminal: the fault of SIMULATOR." << armed.key << "=" << armed.value
                      << " never fired" << std::endl;
    }

    int priority() override { return 3; }
};

Simulator_run_observer run_observer;

}  // namespace
