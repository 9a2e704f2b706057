#include "simulated_terminal.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "../src/credentials.h"
#include "velkor/ruvo/sim/bio_store.h"
#include "velkor/ruvo/sim/key_store.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/status.h"

namespace scenario_simulator {

namespace pt = boost::property_tree;
namespace sim = velkor::ruvo::sim;

namespace {

// The key-management password the program's suites use: its id differs between the families.
constexpr unsigned int tolm_kms_password_id = 0xC0100;
constexpr unsigned int vexa_kms_password_id = 0;

// The same conversions as the program's: a sign is refused, the whole text must convert.
unsigned short read_port(const pt::ptree& tree, const std::string& path) {
    const pt::ptree& node = tree.get_child(path);
    if (node.data().find_first_of("+-") != std::string::npos) throw std::runtime_error(path + " is not a port number");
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

// A fault to arm: "<operation> <exception class> [message]", as in
// "Terminal::upload_file Terminal_exception the disk is full".
Armed_fault parse_fault(const std::string& value) {
    std::istringstream words(value);
    Armed_fault armed;
    words >> armed.operation >> armed.fault.exception_class;
    if (armed.operation.empty() || armed.fault.exception_class.empty())
        throw std::runtime_error("a fault is \"<operation> <exception class> [message]\"");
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

// The settings of the SIMULATOR section, by key prefix: a key is handled by the longest prefix it
// starts with, so that several keys of a kind (FAULT, FAULT_2, ...) can be given.
using Setting_handler = std::function<void(const std::string& key, const std::string& value, Simulated_terminal&)>;

const std::vector<std::pair<std::string, Setting_handler>>& simulator_settings() {
    static const std::vector<std::pair<std::string, Setting_handler>> table{
        {"FINGER",
         [](const std::string& key, const std::string& value, Simulated_terminal& terminal) {
             if (key != "FINGER") throw std::runtime_error("only one finger: " + key);
             terminal.finger_template = file_bytes(value);
             if (terminal.finger_template.empty()) throw std::runtime_error("the finger template is empty");
         }},
        {"FAMILY",
         // The device's family where it differs from the configured generation: "TL" or "VX".
         [](const std::string&, const std::string& value, Simulated_terminal& terminal) {
             if (value == "TL")
                 terminal.family = sim::Family::tolm;
             else if (value == "VX")
                 terminal.family = sim::Family::vexa;
             else
                 throw std::runtime_error("the simulated family is TL or VX");
         }},
        {"FAULT", [](const std::string&, const std::string& value,
                     Simulated_terminal& terminal) { terminal.faults.push_back(parse_fault(value)); }},
        {"CARD",
         // A blank card in the field: "DESFIRE" or "MIFARE" (CARD, CARD_2, ... in field order).
         [](const std::string&, const std::string& value, Simulated_terminal& terminal) {
             if (value == "DESFIRE")
                 terminal.cards.push_back(sim::Card_kind::desfire);
             else if (value == "MIFARE")
                 terminal.cards.push_back(sim::Card_kind::mifare);
             else
                 throw std::runtime_error("a simulated card is DESFIRE or MIFARE");
         }},
        {"CARD_READS",
         // "EMPTY": reads and card-information queries of the encoder hand back nothing.
         [](const std::string&, const std::string& value, Simulated_terminal& terminal) {
             if (value != "EMPTY") throw std::runtime_error("simulated card reads are EMPTY");
             terminal.card_results = sim::Card_field::Results::empty;
         }},
    };
    return table;
}

void read_simulator_section(const pt::ptree& section, Simulated_terminal& terminal) {
    for (const auto& [key, node] : section) {
        const std::pair<std::string, Setting_handler>* best = nullptr;
        for (const auto& entry : simulator_settings())
            if (key.compare(0, entry.first.size(), entry.first) == 0 &&
                (best == nullptr || entry.first.size() > best->first.size()))
                best = &entry;
        if (best == nullptr) throw std::runtime_error("unknown simulator setting " + key);
        best->second(key, node.data(), terminal);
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
    // What the certificate bundle the program loads is protected with: the device opens it with the
    // passphrase the program hands its key management service.
    device.tls.bundle_passphrase = environment_value(RUVO_TESTS_CERTIFICATE_PASSPHRASE_VARIABLE);
    device.tls.client_passphrase = environment_value(RUVO_TESTS_CLIENT_KEY_PASSPHRASE_VARIABLE);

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
    for (const Armed_fault& armed : terminal.faults) sim::arm_fault(armed.operation, armed.fault);
}

}  // namespace scenario_simulator
