#include "Ts_db_proxy_f.h"

#include <utility>

#include "Global_test_config.h"
#include "velkor/ruvo/connection_parameters.h"

const unsigned int Ts_db_proxy_f::db_id = 0;

Ts_db_proxy_f::Ts_db_proxy_f() {
    m_terminal = std::make_shared<velkor::ruvo::Terminal>(velkor::ruvo::Terminal());
    m_terminal->connect(
        velkor::ruvo::Tcp_connection_parameters(Global_test_config::m_ip_address, Global_test_config::m_port_number),
        Global_test_config::m_protocol);
    // The database cases wait for the terminal as long as it takes: no time-out.
    m_terminal->set_timeout_in_milliseconds(0);
    m_db_proxy = std::make_shared<velkor::ruvo::Database_proxy>(m_terminal->create_database_proxy(db_id));
}
