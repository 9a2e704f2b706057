// The terminal's card encoder, driven by an operator at the console: each case asks for a card,
// waits for Enter, then reads the card's identity, or erases, writes and reads a DESFire card, a
// MIFARE Classic/Plus card, or whatever card is presented, with one fixed payload. With standard
// input at its end (no operator) the prompts return at once.
#include <boost/test/unit_test.hpp>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Global_test_config.h"
#include "velkor/ruvo/cards.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/desfire.h"
#include "velkor/ruvo/mifare_profile.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/terminal.h"

using namespace velkor::ruvo;

namespace {

const char* const any_card_prompt = "Press enter and present any contactless card to the terminal";
const char* const desfire_erase_prompt = "Press enter and present a desfire contactless card to the terminal";
const char* const desfire_prompt = "Press enter and present desfire contactless card to the terminal";
const char* const mifare_prompt = "Press enter and present mifare classic/plus contactless card to the terminal";

// The prompt, then one character from the console: the operator's Enter.
void prompt(const char* text) {
    std::cout << text << " :";
    std::cin.ignore();
}

// The DESFire application every profile names, and its one file.
const unsigned int application_id = 0x42494F;
const unsigned int application_key_settings = 11;
const unsigned int file_id = 0;

// DESFire key identifiers of the technology-specific cases: they follow the terminal generation.
struct Desfire_key_ids {
    unsigned int card_master;
    unsigned int first;
    unsigned int second;
};

Desfire_key_ids desfire_key_ids() {
    if (Global_test_config::m_is_vexa == 1) return {3, 4, 7};
    return {0x20102, 0x20104, 0x20106};
}

// The generic cases use these whatever the generation.
const Desfire_key_ids generic_key_ids = {0x20102, 0x20104, 0x20106};

Desfire_file payload_file(const std::vector<unsigned char>* data) {
    const auto key = [](int number) { return Contactless_desfire_app_key_number(number); };
    if (data == nullptr)
        return Desfire_file(file_id, Contactless_desfire_file_security(2), key(1), key(2), key(2), key(2));
    return Desfire_file(file_id, Contactless_desfire_file_security(2), key(1), key(2), key(2), key(2), *data);
}

// The application with its three access keys and its file; `data` null for a file to be read.
Desfire_application payload_application(Contactless_diversify_algo diversify, const Desfire_key_ids& keys,
                                        const std::vector<unsigned char>* data) {
    Desfire_application application(application_id, application_key_settings, Contactless_cipher_algo(1), diversify);
    application.add_access_key(Contactless_desfire_app_key_number(0), keys.first);
    application.add_access_key(Contactless_desfire_app_key_number(1), keys.second);
    application.add_access_key(Contactless_desfire_app_key_number(2), keys.first);
    application.add_file(payload_file(data));
    return application;
}

// The DESFire profile of the technology-specific cases; the card key settings are given for
// writing and reading, not for erasing.
Desfire_profile desfire_profile(bool with_card_key_settings, const std::vector<unsigned char>* data) {
    const Desfire_key_ids keys = desfire_key_ids();
    Desfire_profile profile;
    profile.set_special_parameters(2);
    profile.set_card_master_key_id(keys.card_master);
    if (with_card_key_settings) profile.set_card_key_settings(15);
    profile.set_cipher_algo(Contactless_cipher_algo(1));
    profile.set_diversify_algo(Contactless_diversify_algo(0));
    profile.add_application(payload_application(Contactless_diversify_algo(0), keys, data));
    return profile;
}

// The DESFire profile of the generic write and read cases.
Desfire_profile generic_desfire_profile(const std::vector<unsigned char>* data) {
    Desfire_profile profile;
    profile.set_special_parameters(2);
    profile.set_card_master_key_id(generic_key_ids.card_master);
    profile.set_card_key_settings(15);
    profile.add_application(payload_application(Contactless_diversify_algo(2), generic_key_ids, data));
    return profile;
}

Mifare_profile mifare_erase_profile() {
    Mifare_profile profile;
    profile.set_number_of_blocks(48);
    return profile;
}

Mifare_profile mifare_write_profile(const std::vector<unsigned char>& data) {
    Mifare_profile profile;
    profile.set_starting_block(4);
    profile.set_data(data);
    return profile;
}

// Enough whole blocks to hold the payload.
Mifare_profile mifare_read_profile(const std::vector<unsigned char>& data) {
    Mifare_profile profile;
    profile.set_starting_block(4);
    profile.set_number_of_blocks(static_cast<unsigned int>(data.size() / 16 + 1));
    return profile;
}

// MIFARE data are compared with the payload at the payload's length: what follows it in the last
// block is cut, a short read is padded with zero bytes.
std::vector<unsigned char> at_length(std::vector<unsigned char> data, const std::vector<unsigned char>& payload) {
    data.resize(payload.size());
    return data;
}

}  // namespace

