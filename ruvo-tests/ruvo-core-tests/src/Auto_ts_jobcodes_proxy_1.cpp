// Job-code categories of the terminal: added, retrieved, queried, removed and erased. The cases
// print what they retrieve and the errors they catch; only the removal is checked.
#include <boost/test/unit_test.hpp>

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Global_test_config.h"
#include "velkor/ruvo/terminal.h"

using velkor::ruvo::OPERATION_OK;

namespace {

// "<id> - <title> - <number of codes>", one line per category, in the order given.
void print_categories(const std::vector<velkor::ruvo::Job_code_category>& categories) {
    // Nothing is checked here: an empty vector prints nothing, and the case still passes.
    for (const velkor::ruvo::Job_code_category& category : categories)
        std::cout << category.get_id() << " - " << category.get_title() << " - " << category.get_codes().size()
                  << std::endl;
}

}  // namespace

// Keeps a copy of the connected terminal: the copy goes on working once the terminal it was made
// from is gone.
struct Ts_jobcodes_proxy_f {
    Ts_jobcodes_proxy_f() {
        // The terminal is reached over TCP with the address, port and protocol from the global
        // configuration, and each call waits up to 30000 ms.
        velkor::ruvo::Terminal terminal;
        terminal.connect(velkor::ruvo::Tcp_connection_parameters(Global_test_config::m_ip_address,
                                                                 Global_test_config::m_port_number),
                         Global_test_config::m_protocol);
        terminal.set_timeout_in_milliseconds(30000);
        m_terminal = std::make_shared<velkor::ruvo::Terminal>(terminal);
    }

    // The fixture is built anew for each case, so each case opens its own connection.
    std::shared_ptr<velkor::ruvo::Terminal> m_terminal;
};

BOOST_FIXTURE_TEST_SUITE(Auto_ts_jobcodes_proxy_1, Ts_jobcodes_proxy_f)

BOOST_AUTO_TEST_CASE(main_test_job_code_1) {
    // Every std::exception is printed and swallowed, so this case passes whatever the terminal
    // answers.
    try {
        std::vector<velkor::ruvo::Job_code_category> categories;
        std::vector<unsigned int> codes;

        velkor::ruvo::Job_code_category officials;
        officials.set_id(1);
        officials.set_title("Officials and Managers");
        // Codes 1 to 43, which makes 43 codes.
        for (unsigned int code = 1; code <= 43; ++code) codes.push_back(code);
        officials.set_codes(codes);
        categories.push_back(officials);

        velkor::ruvo::Job_code_category professionals;
        professionals.set_id(2);
        professionals.set_title("Professionals");
        // The vector is reused, and without the clear the second category would get codes 1 to 43
        // as well as 50 to 54.
        codes.clear();
        for (unsigned int code = 50; code <= 54; ++code) codes.push_back(code);
        professionals.set_codes(codes);
        categories.push_back(professionals);

        // Both categories, ids 1 and 2, go in a single call.
        m_terminal->add_job_code_categories(categories);
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    }
}

BOOST_AUTO_TEST_CASE(main_test_job_code_2) {
    try {
        // Id 45 is not among the categories that main_test_job_code_1 adds.
        const std::vector<unsigned int> ids = {45};
        print_categories(m_terminal->retrieve_job_code_categories(ids));
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    }
}

BOOST_AUTO_TEST_CASE(main_test_job_code_7) {
    try {
        // Code 52 falls within the 50 to 54 range given to category 2. The answer is discarded, so
        // only a thrown error shows in the output.
        m_terminal->check_user_in_job_code("1", 52);
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    }
}

BOOST_AUTO_TEST_CASE(main_test_job_code_4) {
    try {
        const std::vector<unsigned int> ids = {1};
        // Cases run in declaration order by default, so this removes category 1 after
        // main_test_job_code_1 has added it.
        velkor::ruvo::Status_set status = m_terminal->remove_job_code_categories(ids);
        velkor::ruvo::Status_set_iterator statuses = status.iterator();
        while (statuses.has_next()) {
            const velkor::ruvo::Status item = statuses.next();
            // The value is cast to int so that the stream prints a number.
            BOOST_TEST_MESSAGE("job code list :" << item.GetIdentifier() << " - " << static_cast<int>(item.GetValue()));
        }
        // This is the only check in the suite. An exception jumps to the catch block and skips it.
        BOOST_CHECK_EQUAL(status.get_global_status(), OPERATION_OK);
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    }
}

BOOST_AUTO_TEST_CASE(main_test_job_code_5) {
    try {
        std::vector<unsigned int> ids;
        // The index list gives the ids of the categories present, and these ids are then used to
        // fetch the full categories.
        for (const velkor::ruvo::Job_code_category& category : m_terminal->retrieve_job_code_categories_indexes())
            ids.push_back(category.get_id());
        print_categories(m_terminal->retrieve_job_code_categories(ids));
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    }
}

BOOST_AUTO_TEST_CASE(main_test_job_code_6) {
    try {
        // Removes every category in a single call. Any error is only printed.
        m_terminal->erase_job_code_categories();
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    }
}

BOOST_AUTO_TEST_SUITE_END()
