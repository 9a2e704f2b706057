// How a terminal is reached: over a serial line, TCP, TLS, factory TLS or USB. A terminal's connect
// takes any of them through the base class and tells them apart by their dynamic type.
#pragma once

#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"

// <windows.h> defines PARITY_NONE, PARITY_ODD and PARITY_EVEN as macros. The enumerators keep their
// names: the macros are set aside while this header is read and restored at its end, so either
// include order compiles.
#pragma push_macro("PARITY_NONE")
#pragma push_macro("PARITY_ODD")
#pragma push_macro("PARITY_EVEN")
#undef PARITY_NONE
#undef PARITY_ODD
#undef PARITY_EVEN

namespace velkor::ruvo {

class Usb_event_handler;
class System_event_handler;

enum Serial_port_baud_rate : int {
    BAUD_RATE_9600 = 9600,
    BAUD_RATE_19200 = 19200,
    BAUD_RATE_38400 = 38400,
    BAUD_RATE_57600 = 57600,
    BAUD_RATE_115200 = 115200,
};
enum Serial_port_parity : int { PARITY_NONE = 0, PARITY_ODD = 1, PARITY_EVEN = 2 };
enum Serial_port_stop_bits : int { STOP_BITS_ONE = 0, STOP_BITS_ONE_AND_HALF = 1, STOP_BITS_TWO = 2 };

class Connection_parameters {
public:
    virtual ~Connection_parameters();
    // A description for logs. Never shows a passphrase or certificate material.
    virtual std::string to_log_str() const = 0;

protected:
    Connection_parameters() = default;
    Connection_parameters(const Connection_parameters&) = default;
    Connection_parameters& operator=(const Connection_parameters&) = default;

private:
    Instance_count live_{"Connection_parameters"};
};

class Serial_connection_parameters : public Connection_parameters {
public:
    Serial_connection_parameters();
    explicit Serial_connection_parameters(const std::string& port_identifier);
    Serial_connection_parameters(const std::string& port_identifier, Serial_port_baud_rate baud_rate,
                                 Serial_port_parity parity, Serial_port_stop_bits stop_bits,
                                 unsigned int character_size);
    ~Serial_connection_parameters() override;
    std::string to_log_str() const override;

    void set_port_identifier(const std::string& port_identifier);
    std::string get_port() const;
    void set_baud_rate(Serial_port_baud_rate baud_rate);
    Serial_port_baud_rate get_baud_rate() const;
    void set_parity(Serial_port_parity parity);
    Serial_port_parity get_parity() const;
    void set_stop_bits(Serial_port_stop_bits stop_bits);
    Serial_port_stop_bits get_stop_bits() const;
    void set_character_size(unsigned int character_size);
    unsigned int get_character_size() const;

private:
    std::string port_;
    Serial_port_baud_rate baud_rate_ = BAUD_RATE_115200;
    Serial_port_parity parity_ = PARITY_NONE;
    Serial_port_stop_bits stop_bits_ = STOP_BITS_ONE;
    unsigned int character_size_ = 8;
    Instance_count live_{"Serial_connection_parameters"};
};

class Tcp_connection_parameters : public Connection_parameters {
public:
    Tcp_connection_parameters();
    Tcp_connection_parameters(const std::string& ip_address, unsigned short port);
    ~Tcp_connection_parameters() override;
    std::string to_log_str() const override;

    void set_ip_address(const std::string& ip_address);
    std::string get_ip_address() const;
    void set_port_number(unsigned short port);
    unsigned short get_port() const;

protected:
    // "address:port", for the descriptions of this class and its subclasses.
    std::string end_point() const;

private:
    std::string ip_address_;
    unsigned short port_ = 0;
    Instance_count live_{"Tcp_connection_parameters"};
};

class Ssl_connection_parameters : public Tcp_connection_parameters {
public:
    Ssl_connection_parameters();
    // Certificates given as files.
    Ssl_connection_parameters(const std::string& ip_address, unsigned short port, const std::string& client_cert_path,
                              const std::string& client_cert_passphrase, const std::string& terminal_ca_path);
    // Certificates given in memory.
    Ssl_connection_parameters(const std::string& ip_address, unsigned short port,
                              const std::vector<unsigned char>& client_cert_data,
                              const std::string& client_cert_passphrase,
                              const std::vector<unsigned char>& terminal_ca_data);
    ~Ssl_connection_parameters() override;
    std::string to_log_str() const override;

    void set_client_cert_path(const std::string& path);
    std::string get_client_cert_path() const;
    void set_client_cert_passphrase(const std::string& passphrase);
    std::string get_client_cert_passphrase() const;
    void set_terminal_ca_path(const std::string& path);
    std::string get_terminal_ca_path() const;
    void set_client_cert_data(const std::vector<unsigned char>& data);
    std::vector<unsigned char> get_client_cert_data() const;
    void set_terminal_ca_data(const std::vector<unsigned char>& data);
    std::vector<unsigned char> get_terminal_ca_data() const;

private:
    std::string client_cert_path_;
    std::string client_cert_passphrase_;
    std::string terminal_ca_path_;
    std::vector<unsigned char> client_cert_data_;
    std::vector<unsigned char> terminal_ca_data_;
    Instance_count live_{"Ssl_connection_parameters"};
};

// TLS with the certificates the terminal left the factory with: only the end point is given.
class Factory_tls_connection_parameters : public Tcp_connection_parameters {
public:
    Factory_tls_connection_parameters();
    Factory_tls_connection_parameters(const std::string& ip_address, unsigned short port);
    ~Factory_tls_connection_parameters() override;
    std::string to_log_str() const override;

private:
    Instance_count live_{"Factory_tls_connection_parameters"};
};

// A terminal on USB, named by its serial number. The USB and system handlers registered here are
// called by the core's USB monitor, on its own threads; the caller keeps them alive while they are
// registered.
class Usb_connection_parameters : public Connection_parameters {
public:
    Usb_connection_parameters();
    explicit Usb_connection_parameters(const std::string& serial_number);
    Usb_connection_parameters(const Usb_connection_parameters& other);
    Usb_connection_parameters& operator=(const Usb_connection_parameters& other);
    ~Usb_connection_parameters() override;
    std::string to_log_str() const override;

    void set_serial_number(const std::string& serial_number);
    std::string get_serial_number() const;
    // The serial numbers of the terminals present on USB.
    std::vector<std::string> enumerate();
    void set_usb_event_handler(Usb_event_handler* handler);
    void set_system_event_handler(System_event_handler* handler);

private:
    std::string serial_number_;
    Usb_event_handler* usb_handler_ = nullptr;
    System_event_handler* system_handler_ = nullptr;
    Instance_count live_{"Usb_connection_parameters"};
};

}  // namespace velkor::ruvo

#pragma pop_macro("PARITY_NONE")
#pragma pop_macro("PARITY_ODD")
#pragma pop_macro("PARITY_EVEN")
