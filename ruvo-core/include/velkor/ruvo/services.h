// The services of a terminal: configuration, users databases, user interface, external links, logs,
// card encoder, biometrics, key management and schedules. Each is a value that shares the device
// it was made for, so copies keep working after the Terminal that made them is gone.
#pragma once

#include <memory>
#include <string>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

namespace sim {
class Device;
struct Service_access;
}  // namespace sim

class Config_proxy {
public:
    Config_proxy(const Config_proxy&) = default;
    Config_proxy& operator=(const Config_proxy&) = default;
    virtual ~Config_proxy() = default;

private:
    friend struct sim::Service_access;
    explicit Config_proxy(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"Config_proxy"};
};

// One users database of the terminal.
class Database_proxy {
public:
    Database_proxy(const Database_proxy&) = default;
    Database_proxy& operator=(const Database_proxy&) = default;
    virtual ~Database_proxy() = default;

private:
    friend struct sim::Service_access;
    Database_proxy(std::shared_ptr<sim::Device> device, unsigned int database)
        : device_(std::move(device)), database_(database) {}

    std::shared_ptr<sim::Device> device_;
    unsigned int database_ = 0;
    Instance_count live_{"Database_proxy"};
};

class User_interface {
public:
    User_interface(const User_interface&) = default;
    User_interface& operator=(const User_interface&) = default;
    virtual ~User_interface() = default;

private:
    friend struct sim::Service_access;
    explicit User_interface(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"User_interface"};
};

class External_links {
public:
    External_links(const External_links&) = default;
    External_links& operator=(const External_links&) = default;
    virtual ~External_links() = default;

private:
    friend struct sim::Service_access;
    explicit External_links(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"External_links"};
};

// The log of one user.
class User_log_proxy {
public:
    User_log_proxy(const User_log_proxy&) = default;
    User_log_proxy& operator=(const User_log_proxy&) = default;
    virtual ~User_log_proxy() = default;

private:
    friend struct sim::Service_access;
    User_log_proxy(std::shared_ptr<sim::Device> device, std::string user)
        : device_(std::move(device)), user_(std::move(user)) {}

    std::shared_ptr<sim::Device> device_;
    std::string user_;
    Instance_count live_{"User_log_proxy"};
};

// One card encoder of the terminal.
class Encoder {
public:
    Encoder(const Encoder&) = default;
    Encoder& operator=(const Encoder&) = default;
    virtual ~Encoder() = default;

private:
    friend struct sim::Service_access;
    Encoder(std::shared_ptr<sim::Device> device, unsigned int encoder)
        : device_(std::move(device)), encoder_(encoder) {}

    std::shared_ptr<sim::Device> device_;
    unsigned int encoder_ = 0;
    Instance_count live_{"Encoder"};
};

class Log_proxy {
public:
    Log_proxy(const Log_proxy&) = default;
    Log_proxy& operator=(const Log_proxy&) = default;
    virtual ~Log_proxy() = default;

private:
    friend struct sim::Service_access;
    explicit Log_proxy(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"Log_proxy"};
};

// Its destructor is not virtual.
class Bio_manager {
public:
    Bio_manager(const Bio_manager&) = default;
    Bio_manager& operator=(const Bio_manager&) = default;
    ~Bio_manager() = default;

private:
    friend struct sim::Service_access;
    explicit Bio_manager(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"Bio_manager"};
};

class Key_management_system {
public:
    Key_management_system(const Key_management_system&) = default;
    Key_management_system& operator=(const Key_management_system&) = default;
    virtual ~Key_management_system() = default;

private:
    friend struct sim::Service_access;
    explicit Key_management_system(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"Key_management_system"};
};

// Its destructor is not virtual.
class Schedule_manager {
public:
    Schedule_manager(const Schedule_manager&) = default;
    Schedule_manager& operator=(const Schedule_manager&) = default;
    ~Schedule_manager() = default;

private:
    friend struct sim::Service_access;
    explicit Schedule_manager(std::shared_ptr<sim::Device> device) : device_(std::move(device)) {}

    std::shared_ptr<sim::Device> device_;
    Instance_count live_{"Schedule_manager"};
};

}  // namespace velkor::ruvo
