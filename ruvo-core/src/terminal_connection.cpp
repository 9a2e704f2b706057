// Terminal: connecting to a device and exchanging raw command frames with it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <tuple>

#include "velkor/ruvo/event_handlers.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/config_store.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/host_files.h"
#include "velkor/ruvo/sim/key_store.h"
#include "velkor/ruvo/sim/maintenance_store.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/sim/synthetic.h"
#include "velkor/ruvo/sim/tls_handshake.h"
#include "velkor/ruvo/terminal.h"

namespace velkor::ruvo {

namespace {

std::string address_of(const void* p) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(p));
}

// How the parameters reach a device, from their dynamic type.
sim::Reach_key reach_of(const Connection_parameters& parameters) {
    if (auto* p = dynamic_cast<const Ssl_connection_parameters*>(&parameters))
        return {sim::Reach_kind::tls, p->get_ip_address(), p->get_port()};
    if (auto* p = dynamic_cast<const Factory_tls_connection_parameters*>(&parameters))
        return {sim::Reach_kind::factory_tls, p->get_ip_address(), p->get_port()};
    if (auto* p = dynamic_cast<const Tcp_connection_parameters*>(&parameters))
        return {sim::Reach_kind::tcp, p->get_ip_address(), p->get_port()};
    if (auto* p = dynamic_cast<const Serial_connection_parameters*>(&parameters))
        return {sim::Reach_kind::serial, p->get_port(), 0};
    if (auto* p = dynamic_cast<const Usb_connection_parameters*>(&parameters))
        return {sim::Reach_kind::usb, p->get_serial_number(), 0};
    throw Argument_exception("unknown kind of connection parameters");
}

// Certificate material given in memory is taken as it is; given as a file, the file is read once
// and must hold something. What cannot be used is refused by name, as a TLS stack refuses it.
std::vector<unsigned char> certificate_material(const std::string& what, const std::string& path,
                                                const std::vector<unsigned char>& data) {
    if (!data.empty()) return data;
    if (path.empty()) throw Security_exception("no " + what + " given", "tls", OPERATION_INVALID_ARGUMENT);
    std::optional<std::vector<unsigned char>> bytes = sim::read_host_file(path);
    if (!bytes) throw Security_exception("cannot read the " + what + " " + path, "tls", OPERATION_NOT_FOUND);
    if (bytes->empty())
        throw Security_exception("the " + what + " " + path + " is empty", "tls", OPERATION_INVALID_ARGUMENT);
    return std::move(*bytes);
}

// What the device needs before it answers on its TLS port: the TLS connection mode switched on in
// its registry, certificates loaded, and the passphrase held for PASSPHRASE_TLS_CLIENT opening
// the loaded bundle.
struct Tls_readiness {
    bool mode_on = false;
    bool certificates_loaded = false;
#ifdef RUVO_SIM_OPENSSL
    // The loaded bundle and the passphrase held for it, opened at each connection.
    std::vector<unsigned char> bundle;
    std::string bundle_passphrase;
#else
    bool bundle_opens = false;
#endif
};

Tls_readiness tls_readiness(sim::Device& d) {
    Tls_readiness ready;
    const auto& registry = d.area<sim::Config_store>().registry;
    const auto mode = std::find_if(registry.begin(), registry.end(),
                                   [](const auto& entry) { return entry.first == "in_channel.SSL_conn_mode"; });
    ready.mode_on = mode != registry.end() && mode->second == "1";
    const auto& upkeep = d.area<sim::Maintenance_state>();
    ready.certificates_loaded = upkeep.certificates_loaded;
    sim::Key_store& keys = d.area<sim::Key_store>();
    for (const auto& [id, value] : keys.initial_passphrases) keys.passphrases.emplace(id, value);
    const auto slot = keys.passphrases.find(PASSPHRASE_TLS_CLIENT);
#ifdef RUVO_SIM_OPENSSL
    if (ready.certificates_loaded) ready.bundle = upkeep.bundle;
    if (slot != keys.passphrases.end()) ready.bundle_passphrase = slot->second;
#else
    ready.bundle_opens = slot != keys.passphrases.end() && slot->second == d.settings().tls.bundle_passphrase;
#endif
    return ready;
}

// The device opens its bundle, then the handshake checks both sides' material. A build without
// the TLS library compares the passphrases with the device's settings instead.
void check_tls(const Ssl_connection_parameters& p, const sim::Tls_settings& tls, const Tls_readiness& ready) {
    if (!tls.enabled) throw Connection_failed_exception("the terminal does not accept TLS connections");
    if (!ready.mode_on) throw Connection_failed_exception("the terminal's TLS connection mode is off");
    if (!ready.certificates_loaded)
        throw Security_exception("the terminal has no certificates loaded", "tls", OPERATION_FAIL);
#ifdef RUVO_SIM_OPENSSL
    const std::shared_ptr<const sim::Opened_bundle> bundle = sim::open_bundle(ready.bundle, ready.bundle_passphrase);
    sim::Client_material client;
    client.certificate_and_key =
        certificate_material("client certificate", p.get_client_cert_path(), p.get_client_cert_data());
    client.client_passphrase = p.get_client_cert_passphrase();
    client.terminal_ca = certificate_material("terminal CA", p.get_terminal_ca_path(), p.get_terminal_ca_data());
    client.address = p.get_ip_address();
    sim::check_handshake(*bundle, client);
#else
    if (!ready.bundle_opens)
        throw Security_exception("the terminal cannot open its certificate bundle", "tls", OPERATION_FAIL);
    certificate_material("client certificate", p.get_client_cert_path(), p.get_client_cert_data());
    certificate_material("terminal CA", p.get_terminal_ca_path(), p.get_terminal_ca_data());
    if (p.get_client_cert_passphrase() != tls.client_passphrase)
        throw Security_exception("the client certificate passphrase is wrong", "tls", OPERATION_FAIL);
#endif
}

