// The keys that the key management system loads into a terminal: plain values. Key bytes are
// secrets: they never reach a text or a log.
#pragma once

#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// The numbers 0 to 4 name the ciphers. Only Contactless_desfire_key and Contactless_mifare_key
// carry a cipher field, defaulting to AES and CRYPTO1 respectively; the other key classes have
// none.
enum Contactless_cipher_algo : int {
    CONTACTLESS_CIPHER_DES = 0,
    CONTACTLESS_CIPHER_3DES = 1,
    CONTACTLESS_CIPHER_3K3DES = 2,
    CONTACTLESS_CIPHER_AES = 3,
    CONTACTLESS_CIPHER_CRYPTO1 = 4,
};

using Key_bytes = std::vector<unsigned char>;

// A DESFire key: cipher, key number, key bytes, validity dates and a version. The dates are plain
// strings, so this class gives them no date type of its own.
class Contactless_desfire_key {
public:
    Contactless_desfire_key();
    // key_id and version are both unsigned int and the two dates are both strings, so swapped
    // arguments of either pair compile without a warning.
    Contactless_desfire_key(Contactless_cipher_algo cipher_algo, unsigned int key_id, const Key_bytes& key_value,
                            const std::string& validity_start_date, const std::string& validity_end_date,
                            unsigned int version);
    // Defaulted copy and move. A copy duplicates the key bytes, so every copy is one more object
    // holding the secret.
    Contactless_desfire_key(const Contactless_desfire_key&) = default;
    Contactless_desfire_key(Contactless_desfire_key&&) = default;
    Contactless_desfire_key& operator=(const Contactless_desfire_key&) = default;
    Contactless_desfire_key& operator=(Contactless_desfire_key&&) = default;
    ~Contactless_desfire_key() = default;

    Contactless_cipher_algo get_cipher_algo() const;
    void set_cipher_algo(Contactless_cipher_algo cipher_algo);
    unsigned int get_key_id() const;
    void set_key_id(unsigned int key_id);
    // Returns the key bytes by value: the caller gets its own vector, which outlives this object
    // if kept.
    Key_bytes get_key_value() const;
    void set_key_value(const Key_bytes& key_value);
    std::string get_validity_start_date() const;
    void set_validity_start_date(const std::string& date);
    std::string get_validity_end_date() const;
    void set_validity_end_date(const std::string& date);
    unsigned int get_version() const;
    void set_version(unsigned int version);

private:
    // A new DESFire key names AES, with key_id_ 0, empty key bytes, empty dates and version 0.
    Contactless_cipher_algo cipher_algo_ = CONTACTLESS_CIPHER_AES;
    unsigned int key_id_ = 0;
    Key_bytes key_value_;
    std::string validity_start_date_;
    std::string validity_end_date_;
    unsigned int version_ = 0;
    Instance_count live_{"Contactless_desfire_key"};
};

// A MIFARE key belongs to one sector and holds two keys, A and B, beside the validity dates and a
// version.
class Contactless_mifare_key {
public:
    Contactless_mifare_key();
    // The sector number comes first, before the cipher; key_a and key_b share a type, so
    // exchanging them compiles.
    Contactless_mifare_key(unsigned int sector_number, Contactless_cipher_algo cipher_algo, const Key_bytes& key_a,
                           const Key_bytes& key_b, const std::string& validity_start_date,
                           const std::string& validity_end_date, unsigned int version);
    Contactless_mifare_key(const Contactless_mifare_key&) = default;
    Contactless_mifare_key(Contactless_mifare_key&&) = default;
    Contactless_mifare_key& operator=(const Contactless_mifare_key&) = default;
    Contactless_mifare_key& operator=(Contactless_mifare_key&&) = default;
    ~Contactless_mifare_key() = default;

    unsigned int get_sector_number() const;
    void set_sector_number(unsigned int sector_number);
    Contactless_cipher_algo get_cipher_algo() const;
    void set_cipher_algo(Contactless_cipher_algo cipher_algo);
    Key_bytes get_key_a() const;
    void set_key_a(const Key_bytes& key);
    Key_bytes get_key_b() const;
    void set_key_b(const Key_bytes& key);
    std::string get_validity_start_date() const;
    void set_validity_start_date(const std::string& date);
    std::string get_validity_end_date() const;
    void set_validity_end_date(const std::string& date);
    unsigned int get_version() const;
    void set_version(unsigned int version);

private:
    unsigned int sector_number_ = 0;
    // A new MIFARE key names CRYPTO1, not AES as a new DESFire key does.
    Contactless_cipher_algo cipher_algo_ = CONTACTLESS_CIPHER_CRYPTO1;
    Key_bytes key_a_;
    Key_bytes key_b_;
    std::string validity_start_date_;
    std::string validity_end_date_;
    unsigned int version_ = 0;
    Instance_count live_{"Contactless_mifare_key"};
};

// An iClass key is addressed by a page index and holds two keys; it has no cipher field.
class Contactless_iclass_key {
public:
    Contactless_iclass_key();
    // key_1 and key_2 are both Key_bytes, so only the caller keeps their order right.
    Contactless_iclass_key(unsigned int page_index, const Key_bytes& key_1, const Key_bytes& key_2,
                           const std::string& validity_start_date, const std::string& validity_end_date,
                           unsigned int version);
    Contactless_iclass_key(const Contactless_iclass_key&) = default;
    Contactless_iclass_key(Contactless_iclass_key&&) = default;
    Contactless_iclass_key& operator=(const Contactless_iclass_key&) = default;
    Contactless_iclass_key& operator=(Contactless_iclass_key&&) = default;
    ~Contactless_iclass_key() = default;

