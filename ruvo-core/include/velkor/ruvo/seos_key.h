// The SEOS key that the key management system loads into a terminal: a plain value. Key bytes are
// secrets: they never reach a text or a log.
#pragma once

#include <string>

#include "velkor/ruvo/contactless_keys.h"
#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

class Contactless_seos_key {
public:
    Contactless_seos_key();
    Contactless_seos_key(Contactless_cipher_algo cipher_algo, unsigned int key_id, const Key_bytes& key_value,
                         const std::string& validity_start_date, const std::string& validity_end_date);
    Contactless_seos_key(const Contactless_seos_key&) = default;
    Contactless_seos_key& operator=(const Contactless_seos_key&) = default;
    ~Contactless_seos_key() = default;

    Contactless_cipher_algo get_cipher_algo() const;
    void set_cipher_algo(Contactless_cipher_algo cipher_algo);
    unsigned int get_key_id() const;
    void set_key_id(unsigned int key_id);
    Key_bytes get_key_value() const;
    void set_key_value(const Key_bytes& key_value);
    std::string get_validity_start_date() const;
    void set_validity_start_date(const std::string& date);
    std::string get_validity_end_date() const;
    void set_validity_end_date(const std::string& date);

private:
    Contactless_cipher_algo cipher_algo_ = CONTACTLESS_CIPHER_AES;
    unsigned int key_id_ = 0;
    Key_bytes key_value_;
    std::string validity_start_date_;
    std::string validity_end_date_;
    Instance_count live_{"Contactless_seos_key"};
};

}  // namespace velkor::ruvo
