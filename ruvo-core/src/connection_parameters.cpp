// Serial, TCP, TLS and factory-TLS connection parameters: values the terminal reads when it
// connects. They validate nothing; the connection does.
#include "velkor/ruvo/connection_parameters.h"

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

namespace {
// Certificate material is described, never shown.
std::string certificate(const std::string& path, const std::vector<unsigned char>& data) {
    // Data takes precedence over the path. When both are set, only the byte count appears: a
    // 1200-byte vector gives '1200 bytes', whatever the path holds.
    if (!data.empty()) return std::to_string(data.size()) + " bytes";
    // With no data, the path is shown in double quotes, so ca.pem becomes "ca.pem". An empty path
    // with empty data gives a pair of quotes with nothing between them.
    return "\"" + path + "\"";
}
}  // namespace

// Defined out of line and defaulted. Like the derived destructors below, it records no operation.
Connection_parameters::~Connection_parameters() = default;

// --- serial ------------------------------------------------------------------------------------

Serial_connection_parameters::Serial_connection_parameters() {
    // Like every getter and setter here, records its operation name. This constructor sets no
    // field, so all five members keep their declared initializers.
    sim::operation("Serial_connection_parameters::Serial_connection_parameters");
}

// Only the port is given. Baud rate, parity, stop bits and character size come from the members'
// declarations.
Serial_connection_parameters::Serial_connection_parameters(const std::string& port_identifier)
    : port_(port_identifier) {
    sim::operation("Serial_connection_parameters::Serial_connection_parameters");
}

// All five values are stored as given. Nothing checks character_size or the enum arguments against
// any range.
Serial_connection_parameters::Serial_connection_parameters(const std::string& port_identifier,
                                                           Serial_port_baud_rate baud_rate, Serial_port_parity parity,
                                                           Serial_port_stop_bits stop_bits, unsigned int character_size)
    : port_(port_identifier),
      baud_rate_(baud_rate),
      parity_(parity),
      stop_bits_(stop_bits),
      character_size_(character_size) {
    sim::operation("Serial_connection_parameters::Serial_connection_parameters");
}

Serial_connection_parameters::~Serial_connection_parameters() = default;

// Builds a one-line description without recording an operation. The three enums go through
// std::to_string, so they appear as numbers, not names. With port COM3 and character size 8, the
// text starts 'serial COM3, ' and ends ', 8 bits'.
std::string Serial_connection_parameters::to_log_str() const {
    return "serial " + port_ + ", " + std::to_string(baud_rate_) + " baud, parity " + std::to_string(parity_) +
           ", stop bits " + std::to_string(stop_bits_) + ", " + std::to_string(character_size_) + " bits";
}

// Replaces the stored identifier only. Nothing here opens or checks the port.
void Serial_connection_parameters::set_port_identifier(const std::string& port_identifier) {
    sim::operation("Serial_connection_parameters::set_port_identifier");
    port_ = port_identifier;
}

std::string Serial_connection_parameters::get_port() const {
    sim::operation("Serial_connection_parameters::get_port");
    return port_;
}

void Serial_connection_parameters::set_baud_rate(Serial_port_baud_rate baud_rate) {
    sim::operation("Serial_connection_parameters::set_baud_rate");
    baud_rate_ = baud_rate;
}

Serial_port_baud_rate Serial_connection_parameters::get_baud_rate() const {
    sim::operation("Serial_connection_parameters::get_baud_rate");
    return baud_rate_;
}

void Serial_connection_parameters::set_parity(Serial_port_parity parity) {
    sim::operation("Serial_connection_parameters::set_parity");
    parity_ = parity;
}

Serial_port_parity Serial_connection_parameters::get_parity() const {
    sim::operation("Serial_connection_parameters::get_parity");
    return parity_;
}

void Serial_connection_parameters::set_stop_bits(Serial_port_stop_bits stop_bits) {
    sim::operation("Serial_connection_parameters::set_stop_bits");
    stop_bits_ = stop_bits;
}

Serial_port_stop_bits Serial_connection_parameters::get_stop_bits() const {
    sim::operation("Serial_connection_parameters::get_stop_bits");
    return stop_bits_;
}

void Serial_connection_parameters::set_character_size(unsigned int character_size) {
    sim::operation("Serial_connection_parameters::set_character_size");
    character_size_ = character_size;
}

unsigned int Serial_connection_parameters::get_character_size() const {
    sim::operation("Serial_connection_parameters::get_character_size");
    return character_size_;
}

// --- TCP ---------------------------------------------------------------------------------------

Tcp_connection_parameters::Tcp_connection_parameters() {
    sim::operation("Tcp_connection_parameters::Tcp_connection_parameters");
}

// The address string is stored without parsing, so any text, including an empty one, is accepted.
Tcp_connection_parameters::Tcp_connection_parameters(const std::string& ip_address, unsigned short port)
    : ip_address_(ip_address), port_(port) {
    sim::operation("Tcp_connection_parameters::Tcp_connection_parameters");
}

Tcp_connection_parameters::~Tcp_connection_parameters() = default;

std::string Tcp_connection_parameters::to_log_str() const {
    return "tcp " + end_point();
}

void Tcp_connection_parameters::set_ip_address(const std::string& ip_address) {
    sim::operation("Tcp_connection_parameters::set_ip_address");
    ip_address_ = ip_address;
}

std::string Tcp_connection_parameters::get_ip_address() const {
    sim::operation("Tcp_connection_parameters::get_ip_address");
    return ip_address_;
}

// Any value from 0 to 65535 fits the unsigned short and is stored unchecked. get_port returns the
// same value.
void Tcp_connection_parameters::set_port_number(unsigned short port) {
    sim::operation("Tcp_connection_parameters::set_port_number");
    port_ = port;
}

