/*
 * Finds the device behind a terminal's session and refuses operations when there is none.
 * session_of reaches the session, operation_device runs the operation hook and then requires a
 * connected device, and describe and copy_session read or duplicate the session's fields.
 */
#include "velkor/ruvo/sim/session.h"

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo::sim {

Device& Session::connected_device(const char* operation) const {
    // A cleared flag and a missing device both count as not connected, and the message starts with
    // the operation's name.
    if (!connected || !device)
        throw Not_connected_exception(std::string(operation) + ": the terminal is not connected");
    return *device;
}

std::shared_ptr<Device> Session::connected_device_share(const char* operation) const {
    // Called only for its check, which throws the same exception when the session is not
    // connected.
    connected_device(operation);
    return device;
}

std::unique_ptr<Session> copy_session(const Session& session) {
    auto copy = std::make_unique<Session>();
    // The device pointer is copied, not the device.
    copy->device = session.device;
    copy->connected = session.connected;
    copy->kind = session.kind;
    copy->protocol = session.protocol;
    copy->fast = session.fast;
    copy->timeout_ms = session.timeout_ms;
    copy->version = session.version;
    return copy;
}

Session& session_of(const Terminal& terminal) {
    if (!terminal.session_) throw Not_connected_exception("the terminal was moved to another one");
    return *terminal.session_;
}

Device& operation_device(const Terminal& terminal, const char* operation) {
    // The operation hook runs before the connection check, so it sees the operation even when the
    // check then throws.
    sim::operation(operation);
    return session_of(terminal).connected_device(operation);
}

std::string describe(const Session& s) {
    return "connected=" + std::to_string(s.connected ? 1 : 0) + " kind=" + reach_kind_name(s.kind) +
           " protocol=" + std::to_string(s.protocol) + " fast=" + std::to_string(s.fast ? 1 : 0) +
           " device=" + std::to_string(s.device ? s.device->id() : 0) + " timeout=" + std::to_string(s.timeout_ms);
}

}  // namespace velkor::ruvo::sim