    unsigned int get_page_index() const;
    void set_page_index(unsigned int page_index);
    Key_bytes get_key_1() const;
    void set_key_1(const Key_bytes& key);
    Key_bytes get_key_2() const;
    void set_key_2(const Key_bytes& key);
    std::string get_validity_start_date() const;
    void set_validity_start_date(const std::string& date);
    std::string get_validity_end_date() const;
    void set_validity_end_date(const std::string& date);
    unsigned int get_version() const;
    void set_version(unsigned int version);

private:
    unsigned int page_index_ = 0;
    Key_bytes key_1_;
    Key_bytes key_2_;
    std::string validity_start_date_;
    std::string validity_end_date_;
    unsigned int version_ = 0;
    Instance_count live_{"Contactless_iclass_key"};
};

// Only key bytes and a sector index: no cipher, version or validity dates, unlike the DESFire,
// MIFARE and iClass keys.
class Contactless_q3_key {
public:
    Contactless_q3_key();
    // The key comes before the sector index, the reverse of Contactless_mifare_key, whose sector
    // number leads.
    Contactless_q3_key(const Key_bytes& key, unsigned int sector_index);
    Contactless_q3_key(const Contactless_q3_key&) = default;
    Contactless_q3_key(Contactless_q3_key&&) = default;
    Contactless_q3_key& operator=(const Contactless_q3_key&) = default;
    Contactless_q3_key& operator=(Contactless_q3_key&&) = default;
    ~Contactless_q3_key() = default;

    Key_bytes get_key() const;
    void set_key(const Key_bytes& key);
    unsigned int get_sector_index() const;
    void set_sector_index(unsigned int sector_index);

private:
    Key_bytes key_;
    unsigned int sector_index_ = 0;
    Instance_count live_{"Contactless_q3_key"};
};

// An RSA key at a given index, held as byte strings (private exponent, public exponent and
// modulus), plus validity dates and a version. In RSA only the private exponent is secret, yet the
// class stores all three alike as Key_bytes.
class Rsa_key {
public:
    Rsa_key();
    // Private exponent before public exponent, both Key_bytes: swapped, they compile and give a
    // key whose secret half is the public one.
    Rsa_key(unsigned int index, const Key_bytes& private_exponent, const Key_bytes& public_exponent,
            const Key_bytes& modulo, const std::string& validity_start_date, const std::string& validity_end_date,
            unsigned int version);
    Rsa_key(const Rsa_key&) = default;
    Rsa_key(Rsa_key&&) = default;
    Rsa_key& operator=(const Rsa_key&) = default;
    Rsa_key& operator=(Rsa_key&&) = default;
    ~Rsa_key() = default;

    unsigned int get_index() const;
    void set_index(unsigned int index);
    // Returns a copy of the private exponent, as every getter of key bytes in this header returns
    // a copy.
    Key_bytes get_private_exponent() const;
    void set_private_exponent(const Key_bytes& exponent);
    Key_bytes get_public_exponent() const;
    void set_public_exponent(const Key_bytes& exponent);
    Key_bytes get_modulo() const;
    void set_modulo(const Key_bytes& modulo);
    std::string get_validity_start_date() const;
    void set_validity_start_date(const std::string& date);
    std::string get_validity_end_date() const;
    void set_validity_end_date(const std::string& date);
    unsigned int get_version() const;
    void set_version(unsigned int version);

private:
    unsigned int index_ = 0;
    Key_bytes private_exponent_;
    Key_bytes public_exponent_;
    Key_bytes modulo_;
    std::string validity_start_date_;
    std::string validity_end_date_;
    unsigned int version_ = 0;
    Instance_count live_{"Rsa_key"};
};

// One key as bytes, with no index, version or dates.
class Usb_script_key {
public:
    Usb_script_key();
    // explicit, so a Key_bytes never turns into a Usb_script_key by implicit conversion, as when
    // passing a vector where a Usb_script_key is expected.
    explicit Usb_script_key(const Key_bytes& key);
    Usb_script_key(const Usb_script_key&) = default;
    Usb_script_key(Usb_script_key&&) = default;
    Usb_script_key& operator=(const Usb_script_key&) = default;
    Usb_script_key& operator=(Usb_script_key&&) = default;
    ~Usb_script_key() = default;

    Key_bytes get_key() const;
    void set_key(const Key_bytes& key);

private:
    Key_bytes key_;
    Instance_count live_{"Usb_script_key"};
};

// The same fields as Contactless_desfire_key except the cipher, which this class does not hold.
class Aes_key {
public:
    Aes_key();
    // Start date before end date, both strings: reversed, they compile unnoticed.
    Aes_key(unsigned int key_id, const Key_bytes& key_value, const std::string& validity_start_date,
            const std::string& validity_end_date, unsigned int version);
    Aes_key(const Aes_key&) = default;
    Aes_key(Aes_key&&) = default;
    Aes_key& operator=(const Aes_key&) = default;
    Aes_key& operator=(Aes_key&&) = default;
    ~Aes_key() = default;

    unsigned int get_key_id() const;
    void set_key_id(unsigned int key_id);
    Key_bytes get_key_value() const;
    void set_key_value(const Key_bytes& key_value);
    std::string get_validity_start_date() const;
    void set_validity_start_date(const std::string& date);
    std::string get_validity_end_date() const;
    void set_validity_end_date(const std::string& date);
    unsigned int get_version() const;
    void set_version(unsigned int version);

private:
    // A new AES key has key_id_ 0, empty key bytes and dates, and version 0.
    unsigned int key_id_ = 0;
    Key_bytes key_value_;
    std::string validity_start_date_;
    std::string validity_end_date_;
    unsigned int version_ = 0;
    Instance_count live_{"Aes_key"};
};

}  // namespace velkor::ruvo
