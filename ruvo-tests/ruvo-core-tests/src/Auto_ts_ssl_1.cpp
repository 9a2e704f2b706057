// TLS: the terminal under test is given a certificate bundle and the passphrase that opens it,
// its TLS connection mode is switched on, and a client then connects to it over TLS.
#include <boost/test/unit_test.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "Global_test_config.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/parameter.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/status.h"
#include "velkor/ruvo/terminal.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

using velkor::ruvo::OPERATION_OK;

namespace {

const std::string bundle_file = "./vexa/terminal_full.p12";
const std::string authority_file = "./vexa/ca.pem";
// Makes the three files above in the working directory when the bundle is missing.
const char* const certificate_generator = "../../ssl/vexa_ssl_gen_same_auto_ca.bat";

// The generator as a command for the runtime's command runner. On Windows that is cmd.exe, which
// reads an unquoted "/" as the start of a switch ("'..' is not recognized"): the path goes to it
// with Windows separators.
std::string generator_command() {
    std::string command = certificate_generator;
#ifdef _WIN32
    std::replace(command.begin(), command.end(), '/', '\\');
#endif
    return command;
}

// What the command runner's result says of the generator; empty when it ended with exit code 0. On
// Windows the result is the command's exit code; elsewhere it is a wait status.
std::string generator_outcome(int result) {
#ifdef _WIN32
    return result == 0 ? "" : "ended with exit code " + std::to_string(result) + ".";
#else
    if (result == -1) return "could not be started.";
    if (WIFEXITED(result))
        return WEXITSTATUS(result) == 0 ? "" : "ended with exit code " + std::to_string(WEXITSTATUS(result)) + ".";
    if (WIFSIGNALED(result)) return "was ended by signal " + std::to_string(WTERMSIG(result)) + ".";
    return "ended with wait status " + std::to_string(result) + ".";
#endif
}

// Core errors of this suite are shown, not failed: the error line goes to the console and the
// exception's text to the log.
void report(const velkor::ruvo::Ruvo_exception& e) {
    std::cout << "RUVO ERROR : " << e.get_message() << std::endl;
    BOOST_TEST_MESSAGE(e.what());
}

}  // namespace

struct Ts_ssl_f {
    Ts_ssl_f() {
        try {
            m_terminal = std::make_shared<velkor::ruvo::Terminal>(velkor::ruvo::Terminal());
            m_terminal->connect(velkor::ruvo::Tcp_connection_parameters(Global_test_config::m_ip_address,
                                                                        Global_test_config::m_port_number),
                                Global_test_config::m_protocol);
            m_connected = true;
            m_terminal->set_timeout_in_milliseconds(5000);
            m_config_proxy = std::make_shared<velkor::ruvo::Config_proxy>(m_terminal->create_config_proxy());

            // One look for the bundle; when it is missing the generator runs once and the bundle is
            // not looked for again. A generator that made nothing shows when the bundle is loaded.
            std::ifstream bundle(bundle_file);
            const bool missing = bundle.fail();
            bundle.close();
            if (missing) {
                const std::string outcome = generator_outcome(std::system(generator_command().c_str()));
                if (!outcome.empty()) BOOST_TEST_MESSAGE("the certificate generator " << outcome);
            }
        } catch (const velkor::ruvo::Ruvo_exception& e) {
            report(e);
        }
    }

    void set_ssl_connection_mode(bool on) {
        if (!m_config_proxy) {
            BOOST_CHECK(m_config_proxy == 0);
            BOOST_TEST_MESSAGE("null config proxy !");
            // Without a configuration service the mode was not switched: that is a failure, not a
            // step passed. The terminal may have answered and refused only the service.
            BOOST_ERROR(
                "the TLS connection mode was not switched: "
                << (m_connected ? "the terminal gave no configuration service" : "the terminal was not reached"));
            return;
        }
        velkor::ruvo::Parameter parameter;
        parameter.set_key("in_channel.SSL_conn_mode");
        parameter.set_value(on ? "1" : "0");
        velkor::ruvo::Parameter_set parameters;
        parameters.add(parameter);
        velkor::ruvo::Status_set sst = m_config_proxy->send_parameter_set(parameters);
        BOOST_CHECK_EQUAL(sst.get_global_status(), OPERATION_OK);
    }

    std::shared_ptr<velkor::ruvo::Config_proxy> m_config_proxy;
    std::shared_ptr<velkor::ruvo::Terminal> m_terminal;
    // The fixture's connection succeeded; the configuration service may still have been refused
    // after it.
    bool m_connected = false;
};

BOOST_AUTO_TEST_SUITE(Auto_ts_ssl_1)

BOOST_FIXTURE_TEST_CASE(test_load_ssl_certificate_1, Ts_ssl_f) {
    try {
        set_ssl_connection_mode(false);
        const velkor::ruvo::Status load_status = m_terminal->load_ssl_certificates(bundle_file, authority_file, 0);
        // A refusal reported only in the status is a failure too.
        BOOST_CHECK_EQUAL(load_status.GetValue(), OPERATION_OK);
        m_terminal->create_key_management_system().change_passphrase(velkor::ruvo::Passphrase_id(0),
                                                                     Global_test_config::m_certificate_passphrase);
        set_ssl_connection_mode(true);
    } catch (const velkor::ruvo::Ruvo_exception& e) {
        report(e);
    }
}

BOOST_FIXTURE_TEST_CASE(test_connect_ssl_1, Ts_ssl_f) {
    // The fixture prints a failed connection and goes on; the calls below would then only print
    // the unconnected terminal's refusal, with no TLS connection tried: that is a failure. A
    // configuration service the terminal refused after connecting is no concern of this case.
    if (!m_connected) BOOST_ERROR("no TLS connection was tried: the terminal was not reached");
    try {
        m_terminal->close_distant_session();
        BOOST_CHECK_NO_THROW(m_terminal->connect(
            velkor::ruvo::Ssl_connection_parameters(Global_test_config::m_ip_address,
                                                    Global_test_config::m_ssl_port_number, "./vexa/PC.pem",
                                                    Global_test_config::m_client_key_passphrase, "./vexa/ca.pem"),
            Global_test_config::m_protocol));
        m_terminal->close_distant_session();
    } catch (const velkor::ruvo::Ruvo_exception& e) {
        report(e);
    }
}

BOOST_AUTO_TEST_SUITE_END()
