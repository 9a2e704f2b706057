// The terminal's log service: its log fields, the log information of either family, retrievals
// under several criteria with a walk over the decoded entries, both erasures, and the text and XML
// serializations of a retrieved log.
#include <boost/format.hpp>
#include <boost/test/unit_test.hpp>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Global_test_config.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/criteria.h"
#include "velkor/ruvo/log_entry.h"
#include "velkor/ruvo/log_information.h"
#include "velkor/ruvo/log_interpreter.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/terminal.h"
#include "velkor/ruvo/tolm_log_entries.h"
#include "velkor/ruvo/transaction_log.h"

using namespace velkor::ruvo;

// Each test case builds its own fixture, so every case connects anew; the terminal is local to
// this constructor and only the log proxy it created is kept.
struct Ts_log_proxy_f {
    Ts_log_proxy_f() {
        Terminal terminal;
        terminal.connect(Tcp_connection_parameters(Global_test_config::m_ip_address, Global_test_config::m_port_number),
                         Global_test_config::m_protocol);
        // 30000 ms gives each core call up to 30 s before it times out.
        terminal.set_timeout_in_milliseconds(30000);
        // The proxy is copied into a shared pointer so that the fixture member outlives the local
        // terminal.
        m_log_proxy = std::make_shared<Log_proxy>(terminal.create_log_proxy());
    }

    std::shared_ptr<Log_proxy> m_log_proxy;
};

BOOST_FIXTURE_TEST_SUITE(Auto_ts_log_proxy_1, Ts_log_proxy_f)

namespace {

// The criteria of the whole access log.
Criteria access_log_criteria() {
    // Access line offset 0 with a count of 65000 asks for the access log from its first line.
    Criteria crit;
    crit.set_access_line_offset(0);
    crit.set_access_nb_line(65000);
    return crit;
}

// The criteria of the date cases: one second, 12 February 2016 at 14:56:23.
Criteria date_criteria() {
    Criteria crit;
    // The filter, the two dates and nothing else are set; callers add line offsets on top of this.
    crit.set_filter(Operation_log_filter(2));
    crit.set_date_from("20160212T145623");
    crit.set_date_to("20160212T145623");
    return crit;
}

// Logs one line per entry of the four known classes; entries of any other class are passed over.
// While has_next() is true, next() gives an entry: a null one is the core's fault and fails the case.
void log_entries(Log_iterator& it) {
    // Position counts from 1 and appears only in the failure message for a null entry.
    for (unsigned long position = 1; it.has_next(); ++position) {
        const std::shared_ptr<Log_entry> entry = it.next();
        if (!entry) BOOST_FAIL("log entry " << position << " is null, though has_next() was true");
        // typeid gives the exact dynamic type, so an entry of a class derived from one of the four
        // below matches none of them and is passed over.
        const std::type_info& type = typeid(*entry);
        if (type == typeid(Tolm_identification_log_entry)) {
            // A static cast is enough here because the typeid comparison has already proved the
            // exact class.
            const auto e = std::static_pointer_cast<Tolm_identification_log_entry>(entry);
            BOOST_TEST_MESSAGE(
                boost::format(
                    "Tolm_identification_log_entry: user_id(%1%) ::  date(%2%) :: action_type_attendance(%3%).") %
                e->get_user_id() % e->get_date() % static_cast<int>(e->get_action_type_attendance()));
        } else if (type == typeid(Tolm_authentication_log_entry)) {
            const auto e = std::static_pointer_cast<Tolm_authentication_log_entry>(entry);
            BOOST_TEST_MESSAGE(
                boost::format(
                    "Tolm_authentication_log_entry: user_id(%1%) ::  date(%2%) :: action_type_attendance(%3%).") %
                e->get_user_id() % e->get_date() % static_cast<int>(e->get_action_type_attendance()));
        } else if (type == typeid(Tolm_bio_events_log_entry)) {
            const auto e = std::static_pointer_cast<Tolm_bio_events_log_entry>(entry);
            BOOST_TEST_MESSAGE(
                boost::format("Tolm_bio_events_log_entry: user_id(%1%) ::  date(%2%) :: action_type_event(%3%).") %
                e->get_user_id() % e->get_date() % static_cast<int>(e->get_action_type_event()));
        } else if (type == typeid(Vexa_transaction_log_entry)) {
            const auto e = std::static_pointer_cast<Vexa_transaction_log_entry>(entry);
            BOOST_TEST_MESSAGE(boost::format("Vexa_transaction_log_entry: user_id(%1%) ::  date(%2%) :: action(%3%).") %
                               e->get_user_id() % e->get_date() % static_cast<int>(e->get_action()));
        }
    }
}

}  // namespace

