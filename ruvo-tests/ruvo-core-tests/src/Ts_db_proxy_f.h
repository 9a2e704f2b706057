// The fixture of both database suites: a fresh connection with the configured terminal for every
// case, and a proxy on its user database 0. It catches nothing: a failed connection ends the case.
#pragma once

#include <memory>

#include "velkor/ruvo/services.h"
#include "velkor/ruvo/terminal.h"

struct Ts_db_proxy_f {
    Ts_db_proxy_f();

    std::shared_ptr<velkor::ruvo::Terminal> m_terminal;
    std::shared_ptr<velkor::ruvo::Database_proxy> m_db_proxy;

    // The user database the fixture opens.
    static const unsigned int db_id;
};
