// What the bring-up makes of a configuration file: the device settings, the SIMULATOR section,
// and the files it must refuse so that nothing is simulated for a run the program will not make.
#include "../simulator/simulated_terminal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/bio_store.h"
#include "velkor/ruvo/sim/key_store.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/users_store.h"

namespace sim = velkor::ruvo::sim;
using scenario_simulator::read_simulated_terminal;

namespace {

// Whether the simulated terminal is handed the TLS passphrases to compare (the build without OpenSSL)
// or opens the material itself.
#ifdef RUVO_SIM_OPENSSL
constexpr bool kTlsPassphrases = false;
#else
// Without OpenSSL, the simulator only compares passphrases, so read_simulated_terminal hands over
// the environment's values. The expectations below switch on this flag.
constexpr bool kTlsPassphrases = true;
#endif

// Configuration keys in file order; a value of "<omit>" leaves the key out.
using Keys = std::vector<std::pair<std::string, std::string>>;

// A complete configuration that read_simulated_terminal accepts, giving family tolm. Each test
// changes or adds keys through write() rather than editing this list.
Keys base_keys() {
    return {{"TERMINAL.IP_ADDRESS", "127.0.0.31"},   {"TERMINAL.PORT_NUMBER", "11020"},
            {"TERMINAL.SSL_PORT_NUMBER", "11021"},   {"TERMINAL.ICLASS_SUPPORT", "1"},
            {"TERMINAL.DESFIRE_SUPPORT", "true"},    {"TERMINAL.MIFARE_SUPPORT", "0"},
            {"TERMINAL.Q3_CARDS_SUPPORT", "false"},  {"TERMINAL.RSA_KEYS_SUPPORT", "1"},
            {"TERMINAL.TERMINAL_GENERATION", "TL"},  {"VIDEO.DEMO", "demo.mp4"},
            {"AUDIO.ACCESS_REFUSED", "ko.wav"},      {"AUDIO.ACCESS_GRANTED", "ok.wav"},
            {"IMAGE.DYNAMIC_MESSAGE", "message.png"}};
}

void set_environment(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

class Simulated_terminal_test : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name joins the random seed with the test's name, so no two tests share
        // files. It is removed first so that files left over from an earlier run do not count.
        dir_ = std::filesystem::temp_directory_path() /
               ("simulated-terminal-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // finger.tpl has content for the FINGER setting. empty.tpl is written with zero bytes, so
        // that a FINGER naming it can be shown refused.
        std::ofstream(dir_ / "finger.tpl", std::ios::binary) << "finger template bytes";
        std::ofstream(dir_ / "empty.tpl", std::ios::binary);
        // These variables are the source of the KMS password and the TLS passphrases that the
        // tests expect back from read_simulated_terminal.
        set_environment("RUVO_TESTS_KMS_PASSWORD", "13579");
        set_environment("RUVO_TESTS_CERTIFICATE_PASSPHRASE", "abcdef");
        set_environment("RUVO_TESTS_CLIENT_KEY_PASSPHRASE", "wxyz");
    }
    void TearDown() override {
        // Devices and the simulator's global state are cleared before the files go, so armed
        // faults and registered addresses do not reach the next test.
        sim::forget_all_devices();
        sim::reset();
        std::filesystem::remove_all(dir_);
    }

    // Writes the keys, with `changes` applied (a changed key keeps its place; a new one goes at
    // the end of its section), and returns the file's path.
    std::string write(const Keys& changes = {}) {
        // A changed key keeps its place in base_keys; a new key is appended. For example,
        // {"TERMINAL.PORT_NUMBER", "1"} edits the second line in place, while {"SIMULATOR.FAULT",
        // ...} opens a SIMULATOR section after IMAGE.
        Keys keys = base_keys();
        for (const auto& [key, value] : changes) {
            bool found = false;
            for (auto& entry : keys)
                if (entry.first == key) entry.second = value, found = true;
            if (!found) keys.emplace_back(key, value);
        }
        std::map<std::string, std::vector<std::string>> sections;
        std::vector<std::string> order;
        for (const auto& [key, value] : keys) {
            // An omitted key is skipped before its section is recorded, so a section whose keys
            // are all omitted gets no header.
            if (value == "<omit>") continue;
            // Split at the first dot: "TERMINAL.IP_ADDRESS" gives section TERMINAL and the line
            // "IP_ADDRESS=...".
            const std::string section = key.substr(0, key.find('.'));
            if (sections.count(section) == 0) order.push_back(section);
            sections[section].push_back(key.substr(key.find('.') + 1) + "=" + value);
        }
        // Every call overwrites the same file, so a path stays valid only until the next write().
        const std::filesystem::path path = dir_ / "Test_config.ini";
        std::ofstream file(path);
        for (const std::string& section : order) {
            file << "[" << section << "]\n";
            for (const std::string& line : sections[section]) file << line << "\n";
        }
        return path.string();
    }

    std::string path_of(const char* name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(Simulated_terminal_test, TheTerminalSectionGivesTheDevice) {
    const auto terminal = read_simulated_terminal(write());
    const sim::Device_settings& device = terminal.device;
    EXPECT_EQ(sim::Family::tolm, device.family);
    EXPECT_EQ("127.0.0.31", device.reach.address);
    EXPECT_EQ(11020, device.reach.tcp_port);
    EXPECT_EQ(11021, device.reach.tls_port);
    EXPECT_TRUE(device.cards.iclass);
    EXPECT_TRUE(device.cards.desfire);
    EXPECT_FALSE(device.cards.mifare);
    EXPECT_FALSE(device.cards.q3_cards);
    EXPECT_TRUE(device.cards.rsa_keys);
    EXPECT_EQ("13579", terminal.kms_password);
    // With OpenSSL, the passphrases stay empty in the device settings.
    EXPECT_EQ(kTlsPassphrases ? "abcdef" : "", device.tls.bundle_passphrase);
    EXPECT_EQ(kTlsPassphrases ? "wxyz" : "", device.tls.client_passphrase);
    EXPECT_TRUE(terminal.finger_template.empty());
    EXPECT_TRUE(terminal.faults.empty());
    EXPECT_TRUE(terminal.cards.empty());
    EXPECT_EQ(sim::Card_field::Results::normal, terminal.card_results);

    // Only the generation changes, so the family follows TERMINAL_GENERATION alone.
    const auto vexa = read_simulated_terminal(write({{"TERMINAL.TERMINAL_GENERATION", "VX"}}));
    EXPECT_EQ(sim::Family::vexa, vexa.device.family);
}

TEST_F(Simulated_terminal_test, PortsConvertAsTheProgramConvertsThem) {
    // The stream conversion takes a leading "+" and leading zeros; a minus sign is refused, as the
    // conversion would wrap it.
    const std::vector<std::pair<std::string, int>> accepted{
        {"0", 0}, {"65535", 65535}, {"+11010", 11010}, {"011010", 11010}, {"+0", 0}};
    for (const auto& [text, port] : accepted) {
        const auto terminal = read_simulated_terminal(write({{"TERMINAL.PORT_NUMBER", text}}));
        EXPECT_EQ(port, terminal.device.reach.tcp_port) << text;
        const auto tls = read_simulated_terminal(write({{"TERMINAL.SSL_PORT_NUMBER", text}}));
        EXPECT_EQ(port, tls.device.reach.tls_port) << text;
    }
    // 65536 is one past the range. "-0" and "+-5" are refused with every other minus sign. The
    // rest carry trailing text, spaces inside, an empty value, or a hex or exponent form.
    for (const char* text : {"65536", "-1", "-0", "+-5", "+", "", "11020 x", "110 20", "0x2B0C", "1e3"}) {
        EXPECT_THROW(read_simulated_terminal(write({{"TERMINAL.PORT_NUMBER", text}})), std::exception) << text;
        EXPECT_THROW(read_simulated_terminal(write({{"TERMINAL.SSL_PORT_NUMBER", text}})), std::exception) << text;
    }
}

TEST_F(Simulated_terminal_test, FilesTheProgramRefusesCreateNothing) {
    const std::vector<Keys> refused{
        {{"TERMINAL.PORT_NUMBER", "65536"}},
        {{"TERMINAL.PORT_NUMBER", "-1"}},
        {{"TERMINAL.PORT_NUMBER", "11020 x"}},
        {{"TERMINAL.ICLASS_SUPPORT", "yes"}},
        {{"TERMINAL.RSA_KEYS_SUPPORT", "TRUE"}},
        {{"IMAGE.DYNAMIC_MESSAGE", "<omit>"}},
        {{"TERMINAL.IP_ADDRESS", "<omit>"}},
        // A generation that names no family, and no family of the simulator's own.
        {{"TERMINAL.TERMINAL_GENERATION", "tl"}},
        {{"TERMINAL.TERMINAL_GENERATION", ""}},
    };
    // Each entry holds one change, so changes[0] names the key and value that a failure message
    // reports.
    for (const Keys& changes : refused) {
        const std::string path = write(changes);
        EXPECT_THROW(read_simulated_terminal(path), std::exception) << changes[0].first << "=" << changes[0].second;
    }
    EXPECT_THROW(read_simulated_terminal(path_of("missing.ini")), std::exception);
}

TEST_F(Simulated_terminal_test, TheSimulatorSectionSetsFingerFaultsAndFamily) {
    // The generation "other" names no family, so SIMULATOR.FAMILY alone decides it. FAULT_2's
    // padding is trimmed, and without a message the fault gets "fault armed on" plus the
    // operation.
    const auto terminal = read_simulated_terminal(write({
        {"TERMINAL.TERMINAL_GENERATION", "other"},
        {"SIMULATOR.FAMILY", "VX"},
        {"SIMULATOR.FINGER", path_of("finger.tpl")},
        {"SIMULATOR.FAULT", "Terminal::upload_file Terminal_exception the disk is full"},
        {"SIMULATOR.FAULT_2", "  Bio_manager::acquire   std::bad_alloc  "},
        {"SIMULATOR.CARD", "MIFARE"},
        {"SIMULATOR.CARD_2", "DESFIRE"},
        {"SIMULATOR.CARD_READS", "EMPTY"},
    }));
    EXPECT_EQ((std::vector<sim::Card_kind>{sim::Card_kind::mifare, sim::Card_kind::desfire}), terminal.cards);
    EXPECT_EQ(sim::Card_field::Results::empty, terminal.card_results);
    EXPECT_EQ(sim::Family::vexa, terminal.device.family);
    EXPECT_EQ(std::string("finger template bytes"),
              std::string(terminal.finger_template.begin(), terminal.finger_template.end()));
    ASSERT_EQ(2u, terminal.faults.size());
    EXPECT_EQ("FAULT", terminal.faults[0].key);
    EXPECT_EQ("Terminal::upload_file Terminal_exception the disk is full", terminal.faults[0].value);
    EXPECT_EQ("Terminal::upload_file", terminal.faults[0].operation);
    // A fault with no "#N" waits for call 1.
    EXPECT_EQ(1, terminal.faults[0].call);
    EXPECT_EQ("Terminal_exception", terminal.faults[0].fault.exception_class);
    EXPECT_EQ("the disk is full", terminal.faults[0].fault.message);
    EXPECT_EQ("FAULT_2", terminal.faults[1].key);
    EXPECT_EQ("Bio_manager::acquire", terminal.faults[1].operation);
    EXPECT_EQ("std::bad_alloc", terminal.faults[1].fault.exception_class);
    EXPECT_EQ("fault armed on Bio_manager::acquire", terminal.faults[1].fault.message);
    EXPECT_FALSE(terminal.users.has_value());
}

TEST_F(Simulated_terminal_test, AFaultWaitsForTheCallItNames) {
    // Faults are kept in file order whatever their key suffix, so FAULT_12 comes second.
    const auto terminal = read_simulated_terminal(write({
        {"SIMULATOR.FAULT", "Terminal::upload_file#2 Terminal_exception the disk is full"},
        {"SIMULATOR.FAULT_12", "Terminal::connect#12 Connection_failed_exception"},
        {"SIMULATOR.FAULT_3", "Terminal::connect#1 Communication_exception"},
    }));
    ASSERT_EQ(3u, terminal.faults.size());
    EXPECT_EQ("Terminal::upload_file", terminal.faults[0].operation);
    EXPECT_EQ(2, terminal.faults[0].call);
    EXPECT_EQ("the disk is full", terminal.faults[0].fault.message);
    EXPECT_EQ("FAULT_12", terminal.faults[1].key);
    EXPECT_EQ("Terminal::connect", terminal.faults[1].operation);
    EXPECT_EQ(12, terminal.faults[1].call);
    EXPECT_EQ(1, terminal.faults[2].call);
}

TEST_F(Simulated_terminal_test, UsersGivesTheStartOfDatabaseZero) {
    // "stored/capacity": 12 users stored in room for 10.
    const auto terminal = read_simulated_terminal(write({{"SIMULATOR.USERS", "12/10"}}));
    ASSERT_TRUE(terminal.users.has_value());
    EXPECT_EQ(12u, terminal.users->stored);
    EXPECT_EQ(10u, terminal.users->capacity);
}

// Each refusal names the key and the value it refuses.
TEST_F(Simulated_terminal_test, BadSimulatorSettingsAreRefusedByName) {
    // Each value is read alone as one SIMULATOR key. "<empty file>" and "<finger>" are replaced by
    // real paths below; FINGER_2 is refused because FINGER takes no suffix.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"FINGER", "no-such-file.tpl"},
        {"FINGER", "<empty file>"},
        {"FINGER_2", "<finger>"},
        {"FAULT", "Terminal::upload_file"},
        {"FAULT", "Terminal::upload_file No_such_exception"},
        {"FAULT", "Nothing Terminal_exception"},
        {"FAULT", "::upload_file Terminal_exception"},
        {"FAULT", "Terminal:: Terminal_exception"},
        {"FAULT", "Terminal::upload_file#0 Terminal_exception"},
        {"FAULT", "Terminal::upload_file# Terminal_exception"},
        {"FAULT", "Terminal::upload_file#-2 Terminal_exception"},
        {"FAULT", "Terminal::upload_file#1234567890 Terminal_exception"},
        {"FAULT_", "Terminal::upload_file Terminal_exception"},
        {"FAULT_B", "Terminal::upload_file Terminal_exception"},
        {"FAULTS", "Terminal::upload_file Terminal_exception"},
        {"FAMILY", "vx"},
        {"FAMILY_2", "VX"},
        {"CARD", "desfire"},
        {"CARD_2", "ICLASS"},
        {"CARDS", "DESFIRE"},
        {"CARD_READ", "EMPTY"},
        {"CARD_READS", "NONE"},
        {"CARD_READS_2", "EMPTY"},
        {"USERS", "12"},
        {"USERS", "12/"},
        {"USERS", "-1/10"},
        {"USERS", "12/10/8"},
        {"NO_SUCH_SETTING", "1"},
    };
    for (auto [key, value] : refused) {
        if (value == "<empty file>") value = path_of("empty.tpl");
        if (value == "<finger>") value = path_of("finger.tpl");
        const std::string path = write({{"SIMULATOR." + key, value}});
        try {
            read_simulated_terminal(path);
            ADD_FAILURE() << key << "=" << value << " accepted";
        } catch (const scenario_simulator::Setting_refused& e) {
            // find() returning 0 means the message starts with "SIMULATOR.key=value: ".
            EXPECT_EQ(0u, std::string(e.what()).find("SIMULATOR." + key + "=" + value + ": ")) << e.what();
        }
    }
}

// A call throws one fault: two settings that arm the same call of an operation are refused, the
// later one in the file naming the earlier; faults on other calls or other operations are armed.
TEST_F(Simulated_terminal_test, TwoFaultsOnOneCallAreRefusedNamingBoth) {
    struct Pair {
        std::string first_key, first_value, second_key, second_value, refusal;  // refusal "": armed
    };
    // No "#N" is the same as "#1", so the first four pairs arm one call twice. #2 against #3, no
    // number against #2, and two operations are all armed.
    const std::vector<Pair> pairs{
        {"FAULT", "Terminal::upload_file Terminal_exception first", "FAULT_2",
         "Terminal::upload_file Communication_exception second", "the same call of Terminal::upload_file"},
        {"FAULT", "Terminal::upload_file#1 Terminal_exception", "FAULT_3", "Terminal::upload_file Terminal_exception",
         "the same call of Terminal::upload_file"},
        {"FAULT_2", "Terminal::upload_file Terminal_exception", "FAULT_4", "Terminal::upload_file#1 Security_exception",
         "the same call of Terminal::upload_file"},
        {"FAULT_7", "Terminal::connect#3 Terminal_exception", "FAULT", "Terminal::connect#3 Terminal_exception",
         "the same call of Terminal::connect"},
        {"FAULT", "Terminal::upload_file#2 Terminal_exception", "FAULT_2", "Terminal::upload_file#3 Terminal_exception",
         ""},
        {"FAULT", "Terminal::upload_file Terminal_exception", "FAULT_2", "Terminal::upload_file#2 Terminal_exception",
         ""},
        {"FAULT", "Terminal::upload_file Terminal_exception", "FAULT_2", "Terminal::download_file Terminal_exception",
         ""},
    };
    for (const Pair& pair : pairs) {
        const std::string path = write(
            {{"SIMULATOR." + pair.first_key, pair.first_value}, {"SIMULATOR." + pair.second_key, pair.second_value}});
        const std::string setting = pair.second_key + "=" + pair.second_value;
        if (pair.refusal.empty()) {
            const auto terminal = read_simulated_terminal(path);
            EXPECT_EQ(2u, terminal.faults.size()) << setting;
            continue;
        }
        try {
            read_simulated_terminal(path);
            ADD_FAILURE() << setting << " accepted after " << pair.first_key << "=" << pair.first_value;
        } catch (const scenario_simulator::Setting_refused& e) {
            // The whole message is compared: the later setting first, then the call, then the
            // earlier key.
            EXPECT_EQ("SIMULATOR." + setting + ": " + pair.refusal + " is armed by SIMULATOR." + pair.first_key,
                      std::string(e.what()));
        }
    }
}

TEST_F(Simulated_terminal_test, TheDeviceIsReachableProvisionedAndArmed) {
    // Each generation brings up its own device at the same address. Both are checked because the
    // password slot and the users database depend on the family.
    for (const char* generation : {"TL", "VX"}) {
        scenario_simulator::bring_up(read_simulated_terminal(write({
            {"TERMINAL.TERMINAL_GENERATION", generation},
            {"SIMULATOR.FINGER", path_of("finger.tpl")},
            {"SIMULATOR.FAULT", "Scenario::probe Database_exception refused"},
            {"SIMULATOR.CARD", "DESFIRE"},
            {"SIMULATOR.CARD_2", "MIFARE"},
        })));
        // The device is found by kind, address and port: the TLS port leads to the same device,
        // but asking for TCP on the TLS port finds none.
        const auto device = sim::find_device({sim::Reach_kind::tcp, "127.0.0.31", 11020});
        ASSERT_NE(nullptr, device);
        EXPECT_EQ(device, sim::find_device({sim::Reach_kind::tls, "127.0.0.31", 11021}));
        EXPECT_EQ(nullptr, sim::find_device({sim::Reach_kind::tcp, "127.0.0.31", 11021}));
        device->locked([&](sim::Device& d) {
            const bool tolm = std::string(generation) == "TL";
            EXPECT_EQ(tolm ? sim::Family::tolm : sim::Family::vexa, d.settings().family);
            const auto& keys = d.area<sim::Key_store>();
            // The initial password sits in a slot that depends on the family, holding the KMS
            // password from the environment.
            const std::map<unsigned int, std::string> passwords{{tolm ? 0xC0100u : 0u, "13579"}};
            EXPECT_EQ(passwords, keys.initial_passwords);
            // The passphrase slots start empty: the program's own passphrase opens the bundle.
            EXPECT_EQ((std::map<int, std::string>{{0, ""}, {1, ""}}), keys.initial_passphrases);
            EXPECT_EQ(kTlsPassphrases ? "abcdef" : "", d.settings().tls.bundle_passphrase);
            EXPECT_EQ(kTlsPassphrases ? "wxyz" : "", d.settings().tls.client_passphrase);
            const auto& field = d.area<sim::Card_field>();
            ASSERT_EQ(2u, field.cards.size());
            EXPECT_EQ(sim::Card_field::Technology::desfire, field.cards[0].technology);
            EXPECT_EQ(sim::Card_field::Technology::mifare, field.cards[1].technology);
            EXPECT_EQ(sim::Card_field::Results::normal, field.results);
            const auto& finger = d.area<sim::Bio_state>().finger;
            ASSERT_TRUE(finger.has_value());
            EXPECT_EQ(std::string("finger template bytes"),
                      std::string(finger->template_bytes.begin(), finger->template_bytes.end()));
            // The image is as many bytes as width x height and as width x resolution.
            EXPECT_EQ(sim::finger_image(*finger).size(), static_cast<std::size_t>(finger->width) * finger->resolution);
        });
        // The armed fault throws Database_exception with the configured message on the first call.
        // The second call below runs clean because the fault has been used.
        try {
            sim::operation("Scenario::probe");
            ADD_FAILURE() << "the fault was not armed";
        } catch (const velkor::ruvo::Database_exception& e) {
            EXPECT_STREQ("refused", e.what());
        }
        EXPECT_NO_THROW(sim::operation("Scenario::probe"));  // one shot
        // Cleared before the next generation, so the next bring_up starts with no device
        // registered.
        sim::forget_all_devices();
    }
}

TEST_F(Simulated_terminal_test, FaultsFireOnTheirCallsAndTheUnfiredAreNamed) {
    const auto terminal = read_simulated_terminal(write({
        {"SIMULATOR.FAULT", "Scenario::probe#3 Database_exception third"},
        {"SIMULATOR.FAULT_2", "Scenario::probe Command_exception first"},
        {"SIMULATOR.FAULT_3", "Scenario::missing Terminal_exception"},
    }));
    // The faults are armed by bring_up; unfired_faults then lists those still waiting, in file
    // order.
    scenario_simulator::bring_up(terminal);
    auto unfired_keys = [&] {
        std::vector<std::string> keys;
        for (const auto& armed : scenario_simulator::unfired_faults(terminal)) keys.push_back(armed.key);
        return keys;
    };
    EXPECT_EQ((std::vector<std::string>{"FAULT", "FAULT_2", "FAULT_3"}), unfired_keys());
    // FAULT_2 waits for call 1 and fires first. FAULT waits for call 3, so call 2 passes and call
    // 3 throws. Scenario::missing is never called, so FAULT_3 stays unfired.
    EXPECT_THROW(sim::operation("Scenario::probe"), velkor::ruvo::Command_exception);
    EXPECT_EQ((std::vector<std::string>{"FAULT", "FAULT_3"}), unfired_keys());
    EXPECT_NO_THROW(sim::operation("Scenario::probe"));
    EXPECT_THROW(sim::operation("Scenario::probe"), velkor::ruvo::Database_exception);
    EXPECT_NO_THROW(sim::operation("Scenario::probe"));
    EXPECT_EQ((std::vector<std::string>{"FAULT_3"}), unfired_keys());
}

// Arming again for the call an armed fault waits for replaces it, and says so on standard error;
// other calls keep theirs, without a word.
TEST_F(Simulated_terminal_test, ArmingTheSameCallAgainReplacesTheFault) {
    sim::Fault first{"Command_exception", "first", "Scenario::probe", 4};
    sim::Fault second{"Database_exception", "second", "Scenario::probe", 4};
    // Armed for the second call from now. After one operation, it waits for the very next call.
    sim::arm_fault("Scenario::probe", first, 2);
    sim::operation("Scenario::probe");
    ::testing::internal::CaptureStderr();
    // Arming with no count targets the next call, which is the call `first` now waits for.
    // `second` replaces it, and one line reports the change.
    sim::arm_fault("Scenario::probe", second);  // the next call: the one the first waits for
    const std::string replaced = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        "simulated core: the fault armed on call 1 from now of Scenario::probe (Database_exception) replaces "
        "the one armed on that call before (Command_exception)\n",
        replaced);
    ::testing::internal::CaptureStderr();
    // Two calls from now is a different call, so this arms silently next to `second`.
    sim::arm_fault("Scenario::probe", first, 2);
    EXPECT_EQ("", ::testing::internal::GetCapturedStderr());
    ASSERT_EQ(2u, sim::pending_faults().size());
    // `second` fires on the next call and `first` on the one after; both are then consumed.
    EXPECT_THROW(sim::operation("Scenario::probe"), velkor::ruvo::Database_exception);
    EXPECT_THROW(sim::operation("Scenario::probe"), velkor::ruvo::Command_exception);
    EXPECT_TRUE(sim::pending_faults().empty());
    // A count of 0 names no future call and is refused.
    EXPECT_THROW(sim::arm_fault("Scenario::probe", first, 0), std::invalid_argument);
}

TEST_F(Simulated_terminal_test, DatabaseZeroCanHoldMoreUsersThanRoom) {
    for (const char* generation : {"TL", "VX"}) {
        scenario_simulator::bring_up(read_simulated_terminal(
            write({{"TERMINAL.TERMINAL_GENERATION", generation}, {"SIMULATOR.USERS", "12/10"}})));
        const auto device = sim::find_device({sim::Reach_kind::tcp, "127.0.0.31", 11020});
        ASSERT_NE(nullptr, device);
        device->locked([&](sim::Device& d) {
            // Database 0 of the device's family holds the users from SIMULATOR.USERS. Its record
            // count exceeds its capacity: 12 records against room for 10.
            const sim::Users_database& db = d.area<sim::Users_store>().database(d.settings().family, 0);
            EXPECT_TRUE(db.exists);
            EXPECT_EQ(10u, db.capacity);
            EXPECT_EQ(12u, db.records.size());
        });
        sim::forget_all_devices();
    }
}

}  // namespace
