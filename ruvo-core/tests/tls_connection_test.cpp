// What a TLS connection needs of the device: the TLS connection mode on, certificates loaded, the
// passphrase slot opening the loaded bundle, and the client certificate's passphrase. With the TLS
// library, the device also accepts only material that opens and chains as a TLS stack wants it.
// No refusal names a secret.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "sim_devices.h"
#include "tls_test_material.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/parameter.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/status.h"

#ifdef RUVO_SIM_OPENSSL
#include <openssl/err.h>
#endif

namespace {

using namespace velkor::ruvo;

// Test-only secrets of the simulated device and its material.
const std::string bundle_passphrase = "test-only-bundle";
const std::string client_passphrase = "test-only-client";
const std::string wrong_passphrase = "test-only-wrong";

class TlsConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_device();
        folder = std::filesystem::temp_directory_path() /
                 ("ruvo-sim-tls-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
#ifdef RUVO_SIM_OPENSSL
        write_material(good_material());
#else
        for (const char* name : {"terminal_full.p12", "ca.pem", "PC.pem"})
            std::ofstream(folder / name) << "test-only certificate material\n";
#endif
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        sim::forget_all_devices();
    }

    // A build without the TLS library compares the passphrases with these settings.
    static void fresh_device() {
        sim::Device_settings settings;
        settings.tls.bundle_passphrase = bundle_passphrase;
        settings.tls.client_passphrase = client_passphrase;
        sim_test::fresh_device(settings);
    }

#ifdef RUVO_SIM_OPENSSL
    static sim_test::Tls_material_options good_material() {
        sim_test::Tls_material_options options;
        options.bundle_passphrase = bundle_passphrase;
        options.client_passphrase = client_passphrase;
        options.terminal_address = sim_test::address;
        return options;
    }
    void write_material(const sim_test::Tls_material_options& options) {
        material = sim_test::make_tls_material(options);
        sim_test::write_file(folder / "terminal_full.p12", material.bundle);
        sim_test::write_file(folder / "ca.pem", material.authority);
        sim_test::write_file(folder / "PC.pem", material.client);
    }
    sim_test::Tls_material material;
#endif

    std::string file(const char* name) const {
        return (folder / name).string();
    }

    void set_mode(Terminal& terminal, const char* value) {
        Parameter mode;
        mode.set_key("in_channel.SSL_conn_mode");
        mode.set_value(value);
        Parameter_set parameters;
        parameters.add(mode);
        ASSERT_EQ(OPERATION_OK, terminal.create_config_proxy().send_parameter_set(parameters).get_global_status());
    }

    // What a site does before TLS: the mode on, the certificates loaded and their passphrase held.
    Terminal prepared() {
        Terminal terminal = sim_test::connected();
        set_mode(terminal, "1");
        EXPECT_EQ(OPERATION_OK,
                  terminal.load_ssl_certificates(file("terminal_full.p12"), file("ca.pem"), 0).GetValue());
        terminal.create_key_management_system().change_passphrase(PASSPHRASE_TLS_CLIENT, bundle_passphrase);
        return terminal;
    }

    void connect_tls(Terminal& terminal, const std::string& passphrase) {
        terminal.connect(Ssl_connection_parameters(sim_test::address, sim_test::tls_port, file("PC.pem"), passphrase,
                                                   file("ca.pem")),
                         Application_protocol(2));
    }

