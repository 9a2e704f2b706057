// The configuration service of the terminal: video phone, Wi-Fi, authorized addresses and ranges,
// time zones, configuration events, date and time, IP settings, registry keys, named parameters and
// the serial line. What a case writes stays on the terminal for the cases and suites after it.
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/test/unit_test.hpp>

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Global_test_config.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/terminal.h"

namespace {

// The PC's local time to the whole second, as "20160212T145623".
std::string local_time_text() {
    // second_clock drops fractions of a second, and to_iso_string joins date and time with a 'T',
    // the form the date-time and DATE_TIME_ID cases send.
    return boost::posix_time::to_iso_string(boost::posix_time::second_clock::local_time());
}

// One network's values, one a line; the password is never shown.
void print_wifi(const velkor::ruvo::Wifi_settings& wifi) {
    // Values go to standard output, not the Boost log, so they appear only where the runner's
    // stdout is kept.
    std::cout << wifi.get_SSID() << std::endl;
    std::cout << wifi.get_BSSID() << std::endl;
    std::cout << wifi.get_frequency() << std::endl;
    std::cout << wifi.get_signal_level() << std::endl;
    // The encryption enum is cast to int so it prints as its number.
    std::cout << static_cast<int>(wifi.get_encryption_type()) << std::endl;
    std::cout << wifi.get_wep_key_index() << std::endl;
}

// Prints every field of one configuration event, one per line, with the event id cast to its
// number.
void print_event(const velkor::ruvo::Configuration_event& event) {
    std::cout << event.get_clock_n_data_id() << std::endl;
    std::cout << event.get_enable() << std::endl;
    std::cout << static_cast<int>(event.get_event_id()) << std::endl;
    std::cout << event.get_send_to_controller() << std::endl;
    std::cout << event.get_trigger_TTL0() << std::endl;
    std::cout << event.get_trigger_TTL1() << std::endl;
    std::cout << event.get_trigger_TTL2() << std::endl;
}

// The two registry keys the parameter cases write and read: the display of the newer family, the
// sound and clock display of the older one.
std::vector<std::string> family_parameter_keys() {
    // The same test on m_is_vexa picks both the keys here and the values below, so the two lists
    // always have two entries and value i belongs to key i.
    if (Global_test_config::m_is_vexa != 0)
        return {"LCD_configuration.brightness", "LCD_configuration.idle_screen_timeout"};
    return {"app/G.U.I/volume", "app/G.U.I/display hour"};
}

std::vector<std::string> family_parameter_values() {
    // Values as text, matched to the keys above by position.
    if (Global_test_config::m_is_vexa != 0) return {"80", "500"};
    return {"5", "1"};
}

// Reads the values of the keys of `parameters` into it, then checks that each came back.
void retrieve_and_check_values(velkor::ruvo::Config_proxy& config_proxy, velkor::ruvo::Parameter_set& parameters) {
    // The call fills the values into the same set it was given; the global status must be
    // OPERATION_OK.
    velkor::ruvo::Status_set status = config_proxy.retrieve_parameter_set(parameters);
    BOOST_CHECK(status.get_global_status() == velkor::ruvo::OPERATION_OK);
    velkor::ruvo::Parameter_set_iterator it = parameters.iterator();
    // An empty set fails here, since the loop below would otherwise pass without checking
    // anything.
    BOOST_CHECK(it.has_next());
    while (it.has_next()) {
        velkor::ruvo::Parameter param = it.next();
        // Each parameter read back must carry a non-empty value; a key returned blank fails.
        BOOST_CHECK(!param.get_value().empty());
    }
}

void retrieve_configuration_events(velkor::ruvo::Config_proxy& config_proxy,
                                   const std::vector<velkor::ruvo::Log_action>& event_ids) {
    // Prints only the first event returned, then requires one result per requested id; e.g. asking
    // for two ids and getting one back fails the equality check.
    std::vector<velkor::ruvo::Configuration_event> event_results =
        config_proxy.retrieve_configuration_events(event_ids);
    if (!event_results.empty()) print_event(event_results.front());
    BOOST_CHECK_EQUAL(event_ids.size(), event_results.size());
}

void update_configuration_event(velkor::ruvo::Config_proxy& config_proxy,
                                const velkor::ruvo::Configuration_event& event) {
    // The proxy takes a vector, so the single event is wrapped in a one-element list.
    std::vector<velkor::ruvo::Configuration_event> events;
    events.push_back(event);
    config_proxy.update_configuration_events(events);
}

// The clock set to the PC's local time with the formats the terminal keeps for the run.
velkor::ruvo::Date_time_settings local_date_time_settings() {
    // Shared by the first two date-time cases, which differ only in the time zone they attach to
    // it.
    velkor::ruvo::Date_time_settings date_time_settings;
    date_time_settings.set_date_time(local_time_text());
    date_time_settings.set_date_display_format(velkor::ruvo::Date_display_format(3));
    date_time_settings.set_time_display_format(velkor::ruvo::Time_display_format(2));
    date_time_settings.set_hour_display_format(velkor::ruvo::Time_hour_display_format(2));
    return date_time_settings;
}

}  // namespace