struct Ts_card_encoder_f {
    Ts_card_encoder_f() {
        Terminal terminal;
        terminal.connect(Tcp_connection_parameters(Global_test_config::m_ip_address, Global_test_config::m_port_number),
                         Global_test_config::m_protocol);
        terminal.set_timeout_in_milliseconds(30000);
        m_encoder = std::make_shared<Encoder>(terminal.create_card_encoder(10));
        m_valid_card_data = {0x32, 0x18, 0x00, 0x31, 0x39, 0x38, 0x32};
        m_valid_card_data.insert(m_valid_card_data.end(), 20, 0x00);
        m_valid_card_data.insert(m_valid_card_data.end(), {0x35, 0x01, 0x00, 0x01});
    }

    std::shared_ptr<Encoder> m_encoder;
    std::vector<unsigned char> m_valid_card_data;
};

BOOST_AUTO_TEST_SUITE(Manual_ts_card_encoder_1)

BOOST_FIXTURE_TEST_CASE(test_retrieve_card_information, Ts_card_encoder_f) {
    prompt(any_card_prompt);
    m_encoder->retrieve_card_information();
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_erase_desfire_card, Ts_card_encoder_f) {
    if (!Global_test_config::m_desfire_support) {
        BOOST_WARN_MESSAGE(false, "test_erase_desfire_card test case is not executed");
        return;
    }
    Card_profile_set set;
    set.add(desfire_profile(false, &m_valid_card_data));
    prompt(desfire_erase_prompt);
    m_encoder->erase_card(set);
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_write_desfire_card, Ts_card_encoder_f) {
    if (!Global_test_config::m_desfire_support) {
        BOOST_WARN_MESSAGE(false, "test_write_desfire_card test case is not executed");
        return;
    }
    Card_profile_set set;
    set.add(desfire_profile(true, &m_valid_card_data));
    prompt(desfire_prompt);
    m_encoder->write_card(set);
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_read_desfire_card, Ts_card_encoder_f) {
    if (!Global_test_config::m_desfire_support) {
        BOOST_WARN_MESSAGE(false, "test_read_desfire_card test case is not executed");
        return;
    }
    Card_profile_set set;
    set.add(desfire_profile(true, nullptr));
    prompt(desfire_prompt);
    std::shared_ptr<Card_profile> read_profile = m_encoder->read_card(set);
    BOOST_REQUIRE(std::dynamic_pointer_cast<Desfire_profile>(read_profile) != 0);
    std::vector<Desfire_application> apps =
        std::dynamic_pointer_cast<Desfire_profile>(read_profile)->get_applications();
    BOOST_REQUIRE(!apps.empty());
    std::vector<Desfire_file> files = apps[0].get_files();
    BOOST_REQUIRE(!files.empty());
    BOOST_CHECK(files[0].get_data() == m_valid_card_data);
}

