/*
 * Keeps every simulated device the tests create, by numeric id and by each way it can be reached
 * (TCP, TLS, factory TLS, serial port, USB serial number), all under one mutex. create_device
 * registers a device under each key its settings give, find_device and device_by_id look it up,
 * and forget_device or forget_all_devices drop the registry's references.
 */
#include "velkor/ruvo/sim/registry.h"

#include <map>
#include <mutex>
#include <tuple>

namespace velkor::ruvo::sim {

namespace {

struct Registry {
    std::mutex mutex;
    // Ids start at 1 and only grow, even across forget_all_devices, so no id is handed out twice.
    long last_id = 0;
    std::map<long, std::shared_ptr<Device>> by_id;
    std::map<Reach_key, std::shared_ptr<Device>> by_reach;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::vector<Reach_key> keys_of(const Reach& reach) {
    std::vector<Reach_key> keys;
    // Network keys need an address and a nonzero port, so an address with tcp_port 9000 and
    // tls_port 0 yields one tcp key. Serial and USB keys use port 0.
    if (!reach.address.empty()) {
        if (reach.tcp_port != 0) keys.push_back({Reach_kind::tcp, reach.address, reach.tcp_port});
        if (reach.tls_port != 0) keys.push_back({Reach_kind::tls, reach.address, reach.tls_port});
        if (reach.factory_tls_port != 0)
            keys.push_back({Reach_kind::factory_tls, reach.address, reach.factory_tls_port});
    }
    if (!reach.serial_port.empty()) keys.push_back({Reach_kind::serial, reach.serial_port, 0});
    if (!reach.usb_serial_number.empty()) keys.push_back({Reach_kind::usb, reach.usb_serial_number, 0});
    return keys;
}

void forget_locked(Registry& r, long id) {
    auto it = r.by_id.find(id);
    if (it == r.by_id.end()) return;
    for (auto k = r.by_reach.begin(); k != r.by_reach.end();) {
        // Every key still pointing at this device is removed, while keys taken over by a newer
        // device stay with that device.
        if (k->second == it->second)
            k = r.by_reach.erase(k);
        else
            ++k;
    }
    r.by_id.erase(it);
}

}  // namespace

const char* reach_kind_name(Reach_kind kind) {
    switch (kind) {
        case Reach_kind::tcp:
            return "tcp";
        case Reach_kind::tls:
            return "tls";
        case Reach_kind::factory_tls:
            return "factory_tls";
        case Reach_kind::serial:
            return "serial";
        case Reach_kind::usb:
            return "usb";
    }
    // Reached only for a value outside the enumeration.
    return "?";
}

bool Reach_key::operator<(const Reach_key& other) const {
    // Keys are ordered by kind, then where, then port, so all keys of one kind sit together in
    // by_reach.
    return std::tie(kind, where, port) < std::tie(other.kind, other.where, other.port);
}

std::shared_ptr<Device> create_device(Device_settings settings) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The keys are taken before settings is moved into the device.
    const std::vector<Reach_key> keys = keys_of(settings.reach);
    auto device = std::make_shared<Device>(++r.last_id, std::move(settings));
    r.by_id[device->id()] = device;
    for (const Reach_key& key : keys) {
        auto taken = r.by_reach.find(key);
        if (taken != r.by_reach.end()) {
            // The older device is only reachable the ways it still owns.
            taken->second = device;
        } else {
            r.by_reach.emplace(key, device);
        }
    }
    return device;
}

std::shared_ptr<Device> find_device(const Reach_key& key) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.by_reach.find(key);
    return it == r.by_reach.end() ? nullptr : it->second;
}

std::shared_ptr<Device> device_by_id(long id) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.by_id.find(id);
    return it == r.by_id.end() ? nullptr : it->second;
}

void forget_device(long id) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    forget_locked(r, id);
}

void forget_all_devices() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Devices held elsewhere live on; only the registry's references go.
    r.by_reach.clear();
    r.by_id.clear();
}

std::vector<std::string> usb_serial_numbers() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::vector<std::string> serials;
    for (const auto& [key, device] : r.by_reach)
        if (key.kind == Reach_kind::usb) serials.push_back(key.where);
    return serials;  // the map keeps them in order
}

}  // namespace velkor::ruvo::sim
