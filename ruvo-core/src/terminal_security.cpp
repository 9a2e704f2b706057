// Terminal: TLS certificates loaded into the device, its security state, and its authentication.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/host_files.h"
#include "velkor/ruvo/sim/maintenance_store.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/sim/synthetic.h"
#include "velkor/ruvo/terminal.h"

namespace velkor::ruvo {

namespace {

// Slots 0 to 3 are accepted; any higher slot is refused with a status before any file is read.
constexpr unsigned int certificate_slots = 4;

// The status names what was wrong: the slot, or the file that cannot be read or is empty. The
// device keeps the bundle; its passphrase is asked for when a TLS connection opens it.
Status load_certificates(const Terminal& terminal, const std::string& bundle, const std::string& authority,
                         unsigned int slot) {
    sim::Device& device = sim::operation_device(terminal, "Terminal::load_ssl_certificates");
    sim::record_argument("Terminal::load_ssl_certificates", bundle + "|" + authority + "|" + std::to_string(slot));
    // Checks run in order: slot, bundle readable, bundle non-empty, authority readable, authority
    // non-empty. The first failure returns with nothing stored.
    if (slot >= certificate_slots) return Status("slot", OPERATION_INVALID_ARGUMENT);
    std::optional<std::vector<unsigned char>> bundle_bytes = sim::read_host_file(bundle);
    if (!bundle_bytes) return Status(bundle, OPERATION_NOT_FOUND);
    if (bundle_bytes->empty()) return Status(bundle, OPERATION_INVALID_ARGUMENT);
    const std::optional<std::vector<unsigned char>> authority_bytes = sim::read_host_file(authority);
    if (!authority_bytes) return Status(authority, OPERATION_NOT_FOUND);
    if (authority_bytes->empty()) return Status(authority, OPERATION_INVALID_ARGUMENT);
    // Only the bundle's bytes are kept on the device. Of the authority file, only its size is
    // recorded.
    device.locked([&](sim::Device& d) {
        auto& upkeep = d.area<sim::Maintenance_state>();
        upkeep.certificates_loaded = true;
        upkeep.certificate_slot = slot;
        upkeep.bundle_size = bundle_bytes->size();
        upkeep.authority_size = authority_bytes->size();
        upkeep.bundle = std::move(*bundle_bytes);
    });
    return Status("ssl_certificates", OPERATION_OK);
}

}  // namespace

// Without a slot, the certificates go to slot 0.
Status Terminal::load_ssl_certificates(const std::string& bundle_file, const std::string& authority_file) {
    return load_certificates(*this, bundle_file, authority_file, 0);
}

Status Terminal::load_ssl_certificates(const std::string& bundle_file, const std::string& authority_file,
                                       unsigned int slot) {
    return load_certificates(*this, bundle_file, authority_file, slot);
}

// The result is a new state object with only its security state set from the device.
Terminal_security_state Terminal::get_terminal_security_state() const {
    sim::Device& device = sim::operation_device(*this, "Terminal::get_terminal_security_state");
    Terminal_security_state state;
    state.set_security_state(device.locked([](sim::Device& d) { return d.area<sim::Maintenance_state>().security; }));
    return state;
}

void Terminal::set_terminal_security_state(const Terminal_security_state& state) {
    sim::Device& device = sim::operation_device(*this, "Terminal::set_terminal_security_state");
    const Security_state value = state.get_security_state();
    sim::record_argument("Terminal::set_terminal_security_state", std::to_string(value));
    // The range check relies on the enumerators from SECURITY_STATE_UNSECURED to
    // SECURITY_STATE_LOCKED forming one range. A value outside it throws before the lock is taken,
    // so the stored state stays as it was.
    if (value < SECURITY_STATE_UNSECURED || value > SECURITY_STATE_LOCKED)
        throw Invalid_entry_exception("unknown security state " + std::to_string(value), "security",
                                      OPERATION_INVALID_ARGUMENT);
    device.locked([&](sim::Device& d) { d.area<sim::Maintenance_state>().security = value; });
}

// The device answers a challenge with bytes that depend on the challenge and on the device only.
// A locked device answers nothing.
Authenticity_parameters Terminal::authenticate_terminal(const Authenticity_parameters& request) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::authenticate_terminal");
    const std::vector<unsigned char> challenge = request.get_data();
    sim::record_argument("Terminal::authenticate_terminal", sim::hex(challenge));
    // The lock state and the serial number are read together in one locked section and copied out.
    // The answer is then computed outside the lock.
    const auto [locked, serial_number] = device.locked([](sim::Device& d) {
        return std::make_pair(d.area<sim::Maintenance_state>().security == SECURITY_STATE_LOCKED,
                              d.settings().identity.serial_number);
    });
    if (locked) throw Security_exception("the terminal is locked", "security", OPERATION_FAIL);
    // The serial number is hashed first. The challenge is then hashed with that seed, xored with
    // the challenge length, and the answer is 32 bytes from the result. The same serial number and
    // challenge always give the same bytes, and an empty challenge still gets an answer.
    std::uint64_t seed = sim::fingerprint(serial_number.data(), serial_number.size());
    seed = sim::fingerprint(challenge.data(), challenge.size(), seed ^ challenge.size());
    return Authenticity_parameters(sim::synthetic_bytes(seed, 32));
}

}  // namespace velkor::ruvo
