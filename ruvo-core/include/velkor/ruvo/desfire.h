// The files and applications of a DESFire card, as the card encoder writes them: plain values.
#pragma once

#include <map>
#include <vector>

#include "velkor/ruvo/cards.h"
#include "velkor/ruvo/contactless_diversify.h"
#include "velkor/ruvo/contactless_keys.h"
#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// Key numbers that name an application key for an access right; the list stops at key 4, then
// jumps to 14 for FREE and 15 for NEVER, values that still fit in four bits.
enum Contactless_desfire_app_key_number : int {
    CONTACTLESS_DESFIRE_APP_KEY_0 = 0,
    CONTACTLESS_DESFIRE_APP_KEY_1 = 1,
    CONTACTLESS_DESFIRE_APP_KEY_2 = 2,
    CONTACTLESS_DESFIRE_APP_KEY_3 = 3,
    CONTACTLESS_DESFIRE_APP_KEY_4 = 4,
    CONTACTLESS_DESFIRE_APP_KEY_FREE = 14,
    CONTACTLESS_DESFIRE_APP_KEY_NEVER = 15,
};

// The kinds of access right a file has, one key number each.
enum Contactless_desfire_file_access_right_type : int {
    // These values double as indexes into the four-slot access_rights_ array of Desfire_file, so
    // their order must stay 0 to 3.
    CONTACTLESS_DESFIRE_ACCESS_READ = 0,
    CONTACTLESS_DESFIRE_ACCESS_WRITE = 1,
    CONTACTLESS_DESFIRE_ACCESS_READ_WRITE = 2,
    CONTACTLESS_DESFIRE_ACCESS_CHANGE = 3,
};

// How the card protects a file's data in transfer: plain, with a MAC, or enciphered.
enum Contactless_desfire_file_security : int {
    CONTACTLESS_DESFIRE_FILE_PLAIN = 0,
    CONTACTLESS_DESFIRE_FILE_MACED = 1,
    CONTACTLESS_DESFIRE_FILE_ENCIPHERED = 2,
};

class Desfire_file {
public:
    Desfire_file();
    // The four key arguments come in the order of the right kinds: read 0, write 1, read-write 2,
    // change 3.
    Desfire_file(unsigned int identifier, Contactless_desfire_file_security communication_settings,
                 Contactless_desfire_app_key_number read, Contactless_desfire_app_key_number write,
                 Contactless_desfire_app_key_number read_write, Contactless_desfire_app_key_number change);
    Desfire_file(unsigned int identifier, Contactless_desfire_file_security communication_settings,
                 Contactless_desfire_app_key_number read, Contactless_desfire_app_key_number write,
                 Contactless_desfire_app_key_number read_write, Contactless_desfire_app_key_number change,
                 const std::vector<unsigned char>& data);
    Desfire_file(const Desfire_file&) = default;
    Desfire_file& operator=(const Desfire_file&) = default;
    virtual ~Desfire_file() = default;

    unsigned int get_identifier() const;
    void set_identifier(unsigned int identifier);
    Contactless_desfire_file_security get_communication_settings() const;
    void set_communication_settings(Contactless_desfire_file_security settings);
    // A kind outside 0 to 3 is refused with an Argument_out_of_range_exception.
    Contactless_desfire_app_key_number get_access_rights(Contactless_desfire_file_access_right_type kind) const;
    void set_access_rights(Contactless_desfire_file_access_right_type kind, Contactless_desfire_app_key_number key);
    // Returned by value, so changing the returned vector leaves the file's data as it was.
    std::vector<unsigned char> get_data() const;
    void set_data(const std::vector<unsigned char>& data);

private:
    unsigned int identifier_ = 0;
    Contactless_desfire_file_security communication_settings_ = CONTACTLESS_DESFIRE_FILE_PLAIN;
    // Zero-filled, so each right starts as CONTACTLESS_DESFIRE_APP_KEY_0, the enum member whose
    // value is 0, until a constructor or set_access_rights changes it.
    Contactless_desfire_app_key_number access_rights_[4] = {};
    std::vector<unsigned char> data_;
    Instance_count live_{"Desfire_file"};
};