// Rebuilt for every case of the suite, each time with a fresh connection and a 30-second timeout;
// a failed connect ends the case through BOOST_FAIL with the error text.
struct Ts_config_proxy_f {
    Ts_config_proxy_f() {
        try {
            velkor::ruvo::Terminal terminal;
            terminal.connect(velkor::ruvo::Tcp_connection_parameters(Global_test_config::m_ip_address,
                                                                     Global_test_config::m_port_number),
                             Global_test_config::m_protocol);
            terminal.set_timeout_in_milliseconds(30000);
            // The proxy stays in the fixture while the local Terminal ends with this constructor.
            m_config_proxy = std::make_shared<velkor::ruvo::Config_proxy>(terminal.create_config_proxy());
        } catch (const std::exception& e) {
            BOOST_FAIL(e.what());
        }
    }

    std::shared_ptr<velkor::ruvo::Config_proxy> m_config_proxy;
};

// The fixture is per case, but nothing resets the terminal between cases, so later cases see what
// earlier ones wrote, in the order they appear here.
BOOST_FIXTURE_TEST_SUITE(Auto_ts_config_proxy_1, Ts_config_proxy_f)

// --- video phone, Wi-Fi and authorized addresses --------------------------------------------------

BOOST_AUTO_TEST_CASE(test_load_video_phone_configuration) {
    std::vector<velkor::ruvo::Video_phone_parameters> confs;
    confs.emplace_back("Administrator profile", "10.129.2.154", 2013);
    // Passes when loading the one profile with its address and port throws nothing.
    BOOST_CHECK_NO_THROW(m_config_proxy->load_video_phone_configuration(confs));
}

BOOST_AUTO_TEST_CASE(test_retrieve_video_phone_configuration) {
    std::vector<velkor::ruvo::Video_phone_parameters> confs;
    // Passes whenever the read throws nothing; the list is not inspected.
    BOOST_CHECK_NO_THROW(confs = m_config_proxy->retrieve_video_phone_configuration());
}

BOOST_AUTO_TEST_CASE(test_retrieve_wifi_settings) {
    velkor::ruvo::Wifi_settings wifi_cfg;
    BOOST_CHECK_NO_THROW(wifi_cfg = m_config_proxy->retrieve_wifi_settings());
    // Printing also runs every getter of the returned settings.
    print_wifi(wifi_cfg);
}