BOOST_FIXTURE_TEST_CASE(test_erase_mifare_card, Ts_card_encoder_f) {
    if (!Global_test_config::m_mifare_support) {
        BOOST_WARN_MESSAGE(false, "test_erase_mifare_card test case is not executed");
        return;
    }
    Card_profile_set set;
    set.add(mifare_erase_profile());
    prompt(mifare_prompt);
    m_encoder->erase_card(set);
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_write_mifare_card, Ts_card_encoder_f) {
    if (!Global_test_config::m_mifare_support) {
        BOOST_WARN_MESSAGE(false, "test_write_mifare_card test case is not executed");
        return;
    }
    Card_profile_set set;
    set.add(mifare_write_profile(m_valid_card_data));
    prompt(mifare_prompt);
    m_encoder->write_card(set);
}

BOOST_FIXTURE_TEST_CASE(test_read_mifare_card, Ts_card_encoder_f) {
    if (!Global_test_config::m_mifare_support) {
        BOOST_WARN_MESSAGE(false, "test_read_mifare_card test case is not executed");
        return;
    }
    Card_profile_set set;
    set.add(mifare_read_profile(m_valid_card_data));
    prompt(mifare_prompt);
    std::shared_ptr<Card_profile> read_profile = m_encoder->read_card(set);
    std::vector<unsigned char> read_data;
    if (Global_test_config::m_is_vexa == 0) {
        BOOST_REQUIRE(std::dynamic_pointer_cast<Mifare_profile>(read_profile) != 0);
        read_data = at_length(std::dynamic_pointer_cast<Mifare_profile>(read_profile)->get_data(), m_valid_card_data);
        BOOST_CHECK(read_data == m_valid_card_data);
    } else {
        // The profile is used whatever its kind, but an empty answer is not used at all.
        BOOST_REQUIRE(read_profile != 0);
    }
    // An empty list of read data raises std::out_of_range, which fails the case.
    read_data = at_length(read_profile->get_read_data().at(0), m_valid_card_data);
    BOOST_CHECK(read_data == m_valid_card_data);
}

BOOST_FIXTURE_TEST_CASE(test_generic_erase_card, Ts_card_encoder_f) {
    Desfire_profile desfire;
    desfire.set_special_parameters(2);
    desfire.set_card_master_key_id(generic_key_ids.card_master);
    Card_profile_set set;
    set.add(mifare_erase_profile());
    set.add(desfire);
    prompt(any_card_prompt);
    m_encoder->erase_card(set);
}

BOOST_FIXTURE_TEST_CASE(test_generic_write_card, Ts_card_encoder_f) {
    Card_profile_set set;
    set.add(mifare_write_profile(m_valid_card_data));
    set.add(generic_desfire_profile(&m_valid_card_data));
    prompt(any_card_prompt);
    m_encoder->write_card(set);
}

BOOST_FIXTURE_TEST_CASE(test_generic_read_card, Ts_card_encoder_f) {
    Card_profile_set set;
    set.add(generic_desfire_profile(nullptr));
    set.add(mifare_read_profile(m_valid_card_data));
    prompt(any_card_prompt);
    std::shared_ptr<Card_profile> read_profile = m_encoder->read_card(set);
    if (std::shared_ptr<Desfire_profile> desfire = std::dynamic_pointer_cast<Desfire_profile>(read_profile)) {
        std::vector<Desfire_application> apps = desfire->get_applications();
        BOOST_REQUIRE(!apps.empty());
        std::vector<Desfire_file> files = apps[0].get_files();
        BOOST_REQUIRE(!files.empty());
        BOOST_CHECK(files[0].get_data() == m_valid_card_data);
    } else if (std::shared_ptr<Mifare_profile> mifare = std::dynamic_pointer_cast<Mifare_profile>(read_profile)) {
        std::vector<unsigned char> read_data = at_length(mifare->get_data(), m_valid_card_data);
        BOOST_CHECK(read_data == m_valid_card_data);
    } else {
        BOOST_CHECK(false);
    }
}

BOOST_AUTO_TEST_SUITE_END()
