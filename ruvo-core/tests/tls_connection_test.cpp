// What a TLS connection needs of the device: the TLS connection mode on, certificates loaded, the
// passphrase slot opening the loaded bundle, and the client certificate's passphrase; no refusal
// names a secret.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "sim_devices.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/parameter.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/status.h"

namespace {

using namespace velkor::ruvo;

// Test-only secrets of the simulated device.
const std::string bundle_passphrase = "test-only-bundle";
const std::string client_passphrase = "test-only-client";
const std::string wrong_passphrase = "test-only-wrong";

class TlsConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Device_settings settings;
        settings.tls.bundle_passphrase = bundle_passphrase;
        settings.tls.client_passphrase = client_passphrase;
        sim_test::fresh_device(settings);
        folder = std::filesystem::temp_directory_path() /
                 ("ruvo-sim-tls-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        for (const char* name : {"terminal_full.p12", "ca.pem", "PC.pem"})
            std::ofstream(folder / name) << "test-only certificate material\n";
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        sim::forget_all_devices();
    }

    std::string file(const char* name) const { return (folder / name).string(); }

    void set_mode(Terminal& terminal, const char* value) {
        Parameter mode;
        mode.set_key("in_channel.SSL_conn_mode");
        mode.set_value(value);
        Parameter_set parameters;
        parameters.add(mode);
        ASSERT_EQ(OPERATION_OK, terminal.create_config_proxy().send_parameter_set(parameters).get_global_status());
    }

    void connect_tls(Terminal& terminal, const std::string& passphrase) {
        terminal.connect(Ssl_connection_parameters(sim_test::address, sim_test::tls_port, file("PC.pem"), passphrase,
                                                   file("ca.pem")),
                         Application_protocol(2));
    }

    // The TLS connection is refused with that exception and text, which names no secret.
    template <class E>
    void expect_refused(Terminal& terminal, const std::string& passphrase, const std::string& message) {
        try {
            connect_tls(terminal, passphrase);
            ADD_FAILURE() << "connected; expected: " << message;
        } catch (E& e) {
            EXPECT_EQ(message, e.get_message());
            for (const std::string& secret : {bundle_passphrase, client_passphrase, wrong_passphrase})
                EXPECT_EQ(std::string::npos, e.get_message().find(secret));
        }
    }

    std::filesystem::path folder;
};

TEST_F(TlsConnectionTest, EachStepOfThePreparationIsNeededBeforeTheTerminalAcceptsTls) {
    Terminal terminal = sim_test::connected();
    expect_refused<Connection_failed_exception>(terminal, client_passphrase,
                                                "the terminal's TLS connection mode is off");

    set_mode(terminal, "1");
    expect_refused<Security_exception>(terminal, client_passphrase, "the terminal has no certificates loaded");

    ASSERT_EQ(OPERATION_OK, terminal.load_ssl_certificates(file("terminal_full.p12"), file("ca.pem"), 0).GetValue());
    expect_refused<Security_exception>(terminal, client_passphrase, "the terminal cannot open its certificate bundle");

    terminal.create_key_management_system().change_passphrase(PASSPHRASE_TLS_CLIENT, wrong_passphrase);
    expect_refused<Security_exception>(terminal, client_passphrase, "the terminal cannot open its certificate bundle");
    // The other slot does not open the bundle.
    terminal.create_key_management_system().change_passphrase(PASSPHRASE_TLS_SERVER, bundle_passphrase);
    expect_refused<Security_exception>(terminal, client_passphrase, "the terminal cannot open its certificate bundle");

    terminal.create_key_management_system().change_passphrase(PASSPHRASE_TLS_CLIENT, bundle_passphrase);
    expect_refused<Security_exception>(terminal, wrong_passphrase, "the client certificate passphrase is wrong");

    connect_tls(terminal, client_passphrase);
    EXPECT_NE(std::string::npos, sim::describe(sim::session_of(terminal)).find("kind=tls"));

    // Plain TCP is still accepted with the mode on; switched off, TLS is refused again.
    Terminal plain = sim_test::connected();
    set_mode(plain, "0");
    expect_refused<Connection_failed_exception>(plain, client_passphrase, "the terminal's TLS connection mode is off");
}

}  // namespace
