// What a device checks of the TLS material before it accepts a TLS connection, as a TLS stack
// does: its own certificate bundle, opened with the passphrase its key management holds, and the
// client's certificate and key, opened with the passphrase the client was given. Every refusal is a
// Security_exception whose text names what is wrong and never a passphrase. The checks run on a
// thread of the device, so the TLS library's state for the caller's thread is left as it was.
//
// Only in builds that link the TLS library (RUVO_SIM_OPENSSL); the others compare passphrases
// with the device's settings instead.
#pragma once

#ifdef RUVO_SIM_OPENSSL

#include <memory>
#include <string>
#include <vector>

namespace velkor::ruvo::sim {

// The device's key, its certificate and the authorities its bundle carries.
struct Opened_bundle;

// Opens a PKCS#12 bundle: it must open with `passphrase`, hold a key and a certificate that belong
// together, and carry the certificate authority that clients must chain to.
std::shared_ptr<const Opened_bundle> open_bundle(const std::vector<unsigned char>& bundle,
                                                 const std::string& passphrase);

// What the client brings to a connection to `address`: its certificate and key in PEM form (the
// key opened with `client_passphrase`), and the authorities it trusts for the terminal, in PEM form.
struct Client_material {
    std::vector<unsigned char> certificate_and_key;
    std::string client_passphrase;
    std::vector<unsigned char> terminal_ca;
    std::string address;
};

// Both sides of the handshake: the client's key opens and belongs to its certificate, the device's
// certificate chains to the client's terminal CA and names `address`, and the client's
// certificate chains to the authority of the device's bundle.
void check_handshake(const Opened_bundle& device, const Client_material& client);

}  // namespace velkor::ruvo::sim

#endif
