// Terminal: the device's distant session. Closed at first and after every restart; open, then
// possibly suspended and resumed.
#include <string>
#include <utility>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/maintenance_store.h"
#include "velkor/ruvo/sim/session.h"
#include "velkor/ruvo/terminal.h"

namespace velkor::ruvo {

namespace {

// Every refusal is thrown as Distant_session_exception, with "distant_session" as its second
// argument and the caller's status code.
[[noreturn]] void refuse(const std::string& why, Status_value code) {
    throw Distant_session_exception(why, "distant_session", code);
}

// Formats the optional part for the record: "none" when absent, "unset" when no message is set,
// otherwise the message number.
std::string optional_text(const std::shared_ptr<Distant_session_optional>& optional) {
    if (!optional) return "none";
    return optional->is_session_message_set() ? std::to_string(optional->get_session_message()) : "unset";
}

}  // namespace

void Terminal::open_distant_session() const {
    sim::Device& device = sim::operation_device(*this, "Terminal::open_distant_session");
    device.locked([](sim::Device& d) {
        auto& upkeep = d.area<sim::Maintenance_state>();
        // Only an already open session is refused; a closed or suspended one is set straight to
        // open.
        if (upkeep.session == DISTANT_SESSION_OPEN)
            refuse("a distant session is already open", OPERATION_ALREADY_EXISTS);
        upkeep.session = DISTANT_SESSION_OPEN;
    });
}

void Terminal::close_distant_session() const {
    sim::Device& device = sim::operation_device(*this, "Terminal::close_distant_session");
    // The device's share of the last optional part goes with the session; it is released after the
    // lock, since the last share runs a destructor.
    std::shared_ptr<Distant_session_optional> released = device.locked([](sim::Device& d) {
        auto& upkeep = d.area<sim::Maintenance_state>();
        // Closing is unconditional, so closing an already closed session succeeds.
        upkeep.session = DISTANT_SESSION_CLOSED;
        return std::move(upkeep.session_optional);
    });
}

Distant_session_status Terminal::manage_distant_session(Distant_session_state state,
                                                        std::shared_ptr<Distant_session_optional> optional) const {
    sim::Device& device = sim::operation_device(*this, "Terminal::manage_distant_session");
    sim::record_argument("Terminal::manage_distant_session", std::to_string(state) + "|" + optional_text(optional));
    // The range test relies on the enum order from DISTANT_SESSION_CLOSED to
    // DISTANT_SESSION_SUSPENDED. It runs after the argument is recorded and before the device is
    // locked.
    if (state < DISTANT_SESSION_CLOSED || state > DISTANT_SESSION_SUSPENDED)
        refuse("unknown distant session state " + std::to_string(state), OPERATION_INVALID_ARGUMENT);
    std::shared_ptr<Distant_session_optional> released;
    const Distant_session_state previous = device.locked([&](sim::Device& d) {
        auto& upkeep = d.area<sim::Maintenance_state>();
        const Distant_session_state before = upkeep.session;
        if (state == DISTANT_SESSION_SUSPENDED && before == DISTANT_SESSION_CLOSED)
            refuse("no distant session to suspend", OPERATION_FAIL);
        upkeep.session = state;
        // Closing drops the stored optional part. Any other state with a non-null optional swaps
        // it in and releases the old one, while a null optional keeps the stored part. For
        // example, suspending an open session with no optional keeps its part and returns the
        // status (DISTANT_SESSION_OPEN, DISTANT_SESSION_SUSPENDED).
        if (state == DISTANT_SESSION_CLOSED) {
            released = std::move(upkeep.session_optional);
        } else if (optional) {
            released = std::exchange(upkeep.session_optional, optional);
        }
        return before;
    });
    return Distant_session_status(previous, state);
}

}  // namespace velkor::ruvo
