#include "simulated_terminal.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "../src/credentials.h"
#include "velkor/ruvo/record.h"
#include "velkor/ruvo/sim/bio_store.h"
#include "velkor/ruvo/sim/key_store.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/users_store.h"
#include "velkor/ruvo/status.h"

namespace scenario_simulator {

namespace pt = boost::property_tree;
namespace sim = velkor::ruvo::sim;

namespace {

// The key-management password the program's suites use: its id differs between the families.
constexpr unsigned int tolm_kms_password_id = 0xC0100;
constexpr unsigned int vexa_kms_password_id = 0;

// The same conversion as the program's: the whole text must convert by the stream conversion,
// which reads "+11010" as 11010; a minus sign is refused, since the conversion would wrap "-1" to
// 65535.
unsigned short read_port(const pt::ptree& tree, const std::string& path) {
    const pt::ptree& node = tree.get_child(path);
    if (node.data().find('-') != std::string::npos) throw std::runtime_error(path + " is not a port number");
    return node.get_value<unsigned short>();
}

std::string environment_value(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::vector<unsigned char> file_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A count of the SIMULATOR section: decimal digits only, at most nine of them.
bool read_count(const std::string& text, unsigned long& count) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    count = std::stoul(text);
    return true;
}

// A fault to arm: "<operation>[#<call>] <exception class> [message]", as in
// "Terminal::upload_file Terminal_exception the disk is full" (the next call) or
// "Terminal::upload_file#2 Terminal_exception the disk is full" (the second call of the run).
Armed_fault parse_fault(const std::string& key, const std::string& value) {
    std::istringstream words(value);
    std::string target;
    Armed_fault armed;
    armed.key = key;
    armed.value = value;
    words >> target >> armed.fault.exception_class;
    if (target.empty() || armed.fault.exception_class.empty())
        throw std::runtime_error("a fault is \"<operation>[#<call>] <exception class> [message]\"");
    const std::string::size_type hash = target.find('#');
    armed.operation = target.substr(0, hash);
    if (hash != std::string::npos) {
        unsigned long call = 0;
        if (!read_count(target.substr(hash + 1), call) || call == 0)
            throw std::runtime_error("the call a fault waits for is a number from 1, as in Terminal::upload_file#2");
        armed.call = static_cast<long>(call);
    }
    // Operations are named <class>::<member>; a name of another shape can never fire. Whether a name
    // of that shape is an operation shows only when the run ends without the fault.
    const std::string::size_type scope = armed.operation.find("::");
    if (scope == std::string::npos || scope == 0 || scope + 2 == armed.operation.size())
        throw std::runtime_error("\"" + armed.operation +
                                 "\" names no operation: operations are <class>::<member>, as Terminal::upload_file");
    std::getline(words >> std::ws, armed.fault.message);
    if (armed.fault.message.empty()) armed.fault.message = "fault armed on " + armed.operation;
    armed.fault.identifier = armed.operation;
    armed.fault.code = velkor::ruvo::OPERATION_FAIL;
    // Only a class the simulator knows makes a fault: it answers any other with this text.
    try {
        sim::throw_fault(armed.fault);
    } catch (const std::logic_error& e) {
        if (std::string(e.what()).rfind("unknown fault class", 0) == 0)
            throw std::runtime_error("unknown exception class " + armed.fault.exception_class);
    } catch (...) {
    }
    return armed;
}

// The settings of the SIMULATOR section. A key names a setting exactly; a setting that may be given
// several times also takes the keys <name>_<n> (FAULT, FAULT_2, ...).
using Setting_handler = std::function<void(const std::string& key, const std::string& value, Simulated_terminal&)>;

struct Setting {
    std::string name;
    bool repeatable;
    Setting_handler handler;

