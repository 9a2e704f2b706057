/*
 * Builds TLS test material in memory with OpenSSL. It makes a self-signed authority and a second,
 * unrelated one, issues a terminal certificate and a client certificate from them, and encodes a
 * PKCS#12 bundle, a PEM CA file and a PEM client certificate followed by its encrypted key.
 * make_tls_material drives the helpers, and each option swaps one piece for a mismatched one, such
 * as a stray key or the other authority. Library objects live in Owned pointers whose deleter
 * calls the matching free function. check turns any failed library call into a std::runtime_error
 * naming the step.
 */
#include "tls_test_material.h"

#ifdef RUVO_SIM_OPENSSL

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

namespace sim_test {

namespace {

// Overloads pick the right free call for each type. The two stack overloads also free every bag or
// safe the stack holds, not just the stack.
struct Library_free {
    void operator()(BIO* p) const { BIO_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(PKCS12* p) const { PKCS12_free(p); }
    void operator()(STACK_OF(PKCS12_SAFEBAG) * p) const { sk_PKCS12_SAFEBAG_pop_free(p, PKCS12_SAFEBAG_free); }
    void operator()(STACK_OF(PKCS7) * p) const { sk_PKCS7_pop_free(p, PKCS7_free); }
};
template <class T>
using Owned = std::unique_ptr<T, Library_free>;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("cannot make the test material: ") + what);
}

Owned<EVP_PKEY> new_key() {
    // Every call makes a new P-256 key, and the unique_ptr owns it from the start.
    Owned<EVP_PKEY> key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key");
    return key;
}

using Extensions = std::vector<std::pair<int, std::string>>;

// A certificate for `key`, signed by the issuer (itself when `issuer` is null), valid from a
// minute ago for a day.
Owned<X509> new_certificate(const std::string& common_name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuer_key,
                            const Extensions& extensions) {
    // The atomic counter is shared by every call in the process, so no two certificates made here
    // get the same serial, even across threads.
    static std::atomic<long> serial{1};
    Owned<X509> certificate(X509_new());
    check(certificate != nullptr, "certificate");
    X509* c = certificate.get();
    check(X509_set_version(c, X509_VERSION_3) == 1, "version");
    check(ASN1_INTEGER_set(X509_get_serialNumber(c), serial++) == 1, "serial number");
    // Backdating by 60 seconds means a check made right after creation never finds the certificate
    // not yet valid.
    check(X509_gmtime_adj(X509_getm_notBefore(c), -60) != nullptr, "validity");
    check(X509_gmtime_adj(X509_getm_notAfter(c), 24L * 60 * 60) != nullptr, "validity");
    X509_NAME* name = X509_get_subject_name(c);
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(common_name.c_str()), -1, -1, 0) == 1,
          "subject");
    // With no issuer, the issuer name is the certificate's own subject, which makes it
    // self-signed.
    check(X509_set_issuer_name(c, issuer != nullptr ? X509_get_subject_name(issuer) : name) == 1, "issuer");
    check(X509_set_pubkey(c, key) == 1, "public key");
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context names the issuer, or the certificate itself, so extensions that refer to the
    // issuer resolve against the right certificate.
    X509V3_set_ctx(&context, issuer != nullptr ? issuer : c, c, nullptr, nullptr, 0);
    for (const auto& [nid, value] : extensions) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        check(extension != nullptr, "extension");
        const int added = X509_add_ext(c, extension, -1);
        X509_EXTENSION_free(extension);
        check(added == 1, "extension");
    }
    // Signing comes after every field and extension is set, since any later change would not be
    // covered by the signature.
    check(X509_sign(c, issuer_key, EVP_sha256()) > 0, "signature");
    return certificate;
}

struct Authority {
    // The default member initializer creates the key before the constructor body runs, so
    // key.get() is valid when the self-signed certificate is made.
    Owned<EVP_PKEY> key = new_key();
    Owned<X509> certificate;

