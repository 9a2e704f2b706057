// The core's USB monitor: it knows the handlers that every USB connection-parameters object holds
// and raises USB device and system events on them.
#pragma once

#include <cstddef>

#include "velkor/ruvo/event_handlers.h"

namespace velkor::ruvo::sim {

// Records the handlers that `owner` (a USB connection-parameters object) holds now; null for none.
void usb_bus_set(const void* owner, Usb_event_handler* usb_handler, System_event_handler* system_handler);
// Forgets `owner`: called when it is destroyed.
void usb_bus_remove(const void* owner);

// Raises the event, on the calling thread, on every registered handler of its kind, in the order
// in which their owners registered. An exception from a handler ends the delivery and leaves.
void raise_usb_device_event(Usb_device_event event);
void raise_usb_system_event(Usb_system_event event);

// How many handlers of each kind are registered.
std::size_t usb_handler_count();
std::size_t system_handler_count();

}  // namespace velkor::ruvo::sim
