// How the simulator makes service proxies and reaches what they hold. Not part of the core API.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/device.h"

namespace velkor::ruvo::sim {

struct Service_access {
    template <class S, class... Args>
    static S make(std::shared_ptr<Device> device, Args&&... args) {
        return S(std::move(device), std::forward<Args>(args)...);
    }

    template <class S>
    static Device& device(const S& service) {
        return *service.device_;
    }

    static unsigned int database(const Database_proxy& proxy) { return proxy.database_; }
    static unsigned int encoder(const Encoder& encoder) { return encoder.encoder_; }
    static const std::string& user(const User_log_proxy& proxy) { return proxy.user_; }
};

}  // namespace velkor::ruvo::sim