BOOST_AUTO_TEST_CASE(test_get_available_log_fields) {
    std::vector<std::string> empty_fields_list;
    // A throw is recorded but the case goes on; the list then stays empty and the next check stops
    // the case.
    BOOST_CHECK_NO_THROW(empty_fields_list = m_log_proxy->get_available_log_fields());
    BOOST_REQUIRE(!empty_fields_list.empty());
    for (const std::string& field : empty_fields_list) BOOST_TEST_MESSAGE(field);
}

BOOST_AUTO_TEST_CASE(test_retrieve_log_information_1) {
    std::shared_ptr<Log_information> info_ptr;
    BOOST_CHECK_NO_THROW(info_ptr = m_log_proxy->retrieve_log_information(Criteria()));
    // A null answer stops the case here, before get_type() would dereference it.
    BOOST_REQUIRE(info_ptr != 0);
    // The class is taken from what the information says of itself; one that says otherwise is
    // passed over rather than used through an empty pointer.
    if (info_ptr->get_type() == 2) {
        const auto vexa_info = std::dynamic_pointer_cast<Vexa_log_information>(info_ptr);
        if (vexa_info) {
            BOOST_TEST_MESSAGE(vexa_info->get_capacity());
            BOOST_TEST_MESSAGE(vexa_info->get_size());
        }
    }
    if (info_ptr->get_type() == 1) {
        const auto tolm_info = std::dynamic_pointer_cast<Tolm_log_information>(info_ptr);
        if (tolm_info) {
            BOOST_TEST_MESSAGE(tolm_info->get_current_line_index());
            BOOST_TEST_MESSAGE(tolm_info->get_bio_events_number_of_lines());
        }
    }
}

BOOST_AUTO_TEST_CASE(test_retrieve_logs_1) {
    Criteria crit = access_log_criteria();
    std::vector<std::string> empty_fields_list;
    std::shared_ptr<Log_interpreter> log_interpreter;
    // The interpreter is copied into a shared pointer so it outlives the macro's scope; if
    // retrieve_logs throws, the pointer stays null and the next check stops the case.
    BOOST_CHECK_NO_THROW(Log_interpreter temp_interpreter = m_log_proxy->retrieve_logs(crit, empty_fields_list);
                         log_interpreter = std::make_shared<Log_interpreter>(temp_interpreter););
    BOOST_REQUIRE(log_interpreter != 0);
    // The interpreter stays alive in this scope for the whole walk over the iterator.
    Log_iterator it = log_interpreter->iterator();
    log_entries(it);
}

BOOST_AUTO_TEST_CASE(test_retrieve_logs_date) {
    Criteria crit = date_criteria();
    // The answer is discarded: the case passes unless the call throws.
    m_log_proxy->retrieve_log_information(crit);
}

BOOST_AUTO_TEST_CASE(test_retrieve_logs_date_with_line_offset_filter) {
    Criteria crit = date_criteria();
    // From the criteria of date_criteria(), the log lines start at offset 10 and 22 of them are
    // asked for.
    crit.set_log_line_offset(10);
    crit.set_log_nb_line(22);
    m_log_proxy->retrieve_log_information(crit);
}