    bool named_by(const std::string& key) const {
        if (key == name) return true;
        const std::string prefix = name + "_";
        return repeatable && key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
               key.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    }
};

const std::vector<Setting>& simulator_settings() {
    static const std::vector<Setting> table{
        {"FINGER", false,
         [](const std::string&, const std::string& value, Simulated_terminal& terminal) {
             terminal.finger_template = file_bytes(value);
             if (terminal.finger_template.empty()) throw std::runtime_error("the finger template is empty");
         }},
        {"FAMILY", false,
         // The device's family where it differs from the configured generation: "TL" or "VX".
         [](const std::string&, const std::string& value, Simulated_terminal& terminal) {
             if (value == "TL")
                 terminal.family = sim::Family::tolm;
             else if (value == "VX")
                 terminal.family = sim::Family::vexa;
             else
                 throw std::runtime_error("the simulated family is TL or VX");
         }},
        {"FAULT", true,
         // One call throws one fault: a second fault for the same call would replace the first.
         [](const std::string& key, const std::string& value, Simulated_terminal& terminal) {
             Armed_fault armed = parse_fault(key, value);
             for (const Armed_fault& earlier : terminal.faults)
                 if (earlier.operation == armed.operation && earlier.call == armed.call)
                     throw std::runtime_error("the same call of " + armed.operation + " is armed by SIMULATOR." +
                                              earlier.key);
             terminal.faults.push_back(std::move(armed));
         }},
        {"CARD", true,
         // A blank card in the field: "DESFIRE" or "MIFARE" (CARD, CARD_2, ... in field order).
         [](const std::string&, const std::string& value, Simulated_terminal& terminal) {
             if (value == "DESFIRE")
                 terminal.cards.push_back(sim::Card_kind::desfire);
             else if (value == "MIFARE")
                 terminal.cards.push_back(sim::Card_kind::mifare);
             else
                 throw std::runtime_error("a simulated card is DESFIRE or MIFARE");
         }},
        {"CARD_READS", false,
         // "EMPTY": reads and card-information queries of the encoder hand back nothing.
         [](const std::string&, const std::string& value, Simulated_terminal& terminal) {
             if (value != "EMPTY") throw std::runtime_error("simulated card reads are EMPTY");
             terminal.card_results = sim::Card_field::Results::empty;
         }},
        {"USERS", false,
         // "<stored>/<capacity>": users database 0 starts with that many users and that capacity.
         [](const std::string&, const std::string& value, Simulated_terminal& terminal) {
             const std::string::size_type slash = value.find('/');
             unsigned long stored = 0;
             unsigned long capacity = 0;
             if (slash == std::string::npos || !read_count(value.substr(0, slash), stored) ||
                 !read_count(value.substr(slash + 1), capacity))
                 throw std::runtime_error("the users of database 0 are \"<stored>/<capacity>\", as 120/100");
             terminal.users = Users_preset{static_cast<unsigned int>(stored), static_cast<unsigned int>(capacity)};
         }},
    };
    return table;
}

std::string setting_names() {
    std::string names;
    for (const Setting& setting : simulator_settings()) {
        names += (names.empty() ? "" : ", ") + setting.name;
        if (setting.repeatable) names += ", " + setting.name + "_<n>";
    }
    return names;
}

void read_simulator_section(const pt::ptree& section, Simulated_terminal& terminal) {
    for (const auto& [key, node] : section) {
        const std::string& value = node.data();
        const std::string setting_text = "SIMULATOR." + key + "=" + value + ": ";
        const auto& settings = simulator_settings();
        const auto setting =
            std::find_if(settings.begin(), settings.end(), [&](const Setting& s) { return s.named_by(key); });
        if (setting == settings.end())
            throw Setting_refused(setting_text + "no such setting (the settings are " + setting_names() + ")");
        try {
            setting->handler(key, value, terminal);
        } catch (const std::exception& e) {
            throw Setting_refused(setting_text + e.what());
        }
    }
}

}  // namespace

Simulated_terminal read_simulated_terminal(const std::string& path) {
    pt::ptree tree;
    pt::read_ini(path, tree, std::locale());

    Simulated_terminal terminal;
    sim::Device_settings& device = terminal.device;
    device.reach.address = tree.get<std::string>("TERMINAL.IP_ADDRESS");
    device.reach.tcp_port = read_port(tree, "TERMINAL.PORT_NUMBER");
    device.reach.tls_port = read_port(tree, "TERMINAL.SSL_PORT_NUMBER");
    device.cards.iclass = tree.get<bool>("TERMINAL.ICLASS_SUPPORT");
    device.cards.desfire = tree.get<bool>("TERMINAL.DESFIRE_SUPPORT");
    device.cards.mifare = tree.get<bool>("TERMINAL.MIFARE_SUPPORT");
    device.cards.q3_cards = tree.get<bool>("TERMINAL.Q3_CARDS_SUPPORT");
    device.cards.rsa_keys = tree.get<bool>("TERMINAL.RSA_KEYS_SUPPORT");
    const std::string generation = tree.get<std::string>("TERMINAL.TERMINAL_GENERATION");
    if (generation == "TL")
        terminal.family = sim::Family::tolm;
    else if (generation == "VX")
        terminal.family = sim::Family::vexa;
    // The program stops before its first case without them: then there is nothing to simulate.
    for (const char* key : {"VIDEO.DEMO", "AUDIO.ACCESS_REFUSED", "AUDIO.ACCESS_GRANTED", "IMAGE.DYNAMIC_MESSAGE"})
        tree.get<std::string>(key);

    terminal.kms_password = environment_value(RUVO_TESTS_KMS_PASSWORD_VARIABLE);
#ifndef RUVO_SIM_OPENSSL
    // Without OpenSSL the device cannot open TLS material: it compares the passphrases it is handed
    // with these. With OpenSSL it opens the material itself and needs neither.
    device.tls.bundle_passphrase = environment_value(RUVO_TESTS_CERTIFICATE_PASSPHRASE_VARIABLE);
    device.tls.client_passphrase = environment_value(RUVO_TESTS_CLIENT_KEY_PASSPHRASE_VARIABLE);
#endif

    if (auto section = tree.get_child_optional("SIMULATOR")) read_simulator_section(*section, terminal);
    if (!terminal.family)
        throw std::runtime_error("TERMINAL.TERMINAL_GENERATION names no terminal family, nor does SIMULATOR.FAMILY");
    device.family = *terminal.family;
    device.identity = sim::default_identity(device.family, device.family == sim::Family::vexa ? "VX0001" : "TL0001");
    return terminal;
}

void bring_up(const Simulated_terminal& terminal) {
    const auto device = sim::create_device(terminal.device);
    device->locked([&](sim::Device& d) {
        auto& keys = d.area<sim::Key_store>();
        const unsigned int password_id =
            d.settings().family == sim::Family::tolm ? tolm_kms_password_id : vexa_kms_password_id;
        keys.initial_passwords[password_id] = terminal.kms_password;
        if (!terminal.finger_template.empty()) {
            // 400 x 500 pixels at 500 dpi: a sensor's usual image, whose height equals its
            // resolution, so the image is as many bytes as width x resolution too.
            sim::Simulated_finger finger;
            finger.template_bytes = terminal.finger_template;
            finger.width = 400;
            finger.height = 500;
            finger.resolution = 500;
            d.area<sim::Bio_state>().finger = finger;
        }
    });
    for (sim::Card_kind card : terminal.cards) sim::present_card(*device, card);
    device->locked([&](sim::Device& d) { d.area<sim::Card_field>().results = terminal.card_results; });
    if (terminal.users) {
        device->locked([&](sim::Device& d) {
            sim::Users_database& db = d.area<sim::Users_store>().database(d.settings().family, 0);
            db.capacity = terminal.users->capacity;
            for (unsigned int i = 0; i < terminal.users->stored; ++i) {
                const std::string id = "preset_" + std::to_string(i);
                db.put(id, velkor::ruvo::Record(id));
            }
        });
    }
    for (const Armed_fault& armed : terminal.faults) sim::arm_fault(armed.operation, armed.fault, armed.call);
}

std::vector<Armed_fault> unfired_faults(const Simulated_terminal& terminal) {
    const std::vector<sim::Pending_fault> pending = sim::pending_faults();
    std::vector<Armed_fault> unfired;
    for (const Armed_fault& armed : terminal.faults)
        if (std::any_of(pending.begin(), pending.end(), [&](const sim::Pending_fault& p) {
                return p.operation == armed.operation && p.call == armed.call;
            }))
            unfired.push_back(armed);
    return unfired;
}

}  // namespace scenario_simulator