    // The connection is refused with that exception and a text that starts with `message` and
    // names no secret.
    template <class E>
    void expect_refused(const std::function<void()>& connect, const std::string& message) {
        try {
            connect();
            ADD_FAILURE() << "connected; expected: " << message;
        } catch (E& e) {
            EXPECT_EQ(message, e.get_message().substr(0, message.size()));
            for (const std::string& secret : {bundle_passphrase, client_passphrase, wrong_passphrase})
                EXPECT_EQ(std::string::npos, e.get_message().find(secret)) << e.get_message();
        }
    }
    template <class E>
    void expect_refused(Terminal& terminal, const std::string& passphrase, const std::string& message) {
        expect_refused<E>([&] { connect_tls(terminal, passphrase); }, message);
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

// Material that cannot be used is refused by name, as a missing file is: a file that is empty or a
// folder, and material given in memory with no bytes and no file.
TEST_F(TlsConnectionTest, UnusableMaterialIsRefusedByName) {
    std::ofstream(folder / "empty.pem").flush();
    std::filesystem::create_directories(folder / "folder.pem");
    const std::string empty = file("empty.pem"), a_folder = file("folder.pem"), missing = file("missing.pem");
    struct Case {
        std::string client, ca, answer;
    };
    const std::vector<Case> cases{
        {empty, file("ca.pem"), "the client certificate " + empty + " is empty"},
        {file("PC.pem"), empty, "the terminal CA " + empty + " is empty"},
        {a_folder, file("ca.pem"), "cannot read the client certificate " + a_folder},
        {file("PC.pem"), a_folder, "cannot read the terminal CA " + a_folder},
        {missing, file("ca.pem"), "cannot read the client certificate " + missing},
        {file("PC.pem"), missing, "cannot read the terminal CA " + missing},
        {"", file("ca.pem"), "no client certificate given"},
        {file("PC.pem"), "", "no terminal CA given"},
    };
    Terminal terminal = prepared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        expect_refused<Security_exception>(
            [&] {
                terminal.connect(Ssl_connection_parameters(sim_test::address, sim_test::tls_port, c.client,
                                                           client_passphrase, c.ca),
                                 Application_protocol(2));
            },
            c.answer);
    }
    // In memory: no bytes and no file.
    const std::vector<unsigned char> none;
    expect_refused<Security_exception>(
        [&] {
            terminal.connect(
                Ssl_connection_parameters(sim_test::address, sim_test::tls_port, none, client_passphrase, none),
                Application_protocol(2));
        },
        "no client certificate given");
    EXPECT_NE(std::string::npos, sim::describe(sim::session_of(terminal)).find("kind=tcp"));

    // Loading certificates answers with a status naming the file.
    const Status from_folder = terminal.load_ssl_certificates(a_folder, file("ca.pem"), 0);
    EXPECT_EQ(OPERATION_NOT_FOUND, from_folder.GetValue());
    EXPECT_EQ(a_folder, from_folder.GetIdentifier());
    const Status from_empty = terminal.load_ssl_certificates(file("terminal_full.p12"), empty, 0);
    EXPECT_EQ(OPERATION_INVALID_ARGUMENT, from_empty.GetValue());
    EXPECT_EQ(empty, from_empty.GetIdentifier());
}

#ifdef RUVO_SIM_OPENSSL

// Each way material can be wrong, and what the terminal answers; an empty answer: it connects.
struct Material_case {
    const char* name;
    std::function<void(sim_test::Tls_material_options&)> spoil;
    std::string answer;
};

TEST_F(TlsConnectionTest, TheTerminalAcceptsOnlyMaterialThatOpensAndChains) {
    const std::vector<Material_case> cases{
        {"as made", [](auto&) {}, ""},
        {"bundle under another passphrase", [](auto& o) { o.bundle_passphrase = wrong_passphrase; },
         "the terminal cannot open its certificate bundle"},
        {"client key under another passphrase", [](auto& o) { o.client_passphrase = wrong_passphrase; },
         "the client certificate passphrase is wrong"},
        {"bundle key of no certificate", [](auto& o) { o.terminal_key_belongs = false; },
         "the terminal's key does not belong to a certificate of its bundle"},
        {"client key of another certificate", [](auto& o) { o.client_key_belongs = false; },
         "the client's key does not belong to its certificate"},
        {"bundle without its authority", [](auto& o) { o.bundle_carries_authority = false; },
         "the terminal's certificate bundle holds no certificate authority"},
        {"CA file of another authority", [](auto& o) { o.ca_file_of_other_authority = true; },
         "the terminal's certificate is not trusted through the terminal CA: "},
        {"client certificate of another authority", [](auto& o) { o.client_of_other_authority = true; },
         "the terminal does not trust the client certificate: "},
        {"client certificate for servers only", [](auto& o) { o.client_certificate_for_servers = true; },
         "the terminal does not trust the client certificate: unsuitable certificate purpose"},
        {"terminal certificate for another address", [](auto& o) { o.terminal_address = "127.0.0.62"; },
         std::string("the terminal's certificate does not name ") + sim_test::address},
    };
    for (const Material_case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_device();
        sim_test::Tls_material_options options = good_material();
        c.spoil(options);
        write_material(options);
        Terminal terminal = prepared();
        if (c.answer.empty()) {
            EXPECT_NO_THROW(connect_tls(terminal, client_passphrase));
            EXPECT_NE(std::string::npos, sim::describe(sim::session_of(terminal)).find("kind=tls"));
        } else {
            expect_refused<Security_exception>(terminal, client_passphrase, c.answer);
            EXPECT_NE(std::string::npos, sim::describe(sim::session_of(terminal)).find("kind=tcp"));
        }
    }
}

TEST_F(TlsConnectionTest, MaterialThatIsNoMaterialIsRefusedByName) {
    const std::string not_material = "test-only text, no certificate\n";
    std::ofstream(folder / "text.pem") << not_material;
    const std::vector<unsigned char> text(not_material.begin(), not_material.end());

    // The device opens its bundle first: a text loaded as the bundle refuses every connection.
    Terminal terminal = prepared();
    ASSERT_EQ(OPERATION_OK, terminal.load_ssl_certificates(file("text.pem"), file("ca.pem"), 0).GetValue());
    expect_refused<Security_exception>(terminal, client_passphrase,
                                       "the terminal's certificate bundle is not a PKCS#12 bundle");
    ASSERT_EQ(OPERATION_OK, terminal.load_ssl_certificates(file("PC.pem"), file("ca.pem"), 0).GetValue());
    expect_refused<Security_exception>(terminal, client_passphrase,
                                       "the terminal's certificate bundle is not a PKCS#12 bundle");
    ASSERT_EQ(OPERATION_OK, terminal.load_ssl_certificates(file("terminal_full.p12"), file("ca.pem"), 0).GetValue());

    const auto connect = [&](const std::vector<unsigned char>& client, const std::vector<unsigned char>& ca) {
        return [&terminal, client, ca] {
            terminal.connect(
                Ssl_connection_parameters(sim_test::address, sim_test::tls_port, client, client_passphrase, ca),
                Application_protocol(2));
        };
    };
    expect_refused<Security_exception>(connect(text, material.authority),
                                       "the client certificate material holds no certificate");
    // A certificate without a key.
    expect_refused<Security_exception>(connect(material.authority, material.authority),
                                       "the client certificate material holds no private key");
    expect_refused<Security_exception>(connect(material.client, text), "the terminal CA holds no certificate");

    // Material given in memory is checked as the same material in files.
    EXPECT_NO_THROW(connect(material.client, material.authority)());
    EXPECT_NE(std::string::npos, sim::describe(sim::session_of(terminal)).find("kind=tls"));
}

// The device keeps the bundle it loaded, and opens it with the passphrase its slot holds when a
// connection comes: changing the file changes nothing until it is loaded again.
TEST_F(TlsConnectionTest, TheDeviceOpensTheBundleItLoadedWithThePassphraseHeldThen) {
    Terminal terminal = prepared();
    sim_test::Tls_material_options options = good_material();
    options.bundle_passphrase = wrong_passphrase;
    // Another authority's bundle, under another passphrase; ca.pem and PC.pem stay.
    sim_test::write_file(folder / "terminal_full.p12", sim_test::make_tls_material(options).bundle);
    EXPECT_NO_THROW(connect_tls(terminal, client_passphrase));

    ASSERT_EQ(OPERATION_OK, terminal.load_ssl_certificates(file("terminal_full.p12"), file("ca.pem"), 0).GetValue());
    expect_refused<Security_exception>(terminal, client_passphrase, "the terminal cannot open its certificate bundle");
    terminal.create_key_management_system().change_passphrase(PASSPHRASE_TLS_CLIENT, wrong_passphrase);
    expect_refused<Security_exception>(terminal, client_passphrase,
                                       "the terminal's certificate is not trusted through the terminal CA: ");
}

// The checks run on the caller's thread and leave the library's error queue of that thread as they
// found it: what the caller had queued stays, and nothing of their own is left behind.
TEST_F(TlsConnectionTest, TheChecksKeepWhatTheCallerHadQueuedInTheLibrary) {
    Terminal terminal = prepared();
    ERR_clear_error();
    ERR_raise(ERR_LIB_USER, 1);
    const unsigned long queued = ERR_peek_error();
    ASSERT_NE(0UL, queued);
    expect_refused<Security_exception>(terminal, wrong_passphrase, "the client certificate passphrase is wrong");
    EXPECT_EQ(queued, ERR_peek_error());
    EXPECT_EQ(queued, ERR_peek_last_error());
    EXPECT_NO_THROW(connect_tls(terminal, client_passphrase));
    EXPECT_EQ(queued, ERR_peek_error());
    EXPECT_EQ(queued, ERR_peek_last_error());
    ERR_clear_error();

    // With nothing queued before, nothing is queued after, refused or connected.
    expect_refused<Security_exception>(terminal, wrong_passphrase, "the client certificate passphrase is wrong");
    EXPECT_EQ(0UL, ERR_peek_error());
    EXPECT_NO_THROW(connect_tls(terminal, client_passphrase));
    EXPECT_EQ(0UL, ERR_peek_error());
}

#endif

}  // namespace