    explicit Authority(const std::string& name) {
        certificate = new_certificate(
            name, key.get(), nullptr, key.get(),
            {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign,cRLSign"}});
    }

    Owned<X509> issue(const std::string& name, EVP_PKEY* subject_key, const std::string& usage,
                      const std::string& alternative_name) const {
        // A leaf is marked as not a CA. usage becomes its extended key usage, for example
        // "serverAuth" or "clientAuth".
        Extensions extensions{{NID_basic_constraints, "CA:FALSE"},
                              {NID_key_usage, "critical,digitalSignature"},
                              {NID_ext_key_usage, usage}};
        // An empty alternative_name adds no subject alternative name.
        if (!alternative_name.empty()) extensions.emplace_back(NID_subject_alt_name, alternative_name);
        return new_certificate(name, subject_key, certificate.get(), key.get(), extensions);
    }
};

Owned<BIO> memory() {
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    check(bio != nullptr, "buffer");
    return bio;
}

std::vector<unsigned char> bytes_of(BIO* bio) {
    char* data = nullptr;
    // The data pointer points into the BIO's own buffer, so the bytes are copied out while the BIO
    // is still alive.
    const long size = BIO_get_mem_data(bio, &data);
    return std::vector<unsigned char>(data, data + size);
}

std::vector<unsigned char> pem(X509* certificate) {
    Owned<BIO> bio = memory();
    check(PEM_write_bio_X509(bio.get(), certificate) == 1, "PEM certificate");
    return bytes_of(bio.get());
}

std::vector<unsigned char> encrypted_pem(EVP_PKEY* key, const std::string& passphrase) {
    Owned<BIO> bio = memory();
    // The key is encrypted with AES-256-CBC under the passphrase, given with an explicit length
    // and no callback.
    check(PEM_write_bio_PKCS8PrivateKey(bio.get(), key, EVP_aes_256_cbc(), passphrase.c_str(),
                                        static_cast<int>(passphrase.size()), nullptr, nullptr) == 1,
          "PEM key");
    return bytes_of(bio.get());
}

// Built bag by bag, so that a key can go with a certificate it does not belong to.
std::vector<unsigned char> pkcs12(EVP_PKEY* key, X509* certificate, X509* authority, const std::string& passphrase) {
    // The stacks start null, and the add calls create them on first use.
    STACK_OF(PKCS12_SAFEBAG)* certificate_bags = nullptr;
    STACK_OF(PKCS12_SAFEBAG)* key_bags = nullptr;
    STACK_OF(PKCS7)* safes = nullptr;
    // ok chains the steps, so each one runs only if the earlier ones succeeded. Each stack is
    // given to an Owned right after it is filled, so it is freed on every path, including when
    // check throws.
    bool ok = PKCS12_add_cert(&certificate_bags, certificate) != nullptr;
    // A null authority leaves only the terminal certificate in the bundle.
    if (ok && authority != nullptr) ok = PKCS12_add_cert(&certificate_bags, authority) != nullptr;
    Owned<STACK_OF(PKCS12_SAFEBAG)> owned_certificates(certificate_bags);
    ok = ok && PKCS12_add_key(&key_bags, key, 0, PKCS12_DEFAULT_ITER, NID_aes_256_cbc, passphrase.c_str()) != nullptr;
    Owned<STACK_OF(PKCS12_SAFEBAG)> owned_keys(key_bags);
    // The certificate bags go into a safe encrypted under the passphrase. The key bags, already
    // shrouded by PKCS12_add_key, go into an unencrypted safe (-1).
    ok = ok && PKCS12_add_safe(&safes, certificate_bags, NID_aes_256_cbc, PKCS12_DEFAULT_ITER, passphrase.c_str()) == 1;
    ok = ok && PKCS12_add_safe(&safes, key_bags, -1, 0, nullptr) == 1;
    Owned<STACK_OF(PKCS7)> owned_safes(safes);
    check(ok, "PKCS#12 contents");
    Owned<PKCS12> bundle(PKCS12_add_safes(safes, 0));
    check(bundle != nullptr, "PKCS#12 bundle");
    // The MAC uses the same passphrase with SHA-256, so a wrong passphrase fails when the bundle
    // is opened.
    check(PKCS12_set_mac(bundle.get(), passphrase.c_str(), -1, nullptr, 0, PKCS12_DEFAULT_ITER, EVP_sha256()) == 1,
          "PKCS#12 MAC");
    Owned<BIO> bio = memory();
    check(i2d_PKCS12_bio(bio.get(), bundle.get()) == 1, "PKCS#12 encoding");
    return bytes_of(bio.get());
}

}  // namespace

Tls_material make_tls_material(const Tls_material_options& options) {
    const Authority authority("test-only CA");
    const Authority other("another test-only CA");

    Owned<EVP_PKEY> terminal_key = new_key();
    Owned<X509> terminal =
        authority.issue("test-only terminal", terminal_key.get(), "serverAuth", "IP:" + options.terminal_address);
    Owned<EVP_PKEY> client_key = new_key();
    // Only the client certificate can come from the other authority. The terminal certificate
    // always comes from the main one.
    const Authority& client_issuer = options.client_of_other_authority ? other : authority;
    Owned<X509> client = client_issuer.issue("test-only client", client_key.get(),
                                             options.client_certificate_for_servers ? "serverAuth" : "clientAuth", "");

    Tls_material material;
    // stray_key belongs to no certificate. It replaces the terminal key when terminal_key_belongs
    // is false and the client key when client_key_belongs is false.
    Owned<EVP_PKEY> stray_key = new_key();
    material.bundle =
        pkcs12(options.terminal_key_belongs ? terminal_key.get() : stray_key.get(), terminal.get(),
               options.bundle_carries_authority ? authority.certificate.get() : nullptr, options.bundle_passphrase);
    material.authority =
        pem(options.ca_file_of_other_authority ? other.certificate.get() : authority.certificate.get());
    material.client = pem(client.get());
    const std::vector<unsigned char> key =
        encrypted_pem(options.client_key_belongs ? client_key.get() : stray_key.get(), options.client_passphrase);
    // The client material is the certificate PEM with the encrypted key PEM appended after it.
    material.client.insert(material.client.end(), key.begin(), key.end());
    return material;
}

void write_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    // trunc replaces any earlier contents. The stream state is checked after the write, so a
    // failed open or write throws.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sim_test

#endif
