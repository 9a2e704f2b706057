// USB connection parameters. The handlers they hold are known to the USB monitor for as long as the
// object lives.
#include <cstdint>

#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/registry.h"
#include "velkor/ruvo/sim/usb_bus.h"

namespace velkor::ruvo {

namespace {
// Turns a pointer into the decimal text of its integer value, so that a handler address can be
// recorded as an argument.
std::string address_of(const void* p) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(p));
}
}  // namespace

Usb_connection_parameters::Usb_connection_parameters() {
    sim::operation("Usb_connection_parameters::Usb_connection_parameters");
}

Usb_connection_parameters::Usb_connection_parameters(const std::string& serial_number) : serial_number_(serial_number) {
    sim::operation("Usb_connection_parameters::Usb_connection_parameters");
}

// A copy takes both handlers and registers itself with the USB bus under its own address, so the
// copy and the original are registered separately.
Usb_connection_parameters::Usb_connection_parameters(const Usb_connection_parameters& other)
    : Connection_parameters(other),
      serial_number_(other.serial_number_),
      usb_handler_(other.usb_handler_),
      system_handler_(other.system_handler_) {
    sim::usb_bus_set(this, usb_handler_, system_handler_);
}

// Assignment re-registers this object with the handlers it copied, replacing what the bus held for
// it before.
Usb_connection_parameters& Usb_connection_parameters::operator=(const Usb_connection_parameters& other) {
    serial_number_ = other.serial_number_;
    usb_handler_ = other.usb_handler_;
    system_handler_ = other.system_handler_;
    sim::usb_bus_set(this, usb_handler_, system_handler_);
    return *this;
}

// The registration is keyed by this, so each object removes only its own entry when it is
// destroyed.
Usb_connection_parameters::~Usb_connection_parameters() {
    sim::usb_bus_remove(this);
}

// For example, the serial number "A1" gives "usb A1". No operation is registered for this call.
std::string Usb_connection_parameters::to_log_str() const {
    return "usb " + serial_number_;
}

// Changing the serial number does not touch the bus registration, which holds only the handlers.
void Usb_connection_parameters::set_serial_number(const std::string& serial_number) {
    sim::operation("Usb_connection_parameters::set_serial_number");
    serial_number_ = serial_number;
}

std::string Usb_connection_parameters::get_serial_number() const {
    sim::operation("Usb_connection_parameters::get_serial_number");
    return serial_number_;
}

// The list comes from sim::usb_serial_numbers and does not depend on this object's own serial
// number.
std::vector<std::string> Usb_connection_parameters::enumerate() {
    sim::operation("Usb_connection_parameters::enumerate");
    return sim::usb_serial_numbers();
}

// The address is recorded before the handler is stored. Both handlers are then pushed together, so
// the bus always holds the latest pair.
void Usb_connection_parameters::set_usb_event_handler(Usb_event_handler* handler) {
    sim::operation("Usb_connection_parameters::set_usb_event_handler");
    sim::record_argument("Usb_connection_parameters::set_usb_event_handler", address_of(handler));
    usb_handler_ = handler;
    sim::usb_bus_set(this, usb_handler_, system_handler_);
}

// The system handler is set in the same way, and the USB handler that was already stored is kept.
void Usb_connection_parameters::set_system_event_handler(System_event_handler* handler) {
    sim::operation("Usb_connection_parameters::set_system_event_handler");
    sim::record_argument("Usb_connection_parameters::set_system_event_handler", address_of(handler));
    system_handler_ = handler;
    sim::usb_bus_set(this, usb_handler_, system_handler_);
}

}  // namespace velkor::ruvo