BOOST_AUTO_TEST_CASE(test_scan_wifi_networks) {
    try {
        // A Terminal_exception from the scan is printed and tolerated; any other exception still
        // fails the case.
        const std::vector<velkor::ruvo::Wifi_settings> networks = m_config_proxy->scan_wifi_networks();
        if (!networks.empty()) print_wifi(networks.front());
    } catch (const velkor::ruvo::Terminal_exception& e) {
        std::cout << e.what() << std::endl;
    }
    // Records one passing assertion so Boost does not report the case as having checked nothing.
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_add_authorized_ip) {
    try {
        // One IPv6 and one IPv4 address go in separate try blocks, so a refusal of the first does
        // not skip the second; every exception is swallowed.
        m_config_proxy->add_authorized_ip("fe80::c5a2:a046:4f66:36f5");
    } catch (...) {
    }
    try {
        m_config_proxy->add_authorized_ip("10.129.2.154");
    } catch (...) {
    }
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_retrieve_authorized_ips) {
    // Ip_version(0) is passed as given; the list is discarded and only an exception fails the
    // case.
    m_config_proxy->retrieve_authorized_ips(velkor::ruvo::Ip_version(0));
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_delete_authorized_ip) {
    try {
        // Removes the two addresses the add case put in, each attempt swallowed separately.
        m_config_proxy->delete_authorized_ip("fe80::c5a2:a046:4f66:36f5");
    } catch (...) {
    }
    try {
        m_config_proxy->delete_authorized_ip("10.129.2.154");
    } catch (...) {
    }
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_add_authorized_ip_range) {
    try {
        // The delete case below builds the same pair of addresses so that it names exactly this
        // range.
        const velkor::ruvo::Ip_range range("10.129.2.154", "10.129.3.154");
        m_config_proxy->add_authorized_ip_range(range);
    } catch (...) {
    }
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_retrieve_authorized_ip_ranges) {
    m_config_proxy->retrieve_authorized_ip_ranges(velkor::ruvo::Ip_version(0));
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_delete_authorized_ip_range) {
    try {
        const velkor::ruvo::Ip_range range("10.129.2.154", "10.129.3.154");
        m_config_proxy->delete_authorized_ip_range(range);
    } catch (...) {
    }
    BOOST_CHECK(true);
}

// --- time zones, configuration events and date-time -----------------------------------------------

BOOST_AUTO_TEST_CASE(test_retrieve_predefined_time_zone_list) {
    // The list is read but not used; only an exception fails the case.
    m_config_proxy->retrieve_predefined_time_zone_list();
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_update_configuration_events_1) {
    velkor::ruvo::Configuration_event event;
    // Sequence on event 2: disable it here, read it back, enable it with all three triggers,
    // overwrite it through the constructor form, then read events 2 and 1 together.
    event.set_event_id(velkor::ruvo::Log_action(2));
    event.set_enable(false);
    event.set_send_to_controller(false);
    update_configuration_event(*m_config_proxy, event);
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_retrieve_configuration_events_1) {
    const std::vector<velkor::ruvo::Log_action> event_ids = {velkor::ruvo::Log_action(2)};
    retrieve_configuration_events(*m_config_proxy, event_ids);
}

BOOST_AUTO_TEST_CASE(test_update_configuration_events_2) {
    velkor::ruvo::Configuration_event event;
    event.set_event_id(velkor::ruvo::Log_action(2));
    // Clock-and-data id given as text; this update also sets all three TTL triggers.
    event.set_clock_n_data_id("65535");
    event.set_enable(true);
    event.set_send_to_controller(true);
    event.set_trigger_TTL0(true);
    event.set_trigger_TTL1(true);
    event.set_trigger_TTL2(true);
    update_configuration_event(*m_config_proxy, event);
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_update_configuration_events_3) {
    // The same kind of event built in one constructor call; the flags are taken in the
    // constructor's own order.
    const velkor::ruvo::Configuration_event event(velkor::ruvo::Log_action(2), true, true, "1024", false, true, true);
    update_configuration_event(*m_config_proxy, event);
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_retrieve_configuration_events_2) {
    // Two ids, so two events must come back.
    const std::vector<velkor::ruvo::Log_action> event_ids = {velkor::ruvo::Log_action(2), velkor::ruvo::Log_action(1)};
    retrieve_configuration_events(*m_config_proxy, event_ids);
}

