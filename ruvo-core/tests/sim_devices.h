// A fresh simulated device per test, and terminals connected to it.
#pragma once

#include <memory>

#include "velkor/ruvo/sim/device.h"
#include "velkor/ruvo/terminal.h"

namespace sim_test {

constexpr unsigned short tcp_port = 13010;
constexpr unsigned short tls_port = 13011;
extern const char* const address;

// Forgets every device and makes one of `settings` (its reach is set here).
std::shared_ptr<velkor::ruvo::sim::Device> fresh_device(velkor::ruvo::sim::Device_settings settings = {});

// A terminal connected over TCP with the device's family's protocol.
velkor::ruvo::Terminal connected(velkor::ruvo::sim::Family family = velkor::ruvo::sim::Family::vexa);

}  // namespace sim_test
