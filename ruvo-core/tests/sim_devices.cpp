/*
 * Makes one simulated device that answers at a fixed loopback address and fixed TCP and TLS ports,
 * after forgetting any earlier device, and connects terminals to it over TCP. fresh_device must
 * run before connected. connected takes its protocol only from its own family argument, so a
 * caller must pass the family the device was made with.
 */
#include "sim_devices.h"

#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/sim/registry.h"

namespace sim_test {

namespace sim = velkor::ruvo::sim;

const char* const address = "127.0.0.61";

std::shared_ptr<sim::Device> fresh_device(sim::Device_settings settings) {
    sim::forget_all_devices();
    settings.reach.address = address;
    settings.reach.tcp_port = tcp_port;
    settings.reach.tls_port = tls_port;
    settings.identity = sim::default_identity(settings.family, "SN-SIM-61");
    return sim::create_device(settings);
}

velkor::ruvo::Terminal connected(sim::Family family) {
    velkor::ruvo::Terminal terminal;
    terminal.connect(velkor::ruvo::Tcp_connection_parameters(address, tcp_port),
                     velkor::ruvo::Application_protocol(static_cast<int>(family)));
    return terminal;
}

}  // namespace sim_test