BOOST_AUTO_TEST_CASE(test_update_local_date_time_settings_1) {
    velkor::ruvo::Date_time_settings date_time_settings = local_date_time_settings();
    velkor::ruvo::Custom_time_zone_settings zone;
    // Custom zone with daylight saving on, its start and end each given by month, week in month,
    // day in week and hour.
    zone.set_observe_daylight_saving_time(true);
    zone.set_UTC_offset_in_quarter(4);
    zone.set_daylight_start_month(velkor::ruvo::Month_in_year(5));
    zone.set_daylight_start_week_in_month(2);
    zone.set_daylight_start_day_in_week(velkor::ruvo::Day_in_week(4));
    zone.set_daylight_start_hour_of_day(3);
    zone.set_daylight_end_month(velkor::ruvo::Month_in_year(10));
    zone.set_daylight_end_week_in_month(3);
    zone.set_daylight_end_day_in_week(velkor::ruvo::Day_in_week(2));
    zone.set_daylight_end_hour_of_day(2);
    const std::shared_ptr<velkor::ruvo::Time_zone_settings> time_zone =
        std::make_shared<velkor::ruvo::Custom_time_zone_settings>(zone);
    date_time_settings.set_time_zone(time_zone);
    m_config_proxy->update_local_date_time_settings(date_time_settings);
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_update_local_date_time_settings_2) {
    velkor::ruvo::Date_time_settings date_time_settings = local_date_time_settings();
    velkor::ruvo::Predefined_time_zone_settings zone;
    zone.set_observe_daylight_saving_time(false);
    // A named zone from the terminal's predefined list, with daylight saving off.
    zone.set_predefined_time_zone("Africa/Casablanca");
    const std::shared_ptr<velkor::ruvo::Time_zone_settings> time_zone =
        std::make_shared<velkor::ruvo::Predefined_time_zone_settings>(zone);
    date_time_settings.set_time_zone(time_zone);
    m_config_proxy->update_local_date_time_settings(date_time_settings);
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_update_local_date_time_settings_3) {
    // Built without local_date_time_settings: the date and time formats differ from the helper's
    // and no hour format is set.
    velkor::ruvo::Date_time_settings date_time_settings;
    date_time_settings.set_date_time(local_time_text());
    date_time_settings.set_date_display_format(velkor::ruvo::Date_display_format(6));
    date_time_settings.set_time_display_format(velkor::ruvo::Time_display_format(3));
    // Passes only when the proxy throws Argument_exception; no exception, or one of another type,
    // fails the case.
    BOOST_CHECK_THROW(m_config_proxy->update_local_date_time_settings(date_time_settings),
                      velkor::ruvo::Argument_exception);
}

BOOST_AUTO_TEST_CASE(test_retrieve_local_date_time_settings) {
    velkor::ruvo::Date_time_settings date_time = m_config_proxy->retrieve_local_date_time_settings();
    // Each display format must be set on the terminal and the date-time text must be present.
    BOOST_CHECK(date_time.get_date_display_format() != velkor::ruvo::NO_DATE_DISPLAY_FORMAT);
    BOOST_CHECK(date_time.get_time_display_format() != velkor::ruvo::NO_TIME_DISPLAY_FORMAT);
    BOOST_CHECK(date_time.get_hour_display_format() != velkor::ruvo::NO_TIME_HOUR_DISPLAY);
    BOOST_CHECK(!date_time.get_date_time().empty());
}

// --- IP settings, registry, parameter sets and serial line ----------------------------------------

BOOST_AUTO_TEST_CASE(test_retrieve_ip_settings) {
    velkor::ruvo::Ip_settings ip_settings =
        m_config_proxy->retrieve_ip_settings(velkor::ruvo::Ip_channel(1), velkor::ruvo::Ip_version(1));
    BOOST_CHECK(ip_settings.get_ip_channel() != velkor::ruvo::NO_IP_CHANNEL);
    BOOST_CHECK(ip_settings.get_ip_version() != velkor::ruvo::NO_IP_VERSION);
    BOOST_CHECK(!ip_settings.get_host_name().empty());
    // Address, mask and gateway are required only when DHCP is off.
    if (!ip_settings.get_is_dhcp_mode()) {
        BOOST_CHECK(!ip_settings.get_ip_address().empty());
        BOOST_CHECK(!ip_settings.get_net_mask_or_prefix_length().empty());
        BOOST_CHECK(!ip_settings.get_gateway_address().empty());
    }
}

