/*
 * Keeps a process-wide list of event handlers, one entry per owner pointer, and passes USB device
 * and system events out to them. usb_bus_set adds, replaces or drops an owner's entry under the
 * bus mutex. The raise functions and the counts copy the non-null handlers of one kind, in
 * registration order, and work on that copy.
 */
#include "velkor/ruvo/sim/usb_bus.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace velkor::ruvo::sim {

namespace {

struct Registration {
    const void* owner;
    Usb_event_handler* usb_handler;
    System_event_handler* system_handler;
};

struct Bus {
    std::mutex mutex;
    std::vector<Registration> registrations;  // in registration order
};

Bus& bus() {
    static Bus b;
    return b;
}

// The handlers to call, taken under the lock and called without it: a handler may register,
// replace or drop handlers itself.
template <class H>
std::vector<H*> handlers(H* Registration::*member) {
    Bus& b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    std::vector<H*> found;
    for (const Registration& r : b.registrations)
        if (r.*member != nullptr) found.push_back(r.*member);
    return found;
}

}  // namespace

void usb_bus_set(const void* owner, Usb_event_handler* usb_handler, System_event_handler* system_handler) {
    Bus& b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    auto it = std::find_if(b.registrations.begin(), b.registrations.end(),
                           [owner](const Registration& r) { return r.owner == owner; });
    // Two null handlers mean removal, and removing an owner that is not registered does nothing.
    if (usb_handler == nullptr && system_handler == nullptr) {
        if (it != b.registrations.end()) b.registrations.erase(it);
    } else if (it != b.registrations.end()) {
        // Replacing the handlers in place keeps the owner's place in the delivery order.
        it->usb_handler = usb_handler;
        it->system_handler = system_handler;
    } else {
        b.registrations.push_back({owner, usb_handler, system_handler});
    }
}

void usb_bus_remove(const void* owner) {
    usb_bus_set(owner, nullptr, nullptr);
}

void raise_usb_device_event(Usb_device_event event) {
    // A handler dropped during this loop still gets the current event, because the list was copied
    // first, and one added during it does not.
    for (Usb_event_handler* h : handlers(&Registration::usb_handler)) h->on_usb_event(event);
}

void raise_usb_system_event(Usb_system_event event) {
    for (System_event_handler* h : handlers(&Registration::system_handler)) h->on_system_event(event);
}

std::size_t usb_handler_count() {
    // Counts only registrations whose handler of this kind is non-null.
    return handlers(&Registration::usb_handler).size();
}

std::size_t system_handler_count() {
    return handlers(&Registration::system_handler).size();
}

}  // namespace velkor::ruvo::sim
