// Stores one access schedule, reads schedules back by index and deletes them. The cases pass when
// no core call throws.
#include <boost/test/unit_test.hpp>
#include <exception>
#include <memory>
#include <vector>

#include "Global_test_config.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/schedules.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/status.h"
#include "velkor/ruvo/terminal.h"

// Each case gets a fresh connection and schedule manager from this fixture.
struct Ts_schedule_f {
    Ts_schedule_f() {
        try {
            velkor::ruvo::Terminal terminal;
            terminal.connect(velkor::ruvo::Tcp_connection_parameters(Global_test_config::m_ip_address,
                                                                     Global_test_config::m_port_number),
                             Global_test_config::m_protocol);
            // 5000 ms is the per-call timeout for the schedule calls below.
            terminal.set_timeout_in_milliseconds(5000);
            m_schedule_manager = std::make_shared<velkor::ruvo::Schedule_manager>(terminal.create_schedule_manager());
        } catch (const std::exception& e) {
            // A connection or service failure stops the case with the exception's text instead of
            // leaving a null manager.
            BOOST_FAIL(e.what());
        }
    }

    std::shared_ptr<velkor::ruvo::Schedule_manager> m_schedule_manager;
};

BOOST_FIXTURE_TEST_SUITE(Auto_ts_schedule_1, Ts_schedule_f)

BOOST_AUTO_TEST_CASE(test_store_and_retrieve_access_schedule) {
    velkor::ruvo::Time_range range;
    range.set_start_time("06:30");
    range.set_end_time("22:45");
    // One range from 06:30 to 22:45 is the whole content of the single day set below.
    std::vector<velkor::ruvo::Time_range> ranges{range};

    velkor::ruvo::Access_schedule schedule;
    // Only Schedule_day(0) is given ranges; no other day is set.
    schedule.set_day_schedule(velkor::ruvo::Schedule_day(0), ranges);
    schedule.set_schedule_index(1);
    schedule.set_schedule_name("BUTAS");
    std::vector<velkor::ruvo::Access_schedule> schedules{schedule};
    m_schedule_manager->store_access_schedule(schedules);

    // Index 0 is asked for as well as index 1, the one just stored; the answer is discarded.
    const std::vector<unsigned int> indexes{0, 1};
    m_schedule_manager->retrieve_access_schedule_by_index(indexes);
}

BOOST_AUTO_TEST_CASE(test_delete_access_schedule) {
    const std::vector<unsigned int> indexes{0, 1};
    // In declaration order this runs after the store case, removing indexes 0 and 1.
    m_schedule_manager->delete_access_schedule(indexes);
}

BOOST_AUTO_TEST_SUITE_END()