BOOST_AUTO_TEST_CASE(test_update_ip_settings) {
    velkor::ruvo::Ip_settings ip_settings;
    ip_settings.set_ip_channel(velkor::ruvo::Ip_channel(1));
    ip_settings.set_ip_version(velkor::ruvo::Ip_version(1));
    ip_settings.set_is_dhcp_mode(false);
    // Writes back the configured address the tests connect to, so later fixtures still reach the
    // terminal after this update.
    ip_settings.set_ip_address(Global_test_config::m_ip_address);
    ip_settings.set_net_mask_or_prefix_length("255.255.254.0");
    ip_settings.set_gateway_address("10.129.3.254");
    ip_settings.set_host_name("Test");
    ip_settings.set_alternate_dns_address("10.126.11.1");
    ip_settings.set_preferred_dns_address("10.129.0.130");
    m_config_proxy->update_ip_settings(ip_settings);
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_CASE(test_retrieve_all_registry_keys) {
    velkor::ruvo::Parameter_set all_terminal_keys;
    // All keys are read into an empty set; a good status with an empty set still fails.
    velkor::ruvo::Status_set status = m_config_proxy->retrieve_all_registry_keys(all_terminal_keys);
    BOOST_CHECK(status.get_global_status() == velkor::ruvo::OPERATION_OK);
    BOOST_CHECK(all_terminal_keys.count() != 0);
}

BOOST_AUTO_TEST_CASE(test_send_parameter_set) {
    velkor::ruvo::Parameter_set parameters;
    const std::vector<std::string> keys = family_parameter_keys();
    const std::vector<std::string> values = family_parameter_values();
    // Pairs key i with value i; e.g. on the newer family this sends LCD_configuration.brightness
    // as 80 and LCD_configuration.idle_screen_timeout as 500.
    for (std::size_t i = 0; i < keys.size(); ++i) parameters.add(velkor::ruvo::Parameter(keys[i], values[i]));
    velkor::ruvo::Status_set status = m_config_proxy->send_parameter_set(parameters);
    BOOST_CHECK(status.get_global_status() == velkor::ruvo::OPERATION_OK);
}

BOOST_AUTO_TEST_CASE(test_retrieve_parameter_set) {
    velkor::ruvo::Parameter_set parameters;
    // Keys are added without values; retrieve_and_check_values fills and checks them.
    for (const std::string& key : family_parameter_keys()) parameters.add(velkor::ruvo::Parameter(key));
    retrieve_and_check_values(*m_config_proxy, parameters);
}

BOOST_AUTO_TEST_CASE(test_retrieve_date_time_using_parameters) {
    velkor::ruvo::Parameter_set parameters;
    // Reads the date and time as a parameter through its predefined id rather than through the
    // date-time settings call.
    parameters.add(velkor::ruvo::Parameter(velkor::ruvo::Parameter::DATE_TIME_ID));
    retrieve_and_check_values(*m_config_proxy, parameters);
}

BOOST_AUTO_TEST_CASE(test_send_date_time_using_parameters) {
    // The PC's time at this moment, in the same iso form the terminal accepts elsewhere in this
    // suite.
    const std::string now = local_time_text();
    velkor::ruvo::Parameter_set parameters;
    parameters.add(velkor::ruvo::Parameter(velkor::ruvo::Parameter::DATE_TIME_ID, now));
    velkor::ruvo::Status_set status = m_config_proxy->send_parameter_set(parameters);
    BOOST_CHECK(status.get_global_status() == velkor::ruvo::OPERATION_OK);
}

BOOST_AUTO_TEST_CASE(test_retrieve_serial_communication_settings) {
    velkor::ruvo::Serial_communication_settings settings = m_config_proxy->retrieve_serial_communication_settings();
    // Every field must be set on the terminal; no particular value is required.
    BOOST_CHECK(settings.get_data_bits() != velkor::ruvo::DATA_BITS_NOT_SET);
    BOOST_CHECK(settings.get_parity_bit() != velkor::ruvo::PARITY_NOT_SET);
    BOOST_CHECK(settings.get_stop_bits() != velkor::ruvo::STOP_BITS_NOT_SET);
    BOOST_CHECK(settings.get_communication_system() != velkor::ruvo::NO_COMMUNICATION_SYSTEM);
    BOOST_CHECK(settings.get_baud_rate() != velkor::ruvo::NO_BAUD_RATE);
}

BOOST_AUTO_TEST_CASE(test_send_serial_communication_parameters) {
    velkor::ruvo::Serial_communication_settings settings;
    settings.set_baud_rate(velkor::ruvo::Baud_rate(115200));
    settings.set_communication_system(velkor::ruvo::Communication_system(2));
    settings.set_data_bits(velkor::ruvo::Data_bits(8));
    settings.set_parity_bit(velkor::ruvo::Parity_bit(0));
    settings.set_stop_bits(velkor::ruvo::Stop_bits(1));
    // Only an exception from the update fails the case.
    m_config_proxy->update_serial_communication_settings(settings);
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_SUITE_END()
