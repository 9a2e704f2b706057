// The device's checks of TLS material, done with the TLS library as a TLS stack does them. Nothing
// here keeps, logs or shows a passphrase or key material.
#include "velkor/ruvo/sim/tls_handshake.h"

#ifdef RUVO_SIM_OPENSSL

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <climits>
#include <cstring>
#include <exception>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/status.h"

namespace velkor::ruvo::sim {

namespace {

struct Library_free {
    void operator()(BIO* p) const { BIO_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(PKCS12* p) const { PKCS12_free(p); }
    void operator()(X509_STORE* p) const { X509_STORE_free(p); }
    void operator()(X509_STORE_CTX* p) const { X509_STORE_CTX_free(p); }
    void operator()(STACK_OF(X509) * p) const { sk_X509_pop_free(p, X509_free); }
};
template <class T>
using Owned = std::unique_ptr<T, Library_free>;

// The device's TLS stack runs on a thread of the device, never on the caller's: the library's
// state for a thread (the queue of a failure's reasons, among others) is the caller's own on its
// thread, and the caller's thread may live as long as the process. The device's thread ends with
// each check, and the library frees its state for that thread then. What `work` throws is thrown
// to the caller.
template <class Work>
auto on_device_thread(Work work) -> decltype(work()) {
    using Result = decltype(work());
    std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> result{};
    std::exception_ptr failure;
    std::thread device([&] {
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                result.emplace(work());
        } catch (...) {
            failure = std::current_exception();
        }
    });
    device.join();
    if (failure) std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<Result>) return std::move(*result);
}

// Within a check, what the library queued for one step goes when the check ends: each check marks
// the queue when it starts and takes off what was raised since.
struct Errors_raised_here_dropped {
    Errors_raised_here_dropped() { ERR_set_mark(); }
    Errors_raised_here_dropped(const Errors_raised_here_dropped&) = delete;
    Errors_raised_here_dropped& operator=(const Errors_raised_here_dropped&) = delete;
    ~Errors_raised_here_dropped() { ERR_pop_to_mark(); }
};

[[noreturn]] void refuse(const std::string& text) {
    throw Security_exception(text, "tls", OPERATION_FAIL);
}

Owned<BIO> reader(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) refuse("the TLS material is empty");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) refuse("the TLS material is too large");
    Owned<BIO> bio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    if (!bio) throw Out_of_memory_exception("no memory for the TLS material");
    return bio;
}

// Every certificate of a PEM text, in order; other blocks (keys) are passed over.
Owned<STACK_OF(X509)> certificates(const std::vector<unsigned char>& pem) {
    Owned<STACK_OF(X509)> all(sk_X509_new_null());
    if (!all) throw Out_of_memory_exception("no memory for the TLS material");
    Owned<BIO> bio = reader(pem);
    while (X509* certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        if (sk_X509_push(all.get(), certificate) == 0) {
            X509_free(certificate);
            throw Out_of_memory_exception("no memory for the TLS material");
        }
    }
    return all;
}

// Hands the library the passphrase an encrypted key asks for, and notes that it was asked.
struct Passphrase_request {
    const std::string* passphrase = nullptr;
    bool asked = false;
};

int give_passphrase(char* buffer, int size, int, void* context) {
    auto* request = static_cast<Passphrase_request*>(context);
    request->asked = true;
    const std::string& passphrase = *request->passphrase;
    if (size < 0 || passphrase.size() > static_cast<std::size_t>(size)) return -1;
    std::memcpy(buffer, passphrase.data(), passphrase.size());
    return static_cast<int>(passphrase.size());
}

// Whether `certificate` chains to one of `authorities` for `purpose`, through the certificates of
// `intermediates`; and, when `address` is given, whether it names that address. Returns the
// library's verification error (X509_V_OK when it does).
int verify(X509* certificate, STACK_OF(X509) * intermediates, STACK_OF(X509) * authorities, int purpose,
           const std::string* address) {
    Owned<X509_STORE> store(X509_STORE_new());
    Owned<X509_STORE_CTX> context(X509_STORE_CTX_new());
    if (!store || !context) throw Out_of_memory_exception("no memory for the TLS checks");
    for (int i = 0; i < sk_X509_num(authorities); ++i)
        if (X509_STORE_add_cert(store.get(), sk_X509_value(authorities, i)) != 1)
            throw Out_of_memory_exception("no memory for the TLS checks");
    if (X509_STORE_CTX_init(context.get(), store.get(), certificate, intermediates) != 1 ||
        X509_STORE_CTX_set_purpose(context.get(), purpose) != 1)
        throw Out_of_memory_exception("no memory for the TLS checks");
    if (address != nullptr) {
        X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context.get());
        // An address is matched against the certificate's IP addresses, a name against its names.
        // What the library queues for a text that is no IP address goes when the check ends.
        const bool is_ip_address = X509_VERIFY_PARAM_set1_ip_asc(parameters, address->c_str()) == 1;
        if (!is_ip_address && X509_VERIFY_PARAM_set1_host(parameters, address->c_str(), address->size()) != 1)
            refuse("the terminal's certificate cannot be matched against the address connected to");
    }
    if (X509_verify_cert(context.get()) == 1) return X509_V_OK;
    const int error = X509_STORE_CTX_get_error(context.get());
    return error == X509_V_OK ? X509_V_ERR_UNSPECIFIED : error;
}

