// What a Terminal holds: the device it reached and how. Each area of the terminal keeps its
// per-session members here; the device's own state lives on the Device.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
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
    std::string version;          // as retrieve_version last read it

    // --- handlers (not owned) -------------------------------------------------------------------
    // A handler may be replaced or cleared on one thread while another delivers an event: the
    // pointers are read and written under handlers_mutex, and a handler is only ever called after
    // that lock is released.
    mutable std::mutex handlers_mutex;
    Tls_keylog_event_handler* tls_keylog_handler = nullptr;
    Commit_event_handler* commit_handler = nullptr;
    Progress_event_handler* progress_handler = nullptr;

    template <class H>
    H* handler(H* Session::*slot) const {
        std::lock_guard<std::mutex> lock(handlers_mutex);
        return this->*slot;
    }
    template <class H>
    void set_handler(H* Session::*slot, H* handler) {
        std::lock_guard<std::mutex> lock(handlers_mutex);
        this->*slot = handler;
    }

    // Set by cancel_operation from any thread; an operation clears it when it starts.
    mutable std::atomic<bool> cancel_requested{false};

    // The device of a connected session; Not_connected_exception names `operation` otherwise.
    Device& connected_device(const char* operation) const;
    // The same device as a share, for what outlives the call (service proxies).
    std::shared_ptr<Device> connected_device_share(const char* operation) const;
};

// A session on the same device with the same connection and settings, and no handlers.
std::unique_ptr<Session> copy_session(const Session& session);

// Throws Not_connected_exception for a moved-from terminal.
Session& session_of(const Terminal& terminal);

// How an operation that needs the device starts: it is counted (and an armed fault thrown), then
// the terminal's connected device is found.
Device& operation_device(const Terminal& terminal, const char* operation);

// "connected=1 kind=tcp protocol=2 fast=0 device=3 timeout=0", for tests.
std::string describe(const Session& session);

}  // namespace velkor::ruvo::sim
