// Contactless cards as the card encoder sees them: card profiles (what to erase, write or read for
// one card technology), sets of profiles, and what the encoder reports of the card presented. The
// core hands profiles and card information around in std::shared_ptr.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

enum Card_profile_type : int {
    CARD_PROFILE_DESFIRE = 1,
    CARD_PROFILE_MIFARE = 2,
    CARD_PROFILE_ICLASS = 3,
    CARD_PROFILE_UNKNOWN = 4,
};

// Rows of bytes, in order.
using Card_rows = std::vector<std::vector<unsigned char>>;

class Card_profile {
public:
    virtual ~Card_profile() = default;

    Card_profile_type get_profile_type() const;
    Card_rows get_read_data() const;
    bool is_equal(const Card_profile& other) const;

protected:
    Card_profile() = default;
    Card_profile(const Card_profile&) = default;
    Card_profile& operator=(const Card_profile&) = default;

private:
    virtual Card_profile_type get_profile_type_impl() const = 0;
    virtual Card_rows get_read_data_impl() const = 0;
    virtual bool is_equal_impl(const Card_profile& other) const = 0;
};

// The profile of a card of no known technology: it carries the rows read from the card.
class Unknown_card_profile : public Card_profile {
public:
    Unknown_card_profile();
    // What a read of a card gives.
    explicit Unknown_card_profile(Card_rows read_data);
    ~Unknown_card_profile() override = default;

private:
    Card_profile_type get_profile_type_impl() const override;
    Card_rows get_read_data_impl() const override;
    bool is_equal_impl(const Card_profile& other) const override;

    Card_rows read_data_;
    Instance_count live_{"Unknown_card_profile"};
};

// The profiles an erase, write or read works with. It keeps what it needs of each profile (its
// type, its rows and, for DESFire and MIFARE profiles, a copy that says where on a card the rows
// go), so a profile may be freed while a set still names it. Equal profiles are held once, in the
// order they were first added.
class Card_profile_set {
public:
    Card_profile_set();
    Card_profile_set(const Card_profile_set&) = default;
    Card_profile_set& operator=(const Card_profile_set&) = default;
    virtual ~Card_profile_set() = default;

    void add(const Card_profile& profile);
    bool remove(const Card_profile& profile);
    bool contains(const Card_profile& profile);
    std::uint64_t count();
    void clear();

    struct Entry {
        Card_profile_type type;
        Card_rows rows;
        std::shared_ptr<const Card_profile> layout;  // null for profiles of other kinds
    };
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    Instance_count live_{"Card_profile_set"};
};

enum Card_type : int {
    CARD_TYPE_ISO14443 = 1,
    CARD_TYPE_PROX = 2,
};

enum Wiegand_interface_protocol_type : int {
    WIEGAND_PROTOCOL_STANDARD_26 = 0,
    WIEGAND_PROTOCOL_HID_37 = 1,
    WIEGAND_PROTOCOL_CUSTOM = 2,
};

enum Special_card_type : int {
    SPECIAL_CARD_MASTER = 0,
    SPECIAL_CARD_CONFIGURATION = 1,
    SPECIAL_CARD_ENROLLMENT = 2,
};

class Card_information {
public:
    virtual ~Card_information() = default;
    Card_type get_card_type() const;

protected:
    Card_information() = default;
    Card_information(const Card_information&) = default;
    Card_information& operator=(const Card_information&) = default;

private:
    virtual Card_type get_card_type_impl() const = 0;
};

class Iso14443_card_information : public Card_information {
public:
    Iso14443_card_information();
    Iso14443_card_information(std::vector<unsigned char> serial_number, std::string user_id);
    ~Iso14443_card_information() override = default;

    std::vector<unsigned char> get_serial_number() const;
    std::string get_user_id() const;

private:
    Card_type get_card_type_impl() const override;

    std::vector<unsigned char> serial_number_;
    std::string user_id_;
    Instance_count live_{"Iso14443_card_information"};
};

class Prox_card_information : public Card_information {
public:
    struct Values {
        std::vector<unsigned char> serial_number;
        std::vector<unsigned char> wiegand_string;
        std::string user_id;
        unsigned int port_id = 0;
        Wiegand_interface_protocol_type protocol = WIEGAND_PROTOCOL_STANDARD_26;
    };

    Prox_card_information();
    explicit Prox_card_information(Values values);
    ~Prox_card_information() override = default;

    std::vector<unsigned char> get_serial_number() const;
    std::vector<unsigned char> get_wiegand_string() const;
    std::string get_user_id() const;
    unsigned int get_port_id() const;
    Wiegand_interface_protocol_type get_wiegand_protocol_type() const;

private:
    Card_type get_card_type_impl() const override;

    Values values_;
    Instance_count live_{"Prox_card_information"};
};

}  // namespace velkor::ruvo
