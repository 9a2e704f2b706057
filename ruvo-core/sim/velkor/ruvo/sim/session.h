// What a Terminal holds: the device it reached and how. Each area of the terminal keeps its
// per-session members here; the device's own state lives on the Device.
#pragma once

#include <memory>
#include <string>

#include "velkor/ruvo/sim/device.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/terminal.h"

namespace velkor::ruvo::sim {

struct Session {
    // --- connection ------------------------------------------------------------------------------
    std::shared_ptr<Device> device;  // null until the first connection
    bool connected = false;
    Reach_kind kind = Reach_kind::tcp;
    int protocol = 0;
    bool fast = false;

    // --- settings --------------------------------------------------------------------------------
    unsigned int timeout_ms = 0;  // 0: no time-out

    // --- handlers (not owned) -------------------------------------------------------------------
    Tls_keylog_event_handler* tls_keylog_handler = nullptr;

    // The device of a connected session; Not_connected_exception names `operation` otherwise.
    Device& connected_device(const char* operation) const;
};

// Throws Not_connected_exception for a moved-from terminal.
Session& session_of(const Terminal& terminal);

// "connected=1 kind=tcp protocol=2 fast=0 device=3 timeout=0", for tests.
std::string describe(const Session& session);

}  // namespace velkor::ruvo::sim
