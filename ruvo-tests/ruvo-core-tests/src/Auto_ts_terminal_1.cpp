// Factory resets through the terminal itself, once over each application protocol. Runs after every
// other automatic suite.
#include <boost/test/unit_test.hpp>
#include <vector>

#include "Global_test_config.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/maintenance.h"
#include "velkor/ruvo/terminal.h"

// Each case connects on its own, without a fixture.
BOOST_AUTO_TEST_SUITE(Auto_ts_terminal_1)

BOOST_AUTO_TEST_CASE(test_factory_reset_1) {
    velkor::ruvo::Terminal terminal;
    // The protocol is given explicitly here instead of Global_test_config::m_protocol.
    terminal.connect(
        velkor::ruvo::Tcp_connection_parameters(Global_test_config::m_ip_address, Global_test_config::m_port_number),
        velkor::ruvo::Application_protocol(1));
    // The reset may take long, so the timeout is 30 s.
    terminal.set_timeout_in_milliseconds(30000);
    // Two settings, 0 and 7, are sent together in one reset.
    std::vector<velkor::ruvo::Factory_reset_settings> settings{velkor::ruvo::Factory_reset_settings(0),
                                                               velkor::ruvo::Factory_reset_settings(7)};
    BOOST_CHECK_NO_THROW(terminal.factory_reset(settings));
}

BOOST_AUTO_TEST_CASE(test_factory_reset_2) {
    velkor::ruvo::Terminal terminal;
    terminal.connect(
        velkor::ruvo::Tcp_connection_parameters(Global_test_config::m_ip_address, Global_test_config::m_port_number),
        velkor::ruvo::Application_protocol(2));
    terminal.set_timeout_in_milliseconds(30000);
    std::vector<velkor::ruvo::Factory_reset_settings> settings{velkor::ruvo::Factory_reset_settings(7)};
    BOOST_CHECK_NO_THROW(terminal.factory_reset(settings));
}

BOOST_AUTO_TEST_SUITE_END()