unsigned short Tcp_connection_parameters::get_port() const {
    sim::operation("Tcp_connection_parameters::get_port");
    return port_;
}

std::string Tcp_connection_parameters::end_point() const {
    return ip_address_ + ":" + std::to_string(port_);
}

// --- TLS ---------------------------------------------------------------------------------------

Ssl_connection_parameters::Ssl_connection_parameters() {
    // The implicit Tcp_connection_parameters default constructor runs first and records its own
    // operation. The TCP name is therefore recorded before this one. The same order holds for the
    // other TLS and factory constructors, which name the TCP constructor explicitly.
    sim::operation("Ssl_connection_parameters::Ssl_connection_parameters");
}

// Path form: certificate and CA are named by file path. The two data vectors are not given, so
// they keep their declared state.
Ssl_connection_parameters::Ssl_connection_parameters(const std::string& ip_address, unsigned short port,
                                                     const std::string& client_cert_path,
                                                     const std::string& client_cert_passphrase,
                                                     const std::string& terminal_ca_path)
    : Tcp_connection_parameters(ip_address, port),
      client_cert_path_(client_cert_path),
      client_cert_passphrase_(client_cert_passphrase),
      terminal_ca_path_(terminal_ca_path) {
    sim::operation("Ssl_connection_parameters::Ssl_connection_parameters");
}

// In-memory form: certificate and CA arrive as byte vectors, and the two path members are not
// given. When these vectors are non-empty, to_log_str shows them by size.
Ssl_connection_parameters::Ssl_connection_parameters(const std::string& ip_address, unsigned short port,
                                                     const std::vector<unsigned char>& client_cert_data,
                                                     const std::string& client_cert_passphrase,
                                                     const std::vector<unsigned char>& terminal_ca_data)
    : Tcp_connection_parameters(ip_address, port),
      client_cert_passphrase_(client_cert_passphrase),
      client_cert_data_(client_cert_data),
      terminal_ca_data_(terminal_ca_data) {
    sim::operation("Ssl_connection_parameters::Ssl_connection_parameters");
}

Ssl_connection_parameters::~Ssl_connection_parameters() = default;

std::string Ssl_connection_parameters::to_log_str() const {
    return "tls " + end_point() + ", client certificate " + certificate(client_cert_path_, client_cert_data_) +
           ", terminal CA " + certificate(terminal_ca_path_, terminal_ca_data_);
}

void Ssl_connection_parameters::set_client_cert_path(const std::string& path) {
    sim::operation("Ssl_connection_parameters::set_client_cert_path");
    client_cert_path_ = path;
}

std::string Ssl_connection_parameters::get_client_cert_path() const {
    sim::operation("Ssl_connection_parameters::get_client_cert_path");
    return client_cert_path_;
}

// Stored as given. No log string built in this file includes it.
void Ssl_connection_parameters::set_client_cert_passphrase(const std::string& passphrase) {
    sim::operation("Ssl_connection_parameters::set_client_cert_passphrase");
    client_cert_passphrase_ = passphrase;
}

// Returns the passphrase itself. Only the log text leaves it out.
std::string Ssl_connection_parameters::get_client_cert_passphrase() const {
    sim::operation("Ssl_connection_parameters::get_client_cert_passphrase");
    return client_cert_passphrase_;
}

void Ssl_connection_parameters::set_terminal_ca_path(const std::string& path) {
    sim::operation("Ssl_connection_parameters::set_terminal_ca_path");
    terminal_ca_path_ = path;
}

std::string Ssl_connection_parameters::get_terminal_ca_path() const {
    sim::operation("Ssl_connection_parameters::get_terminal_ca_path");
    return terminal_ca_path_;
}

// Stores a copy of the vector. Once this is non-empty, it outweighs client_cert_path_ in
// to_log_str.
void Ssl_connection_parameters::set_client_cert_data(const std::vector<unsigned char>& data) {
    sim::operation("Ssl_connection_parameters::set_client_cert_data");
    client_cert_data_ = data;
}

// Returns by value, so the caller gets its own vector of the certificate bytes.
std::vector<unsigned char> Ssl_connection_parameters::get_client_cert_data() const {
    sim::operation("Ssl_connection_parameters::get_client_cert_data");
    return client_cert_data_;
}

// Follows the same precedence as the client certificate: non-empty data hides terminal_ca_path_ in
// the log text.
void Ssl_connection_parameters::set_terminal_ca_data(const std::vector<unsigned char>& data) {
    sim::operation("Ssl_connection_parameters::set_terminal_ca_data");
    terminal_ca_data_ = data;
}

std::vector<unsigned char> Ssl_connection_parameters::get_terminal_ca_data() const {
    sim::operation("Ssl_connection_parameters::get_terminal_ca_data");
    return terminal_ca_data_;
}

// --- factory TLS -------------------------------------------------------------------------------

Factory_tls_connection_parameters::Factory_tls_connection_parameters() {
    // No member is set in this file beyond the TCP base's address and port.
    sim::operation("Factory_tls_connection_parameters::Factory_tls_connection_parameters");
}

// Address and port go straight to the TCP constructor, which records its operation before this
// one.
Factory_tls_connection_parameters::Factory_tls_connection_parameters(const std::string& ip_address, unsigned short port)
    : Tcp_connection_parameters(ip_address, port) {
    sim::operation("Factory_tls_connection_parameters::Factory_tls_connection_parameters");
}

Factory_tls_connection_parameters::~Factory_tls_connection_parameters() = default;

std::string Factory_tls_connection_parameters::to_log_str() const {
    return "factory tls " + end_point();
}

}  // namespace velkor::ruvo
