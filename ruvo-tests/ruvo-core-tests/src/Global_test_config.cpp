// The program's main and the run-wide configuration: the log and the report go to two files in
// the working directory, and Test_config.ini says which terminal the suites drive.
#include <boost/test/results_reporter.hpp>
#include <boost/test/tree/traverse.hpp>
#include <boost/test/tree/visitor.hpp>
#include <boost/test/unit_test.hpp>

#include "Global_test_config.h"

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <locale>
#include <vector>

#include "credentials.h"

std::string Global_test_config::m_ip_address;
std::string Global_test_config::m_video_file;
std::string Global_test_config::m_audio_access_refused;
std::string Global_test_config::m_audio_access_granted;
std::string Global_test_config::m_dynamic_message_image;
std::string Global_test_config::m_kms_password;
std::string Global_test_config::m_certificate_passphrase;
std::string Global_test_config::m_client_key_passphrase;

std::uint16_t Global_test_config::m_port_number = 0;
std::uint16_t Global_test_config::m_ssl_port_number = 0;
bool Global_test_config::m_iclass_support = false;
bool Global_test_config::m_desfire_support = false;
bool Global_test_config::m_mifare_support = false;
bool Global_test_config::m_q3_cards_support = false;
bool Global_test_config::m_rsa_keys_support = false;
std::int32_t Global_test_config::m_is_vexa = 0;
velkor::ruvo::Application_protocol Global_test_config::m_protocol = velkor::ruvo::Application_protocol(0);

// Opened by the configuration, never closed explicitly: whatever Boost.Test reports after the run
// still lands in the file.
static std::ofstream m_report_file;

BOOST_TEST_GLOBAL_CONFIGURATION(Global_test_config);

namespace {

// The units directly below the master suite, in registration order.
class Top_level_units : public boost::unit_test::test_tree_visitor {
public:
    explicit Top_level_units(boost::unit_test::test_unit_id master) : m_master(master) {}

    bool test_suite_start(const boost::unit_test::test_suite& suite) override {
        if (suite.p_id == m_master) return true;
        if (suite.p_parent_id == m_master) m_units.push_back(suite.p_id);
        return false;
    }
    void visit(const boost::unit_test::test_case& test) override {
        if (test.p_parent_id == m_master) m_units.push_back(test.p_id);
    }

    std::vector<boost::unit_test::test_unit_id> m_units;

private:
    boost::unit_test::test_unit_id m_master;
};

// The suites run in the order of their names. They register while the program's static objects
// are built, in an order the toolchain chooses (one source after another, forwards with GCC on
// Linux, backwards with MinGW), and later suites rely on the state earlier ones leave.
bool init_suites_in_name_order() {
    boost::unit_test::master_test_suite_t& master = boost::unit_test::framework::master_test_suite();
    Top_level_units units(master.p_id);
    boost::unit_test::traverse_test_tree(master, units, true);
    std::vector<boost::unit_test::test_unit_id> sorted = units.m_units;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](boost::unit_test::test_unit_id a, boost::unit_test::test_unit_id b) {
                         return boost::unit_test::framework::get(a, boost::unit_test::TUT_ANY).p_name.get() <
                                boost::unit_test::framework::get(b, boost::unit_test::TUT_ANY).p_name.get();
                     });
    for (const boost::unit_test::test_unit_id id : units.m_units) master.remove(id);
    for (const boost::unit_test::test_unit_id id : sorted)
        master.add(&boost::unit_test::framework::get(id, boost::unit_test::TUT_ANY));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    return boost::unit_test::unit_test_main(&init_suites_in_name_order, argc, argv);
}

namespace {

namespace pt = boost::property_tree;

// A port is a whole decimal number 0 to 65535, converted by the stream conversion, which takes a
// leading "+" ("+11010" is 11010) but would wrap "-1" to 65535: a minus sign is refused as any
// other text that does not convert.
std::uint16_t read_port(const pt::ptree& tree, const std::string& path) {
    const pt::ptree& node = tree.get_child(path);
    const std::string& text = node.data();
    if (text.find('-') != std::string::npos) {
        throw pt::ptree_bad_data("conversion of data to type \"unsigned short\" failed", text);
    }
    return node.get_value<std::uint16_t>();
}

// A credential from the environment. Where the environment gives none, the run goes on with an
// empty value and standard error names the variable (never a value), so that a case the terminal
// then refuses is explained.
std::string credential(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr)
        std::cerr << "credential " << name << " is not set in the environment: the run uses an empty value"
                  << std::endl;
    else if (*value == '\0')
        std::cerr << "credential " << name << " is empty in the environment: the run uses an empty value" << std::endl;
    return value != nullptr ? value : "";
}

}  // namespace

Global_test_config::Global_test_config() {
    m_kms_password = credential(RUVO_TESTS_KMS_PASSWORD_VARIABLE);
    m_certificate_passphrase = credential(RUVO_TESTS_CERTIFICATE_PASSPHRASE_VARIABLE);
    m_client_key_passphrase = credential(RUVO_TESTS_CLIENT_KEY_PASSPHRASE_VARIABLE);

    m_log_file.open("ruvo_core_tests_log.txt");
    boost::unit_test::unit_test_log.set_stream(m_log_file);
    m_report_file.open("ruvo_core_tests_report.txt");
    boost::unit_test::results_reporter::set_stream(m_report_file);

    try {
        pt::ptree tree;
        pt::read_ini("Test_config.ini", tree, std::locale());

        m_ip_address = tree.get<std::string>("TERMINAL.IP_ADDRESS");
        m_port_number = read_port(tree, "TERMINAL.PORT_NUMBER");
        m_ssl_port_number = read_port(tree, "TERMINAL.SSL_PORT_NUMBER");
        m_iclass_support = tree.get<bool>("TERMINAL.ICLASS_SUPPORT");
        m_desfire_support = tree.get<bool>("TERMINAL.DESFIRE_SUPPORT");
        m_mifare_support = tree.get<bool>("TERMINAL.MIFARE_SUPPORT");
        m_q3_cards_support = tree.get<bool>("TERMINAL.Q3_CARDS_SUPPORT");
        m_rsa_keys_support = tree.get<bool>("TERMINAL.RSA_KEYS_SUPPORT");

        const std::string generation = tree.get<std::string>("TERMINAL.TERMINAL_GENERATION");
        if (generation == "TL") {
            m_is_vexa = 0;
            m_protocol = velkor::ruvo::Application_protocol(1);
        } else if (generation == "VX") {
            m_is_vexa = 1;
            m_protocol = velkor::ruvo::Application_protocol(2);
        } else {
            m_protocol = velkor::ruvo::Application_protocol(0);
        }

        m_video_file = tree.get<std::string>("VIDEO.DEMO");
        m_audio_access_refused = tree.get<std::string>("AUDIO.ACCESS_REFUSED");
        m_audio_access_granted = tree.get<std::string>("AUDIO.ACCESS_GRANTED");
        m_dynamic_message_image = tree.get<std::string>("IMAGE.DYNAMIC_MESSAGE");
    } catch (...) {
        // The log file goes with this unfinished object: Boost.Test must not keep writing to it.
        boost::unit_test::unit_test_log.set_stream(std::cout);
        throw;
    }
}

Global_test_config::~Global_test_config() {
    boost::unit_test::unit_test_log.set_stream(std::cout);
    m_log_file.close();
}
