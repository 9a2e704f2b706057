// What a device keeps of its upkeep: restarts and updates, its distant session, its security state
// and the TLS certificates loaded into it. Kept on the device as an area; with its mutex held.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "velkor/ruvo/distant_session.h"
#include "velkor/ruvo/security.h"

namespace velkor::ruvo::sim {

struct Maintenance_state {
    unsigned long restarts = 0;  // reboots, hard resets and updates that rebooted
    unsigned long hard_resets = 0;
    unsigned long updates = 0;
    unsigned long factory_resets = 0;

    Distant_session_state session = DISTANT_SESSION_CLOSED;
    // The device's own share of the optional part of the last request that gave one.
    std::shared_ptr<Distant_session_optional> session_optional;

    Security_state security = SECURITY_STATE_UNSECURED;

    // What the last certificate load took. The bundle is kept as loaded (it is protected by its
    // passphrase) and opened at each TLS connection; it never reaches a text.
    bool certificates_loaded = false;
    unsigned int certificate_slot = 0;
    std::size_t bundle_size = 0;
    std::size_t authority_size = 0;
    std::vector<unsigned char> bundle;

    void close_session() {
        session = DISTANT_SESSION_CLOSED;
        session_optional.reset();
    }
    // A restart ends the distant session.
    void restart() {
        ++restarts;
        close_session();
    }
};

}  // namespace velkor::ruvo::sim
