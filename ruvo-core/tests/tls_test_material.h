// Throw-away TLS material for tests, made with the TLS library as the generator of the scenario
// runs makes it: a certificate authority made for the call only, the terminal's PKCS#12 bundle
// (its key, its certificate naming the terminal's address, the authority) and the client's
// certificate followed by its encrypted key. Each option spoils one thing.
#pragma once

#ifdef RUVO_SIM_OPENSSL

#include <filesystem>
#include <string>
#include <vector>

namespace sim_test {

struct Tls_material_options {
    std::string bundle_passphrase;
    std::string client_passphrase;
    std::string terminal_address;
    bool bundle_carries_authority = true;
    bool terminal_key_belongs = true;             // false: the bundle holds a key of no certificate
    bool client_key_belongs = true;               // false: the client's key is another one
    bool ca_file_of_other_authority = false;      // the CA file is another authority's certificate
    bool client_of_other_authority = false;       // the client's certificate is signed by another authority
    bool client_certificate_for_servers = false;  // the client's certificate may only serve
};

struct Tls_material {
    std::vector<unsigned char> bundle;     // terminal_full.p12
    std::vector<unsigned char> authority;  // ca.pem
    std::vector<unsigned char> client;     // PC.pem
};

Tls_material make_tls_material(const Tls_material_options& options);

void write_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

}  // namespace sim_test

#endif