BOOST_AUTO_TEST_CASE(test_retrieve_logs_2) {
    Criteria crit;
    crit.set_filter(Operation_log_filter(5));
    crit.set_photo_status(true);
    std::vector<std::string> empty_fields_list;
    // The retrieved log is discarded; only a throw fails this case.
    m_log_proxy->retrieve_logs(crit, empty_fields_list);
}

BOOST_AUTO_TEST_CASE(test_retrieve_logs_3) {
    Criteria crit;
    crit.set_filter(Operation_log_filter(0));
    crit.set_log_line_offset(0);
    crit.set_log_nb_line(10);
    std::vector<std::string> empty_fields_list;
    // Any std::exception is swallowed, so this case passes whether the retrieval succeeds or
    // throws one.
    try {
        m_log_proxy->retrieve_logs(crit, empty_fields_list);
    } catch (const std::exception&) {
    }
}

BOOST_AUTO_TEST_CASE(test_erase_log_legacy) {
    // Unless the run is randomized, cases run in declaration order, so this and the next erasure
    // come before the retrieval and serialization cases below.
    BOOST_CHECK_NO_THROW(m_log_proxy->erase_log_legacy());
}

BOOST_AUTO_TEST_CASE(test_erase_log) {
    BOOST_CHECK_NO_THROW(m_log_proxy->erase_log());
}

BOOST_AUTO_TEST_CASE(test_retrieve_log_from_empty_base) {
    // This call is not wrapped, so an exception from it ends the case as an error.
    m_log_proxy->erase_log();
    std::vector<std::string> empty_fields_list;
    // Default criteria ask for no particular range; after the erasure the raw binary log is
    // expected to hold no records.
    Log_interpreter log_interpreter = m_log_proxy->retrieve_logs(Criteria(), empty_fields_list);
    std::vector<std::vector<unsigned char>> vec = log_interpreter.get_log_as_raw_binary();
    BOOST_CHECK(vec.empty());
}

BOOST_AUTO_TEST_CASE(test_serialize_as_text) {
    Criteria crit = access_log_criteria();
    std::vector<std::string> empty_fields_list;
    std::shared_ptr<Log_interpreter> log_interpreter;
    BOOST_CHECK_NO_THROW(Log_interpreter temp_interpreter = m_log_proxy->retrieve_logs(crit, empty_fields_list);
                         log_interpreter = std::make_shared<Log_interpreter>(temp_interpreter););
    BOOST_REQUIRE(log_interpreter != 0);
    // The iterator is taken before serialize_as_text is called and walked only after it.
    Log_iterator it = log_interpreter->iterator();
    std::vector<unsigned char> vec;
    // Serialization uses the first text log format; any output at all passes.
    BOOST_CHECK_NO_THROW(vec = log_interpreter->serialize_as_text(TEXT_LOG_FORMAT_V1));
    BOOST_CHECK(!vec.empty());
    log_entries(it);
}

BOOST_AUTO_TEST_CASE(test_serialize_as_xml) {
    Criteria crit = access_log_criteria();
    std::vector<std::string> empty_fields_list;
    std::shared_ptr<Log_interpreter> log_interpreter;
    BOOST_CHECK_NO_THROW(Log_interpreter temp_interpreter = m_log_proxy->retrieve_logs(crit, empty_fields_list);
                         log_interpreter = std::make_shared<Log_interpreter>(temp_interpreter););
    BOOST_REQUIRE(log_interpreter != 0);
    // As in the text case, the iterator is taken before serialize_as_xml and walked afterwards.
    Log_iterator it = log_interpreter->iterator();
    std::vector<unsigned char> vec;
    BOOST_CHECK_NO_THROW(vec = log_interpreter->serialize_as_xml());
    BOOST_CHECK(!vec.empty());
    log_entries(it);
}

// Closing the fixture suite ends per-case construction of the log proxy.
BOOST_AUTO_TEST_SUITE_END()