std::string reason(int error) {
    return X509_verify_cert_error_string(error);
}

}  // namespace

struct Opened_bundle {
    Owned<EVP_PKEY> key;
    Owned<X509> certificate;
    Owned<STACK_OF(X509)> authorities;
};

namespace {

std::shared_ptr<const Opened_bundle> open_bundle_here(const std::vector<unsigned char>& bundle,
                                                      const std::string& passphrase) {
    Errors_raised_here_dropped errors;
    Owned<BIO> bio = reader(bundle);
    Owned<PKCS12> parsed(d2i_PKCS12_bio(bio.get(), nullptr));
    if (!parsed) refuse("the terminal's certificate bundle is not a PKCS#12 bundle");
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* authorities = nullptr;
    // Fails when the passphrase does not verify the bundle or decrypt its contents.
    if (PKCS12_parse(parsed.get(), passphrase.c_str(), &key, &certificate, &authorities) != 1)
        refuse("the terminal cannot open its certificate bundle");
    auto opened = std::make_shared<Opened_bundle>();
    opened->key.reset(key);
    opened->certificate.reset(certificate);
    opened->authorities.reset(authorities);
    if (!opened->key) refuse("the terminal's certificate bundle holds no key");
    // The library picks the certificate that belongs to the key; a bundle without one gives none.
    if (!opened->certificate || X509_check_private_key(opened->certificate.get(), opened->key.get()) != 1)
        refuse("the terminal's key does not belong to a certificate of its bundle");
    if (!opened->authorities || sk_X509_num(opened->authorities.get()) == 0)
        refuse("the terminal's certificate bundle holds no certificate authority");
    return opened;
}

void check_handshake_here(const Opened_bundle& device, const Client_material& client) {
    Errors_raised_here_dropped errors;

    // The client's side: its certificate, and its key opened with the passphrase it was given.
    Owned<STACK_OF(X509)> client_chain = certificates(client.certificate_and_key);
    if (sk_X509_num(client_chain.get()) == 0) refuse("the client certificate material holds no certificate");
    Owned<X509> client_certificate(sk_X509_shift(client_chain.get()));
    Passphrase_request request{&client.client_passphrase, false};
    Owned<BIO> key_bio = reader(client.certificate_and_key);
    Owned<EVP_PKEY> client_key(PEM_read_bio_PrivateKey(key_bio.get(), nullptr, give_passphrase, &request));
    if (!client_key) {
        if (request.asked) refuse("the client certificate passphrase is wrong");
        refuse("the client certificate material holds no private key");
    }
    if (X509_check_private_key(client_certificate.get(), client_key.get()) != 1)
        refuse("the client's key does not belong to its certificate");

    // The client trusts the terminal's certificate when it chains to the terminal CA it was given
    // and names the address it connects to.
    Owned<STACK_OF(X509)> terminal_ca = certificates(client.terminal_ca);
    if (sk_X509_num(terminal_ca.get()) == 0) refuse("the terminal CA holds no certificate");
    const int terminal_error = verify(device.certificate.get(), device.authorities.get(), terminal_ca.get(),
                                      X509_PURPOSE_SSL_SERVER, &client.address);
    if (terminal_error == X509_V_ERR_IP_ADDRESS_MISMATCH || terminal_error == X509_V_ERR_HOSTNAME_MISMATCH)
        refuse("the terminal's certificate does not name " + client.address);
    if (terminal_error != X509_V_OK)
        refuse("the terminal's certificate is not trusted through the terminal CA: " + reason(terminal_error));

    // The terminal trusts the client's certificate when it chains to its bundle's authority.
    const int client_error = verify(client_certificate.get(), client_chain.get(), device.authorities.get(),
                                    X509_PURPOSE_SSL_CLIENT, nullptr);
    if (client_error != X509_V_OK)
        refuse("the terminal does not trust the client certificate: " + reason(client_error));
}

}  // namespace

std::shared_ptr<const Opened_bundle> open_bundle(const std::vector<unsigned char>& bundle,
                                                 const std::string& passphrase) {
    return on_device_thread([&] { return open_bundle_here(bundle, passphrase); });
}

void check_handshake(const Opened_bundle& device, const Client_material& client) {
    on_device_thread([&] { check_handshake_here(device, client); });
}

}  // namespace velkor::ruvo::sim

#endif