// Lines shaped like TLS key-log lines, whose secrets are made up.
std::vector<std::string> keylog_lines(long device_id, unsigned long connection) {
    const std::uint64_t seed = (static_cast<std::uint64_t>(device_id) << 32) ^ connection;
    const std::string client_random = sim::hex(sim::synthetic_bytes(seed, 32));
    return {"CLIENT_HANDSHAKE_TRAFFIC_SECRET " + client_random + " " + sim::hex(sim::synthetic_bytes(seed + 1, 32)),
            "SERVER_HANDSHAKE_TRAFFIC_SECRET " + client_random + " " + sim::hex(sim::synthetic_bytes(seed + 2, 32))};
}

// The TLS stack reports its key-log lines from a thread of its own. The handler is looked up for
// every line, so one replaced or cleared meanwhile is respected. A failing handler does not break
// the connection; what it said is kept for tests, the lines never are.
void report_keylog(const sim::Session& session, const std::vector<std::string>& lines) {
    if (session.handler(&sim::Session::tls_keylog_handler) == nullptr) return;
    const std::string failure = sim::run_on_core_thread([&] {
        for (const std::string& line : lines)
            if (Tls_keylog_event_handler* handler = session.handler(&sim::Session::tls_keylog_handler))
                handler->on_tls_keylog_event(line);
    });
    if (!failure.empty()) sim::record_argument("Terminal::tls_keylog_failure", failure);
}

void open_session(sim::Session& session, const Connection_parameters& parameters, Application_protocol protocol,
                  bool fast) {
    const sim::Reach_key key = reach_of(parameters);
    std::shared_ptr<sim::Device> device = sim::find_device(key);
    if (!device) throw Connection_failed_exception("no terminal answers over " + parameters.to_log_str());

    const bool over_tls = key.kind == sim::Reach_kind::tls;
    const auto [family, tls, ready] = device->locked([over_tls](sim::Device& d) {
        return std::make_tuple(d.settings().family, d.settings().tls, over_tls ? tls_readiness(d) : Tls_readiness{});
    });
    if (over_tls) check_tls(dynamic_cast<const Ssl_connection_parameters&>(parameters), tls, ready);
    if (static_cast<int>(protocol) != static_cast<int>(family))
        throw Connection_failed_exception("the terminal refuses application protocol " +
                                          std::to_string(static_cast<int>(protocol)));

    const unsigned long connection = device->locked([](sim::Device& d) { return d.next_connection_number(); });
    // A terminal that was connected leaves its earlier connection for this one.
    session.device = device;
    session.connected = true;
    session.kind = key.kind;
    session.protocol = static_cast<int>(protocol);
    session.fast = fast;

    if (key.kind == sim::Reach_kind::tls || key.kind == sim::Reach_kind::factory_tls)
        report_keylog(session, keylog_lines(device->id(), connection));
}

}  // namespace

void Terminal::connect(const Connection_parameters& parameters, Application_protocol protocol) {
    sim::operation("Terminal::connect");
    sim::record_argument("Terminal::connect", parameters.to_log_str());
    sim::record_argument("Terminal::connect.parameters", address_of(&parameters));
    open_session(sim::session_of(*this), parameters, protocol, false);
}

void Terminal::fast_connect(const Connection_parameters& parameters, Application_protocol protocol) {
    sim::operation("Terminal::fast_connect");
    sim::record_argument("Terminal::fast_connect", parameters.to_log_str());
    sim::record_argument("Terminal::fast_connect.parameters", address_of(&parameters));
    open_session(sim::session_of(*this), parameters, protocol, true);
}

// The device answers a tiny command set; the first byte is the command:
//   0x01 ping            -> 01 00
//   0x02 echo <bytes>    -> 02 00 <bytes>
//   0x03 serial number   -> 03 00 <serial number>
//   0x04 family          -> 04 00 <1 or 2>
// An empty frame gets an empty reply.
std::vector<unsigned char> Terminal::send_command(const std::vector<unsigned char>& command) {
    sim::operation("Terminal::send_command");
    sim::record_argument("Terminal::send_command", sim::hex(command));
    sim::Device& device = sim::session_of(*this).connected_device("Terminal::send_command");
    if (command.empty()) return {};
    std::vector<unsigned char> reply{command[0], 0x00};
    switch (command[0]) {
        case 0x01:
            break;
        case 0x02:
            reply.insert(reply.end(), command.begin() + 1, command.end());
            break;
        case 0x03: {
            const std::string serial =
                device.locked([](sim::Device& d) { return d.settings().identity.serial_number; });
            reply.insert(reply.end(), serial.begin(), serial.end());
            break;
        }
        case 0x04:
            reply.push_back(
                static_cast<unsigned char>(device.locked([](sim::Device& d) { return d.settings().family; })));
            break;
        default: {
            char text[64];
            std::snprintf(text, sizeof text, "command 0x%02x is not implemented", command[0]);
            throw Command_not_implemented_exception(text, "send_command", OPERATION_NOT_SUPPORTED);
        }
    }
    return reply;
}

}  // namespace velkor::ruvo