class Desfire_application {
public:
    Desfire_application();
    // Explicit, so a bare unsigned int is never turned into an application by implicit conversion.
    explicit Desfire_application(unsigned int application_id);
    Desfire_application(unsigned int application_id, unsigned int key_settings, Contactless_cipher_algo cipher_algo,
                        Contactless_diversify_algo diversify_algo);
    Desfire_application(const Desfire_application&) = default;
    ~Desfire_application() = default;

    unsigned int get_application_id() const;
    void set_application_id(unsigned int application_id);
    unsigned int get_application_key_settings() const;
    void set_application_key_settings(unsigned int key_settings);
    Contactless_cipher_algo get_cipher_algo() const;
    void set_cipher_algo(Contactless_cipher_algo cipher_algo);
    Contactless_diversify_algo get_diversify_algo() const;
    void set_diversify_algo(Contactless_diversify_algo diversify_algo);
    // A key number already held takes the new key identifier.
    void add_access_key(const Contactless_desfire_app_key_number& key_number, unsigned int key_id);
    // The map comes back sorted by key number, not in the order keys were added: adding KEY_3 then
    // KEY_0 yields KEY_0 first.
    std::map<Contactless_desfire_app_key_number, unsigned int> get_access_keys() const;
    void add_file(const Desfire_file& file);
    std::vector<Desfire_file> get_files() const;

private:
    unsigned int application_id_ = 0;
    unsigned int key_settings_ = 0;
    // A new application defaults to DES with no diversification, the same defaults as the card
    // level of Desfire_profile.
    Contactless_cipher_algo cipher_algo_ = CONTACTLESS_CIPHER_DES;
    Contactless_diversify_algo diversify_algo_ = CONTACTLESS_DIVERSIFY_NONE;
    std::map<Contactless_desfire_app_key_number, unsigned int> access_keys_;
    // Files are held by value: add_file stores a copy and get_files returns copies, so editing a
    // returned file changes nothing stored.
    std::vector<Desfire_file> files_;
    Instance_count live_{"Desfire_application"};
};

// The card profile of a DESFire card: its master key, key settings, algorithms and applications.
class Desfire_profile : public Card_profile {
public:
    Desfire_profile();
    // Overrides the base destructor, so deleting a Desfire_profile through a Card_profile pointer
    // runs this class's cleanup too.
    ~Desfire_profile() override = default;

    unsigned int get_card_master_key_id() const;
    void set_card_master_key_id(unsigned int key_id);
    unsigned int get_special_parameters() const;
    void set_special_parameters(unsigned int parameters);
    unsigned int get_card_key_settings() const;
    void set_card_key_settings(unsigned int key_settings);
    Contactless_cipher_algo get_cipher_algo() const;
    void set_cipher_algo(Contactless_cipher_algo cipher_algo);
    Contactless_diversify_algo get_diversify_algo() const;
    void set_diversify_algo(Contactless_diversify_algo diversify_algo);
    void add_application(const Desfire_application& application);
    std::vector<Desfire_application> get_applications() const;

private:
    // The three overrides are private here, so code holding a Desfire_profile cannot call them
    // directly; they are reached through Card_profile.
    Card_profile_type get_profile_type_impl() const override;
    Card_rows get_read_data_impl() const override;
    bool is_equal_impl(const Card_profile& other) const override;

    unsigned int card_master_key_id_ = 0;
    unsigned int special_parameters_ = 0;
    unsigned int card_key_settings_ = 0;
    // Same defaults as Desfire_application: DES cipher and no diversification.
    Contactless_cipher_algo cipher_algo_ = CONTACTLESS_CIPHER_DES;
    Contactless_diversify_algo diversify_algo_ = CONTACTLESS_DIVERSIFY_NONE;
    // Held by value, so later changes to an application passed to add_application do not reach the
    // profile.
    std::vector<Desfire_application> applications_;
    Instance_count live_{"Desfire_profile"};
};

}  // namespace velkor::ruvo
