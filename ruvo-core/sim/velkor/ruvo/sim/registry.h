// The process-wide registry of simulated devices, keyed by how each is reached. Devices are made by
// configuration (tests, the scenario program's settings), never by connecting.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/sim/device.h"

namespace velkor::ruvo::sim {

enum class Reach_kind { tcp, tls, factory_tls, serial, usb };

const char* reach_kind_name(Reach_kind kind);

// One way of reaching a device: an address and a port for the network kinds, the port identifier
// (serial) or the serial number (USB) with port 0 otherwise.
struct Reach_key {
    Reach_kind kind = Reach_kind::tcp;
    std::string where;
    unsigned short port = 0;

    bool operator<(const Reach_key& other) const;
};

// Makes a device and registers every way its settings name. A way that already leads to another
// device leads to the new one from now on.
std::shared_ptr<Device> create_device(Device_settings settings);

// The device reached that way, or null.
std::shared_ptr<Device> find_device(const Reach_key& key);

// The device with that id, while it is registered, or null.
std::shared_ptr<Device> device_by_id(long id);

// The registry lets go of the device; those who hold it keep it.
void forget_device(long id);
void forget_all_devices();

// The serial numbers of the registered USB devices, in order.
std::vector<std::string> usb_serial_numbers();

}  // namespace velkor::ruvo::sim
