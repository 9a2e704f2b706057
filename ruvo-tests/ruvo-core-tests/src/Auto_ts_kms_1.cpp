// Key management of the terminal under test: contactless and RSA keys loaded per card technology,
// contactless keys reset, and the key-management password changed, checked and reset.
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/test/unit_test.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Global_test_config.h"
#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/contactless_keys.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/terminal.h"

namespace {

// Test-only key material: a counting byte pattern from `first`, recognisable in a trace and never
// the key of a real site. Keys given the same `first` and length are equal.
std::vector<unsigned char> test_only_key_bytes(std::size_t length, unsigned char first) {
    // Byte i is first plus i, truncated to unsigned char. For example, length 16 from 0x10 gives
    // 0x10 to 0x1F, and values past 0xFF wrap to 0x00.
    std::vector<unsigned char> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(first + i);
    return bytes;
}

// The validity start date of dated keys: the local time, to the second, in ISO basic form.
std::string validity_start_date() {
    // The second clock gives second precision: a date with no separators, a T, then hours, minutes
    // and seconds.
    return boost::posix_time::to_iso_string(boost::posix_time::second_clock::local_time());
}

const std::string validity_end_date;
// Every key loaded in this suite carries version 0.
const unsigned int key_version = 0;
// It is used only by test_check_password_2, which passes only if this differs from the configured
// password.
const std::string wrong_password = "40918273";

// 40 sector keys of one batch: key A and key B carry the same value.
std::vector<velkor::ruvo::Contactless_mifare_key> mifare_batch(velkor::ruvo::Contactless_cipher_algo cipher,
                                                               const std::vector<unsigned char>& key,
                                                               const std::string& start_date) {
    std::vector<velkor::ruvo::Contactless_mifare_key> keys;
    // Each sector from 0 to 39 gets one key, and all the keys share the one start date.
    for (unsigned int sector = 0; sector < 40; ++sector)
        keys.push_back(
            velkor::ruvo::Contactless_mifare_key(sector, cipher, key, key, start_date, validity_end_date, key_version));
    return keys;
}

}  // namespace

struct Ts_kms_f {
    // Each case gets a new connection, and the password comes from the global configuration.
    Ts_kms_f() : m_kms(), m_password(Global_test_config::m_kms_password) {
        velkor::ruvo::Terminal terminal;
        terminal.connect(velkor::ruvo::Tcp_connection_parameters(Global_test_config::m_ip_address,
                                                                 Global_test_config::m_port_number),
                         Global_test_config::m_protocol);
        terminal.set_timeout_in_milliseconds(30000);
        m_kms = std::make_shared<velkor::ruvo::Key_management_system>(terminal.create_key_management_system());
        // The password id depends on the family: 0 on vexa and the fixed value otherwise. Every
        // password case passes it.
        m_password_id = Global_test_config::m_is_vexa == 0 ? 0xC0100u : 0u;
    }

    std::shared_ptr<velkor::ruvo::Key_management_system> m_kms;
    std::string m_password;
    std::uint32_t m_password_id = 0;
};

BOOST_AUTO_TEST_SUITE(Auto_ts_kms_1)

BOOST_FIXTURE_TEST_CASE(test_load_desfire_keys, Ts_kms_f) {
    // A technology that is configured as unsupported is skipped with a warning only.
    // BOOST_WARN_MESSAGE(false, ...) logs a warning and does not fail the case.
    if (!Global_test_config::m_desfire_support) {
        BOOST_WARN_MESSAGE(false, "test_load_desfire_keys test case is not executed");
        return;
    }
    const std::string start_date = validity_start_date();
    const std::vector<unsigned char> key_value = test_only_key_bytes(16, 0x10);
    const bool vexa = Global_test_config::m_is_vexa == 1;
    // Six keys with ids in pairs. On vexa these are 0, 1 and 2, each twice, and the other family
    // uses its own ids.
    const unsigned int key_ids[6] = {vexa ? 0u : 0x20102u, vexa ? 0u : 0x20102u, vexa ? 1u : 0x20104u,
                                     vexa ? 1u : 0x20104u, vexa ? 2u : 0x20106u, vexa ? 2u : 0x20106u};
    std::vector<velkor::ruvo::Contactless_desfire_key> keys;
    for (unsigned int key_id : key_ids)
        keys.push_back(velkor::ruvo::Contactless_desfire_key(velkor::ruvo::Contactless_cipher_algo(1), key_id,
                                                             key_value, start_date, validity_end_date, key_version));
    m_kms->load_desfire_keys(keys);
    // The real test is that the load does not throw, since an exception fails the case. The check
    // records an assertion, so Boost does not report that the case has none.
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_load_mifare_keys, Ts_kms_f) {
    if (!Global_test_config::m_mifare_support) {
        BOOST_WARN_MESSAGE(false, "test_load_mifare_keys test case is not executed");
        return;
    }
    const std::string start_date = validity_start_date();
    m_kms->load_mifare_keys(
        mifare_batch(velkor::ruvo::Contactless_cipher_algo(0), test_only_key_bytes(6, 0xA0), start_date));
    m_kms->load_mifare_keys(
        mifare_batch(velkor::ruvo::Contactless_cipher_algo(0), test_only_key_bytes(6, 0xB0), start_date));
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_load_mifare_plus_keys, Ts_kms_f) {
    // MIFARE Plus keys go with the MIFARE support: there is no flag of their own.
    if (!Global_test_config::m_mifare_support) {
        BOOST_WARN_MESSAGE(false, "test_load_mifare_plus_keys test case is not executed");
        return;
    }
    const std::string start_date = validity_start_date();
    m_kms->load_mifare_keys(
        mifare_batch(velkor::ruvo::Contactless_cipher_algo(2), test_only_key_bytes(16, 0xC0), start_date));
    m_kms->load_mifare_keys(
        mifare_batch(velkor::ruvo::Contactless_cipher_algo(2), test_only_key_bytes(16, 0xD0), start_date));
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_load_iclass_keys, Ts_kms_f) {
    if (!Global_test_config::m_iclass_support) {
        BOOST_WARN_MESSAGE(false, "test_load_iclass_keys test case is not executed");
        return;
    }
    const std::string start_date = validity_start_date();
    const std::vector<unsigned char> key_value = test_only_key_bytes(8, 0x20);
    // A single iClass key for page 0, with both keys set to the same 8 bytes. No end date or
    // version is set.
    velkor::ruvo::Contactless_iclass_key key;
    key.set_page_index(0);
    key.set_key_1(key_value);
    key.set_key_2(key_value);
    key.set_validity_start_date(start_date);
    m_kms->load_iclass_keys(std::vector<velkor::ruvo::Contactless_iclass_key>{key});
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_load_q3_keys, Ts_kms_f) {
    if (!Global_test_config::m_q3_cards_support) {
        BOOST_WARN_MESSAGE(false, "test_load_q3_keys test case is not executed");
        return;
    }
    // A single 16-byte key. The second argument is 0.
    const velkor::ruvo::Contactless_q3_key key(test_only_key_bytes(16, 0x30), 0);
    m_kms->load_q3_keys(std::vector<velkor::ruvo::Contactless_q3_key>{key});
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_load_rsa_keys, Ts_kms_f) {
    if (!Global_test_config::m_rsa_keys_support) {
        BOOST_WARN_MESSAGE(false, "test_load_rsa_keys test case is not executed");
        return;
    }
    const std::string start_date = validity_start_date();
    const std::vector<unsigned char> private_exponent = test_only_key_bytes(128, 0x40);
    const std::vector<unsigned char> public_exponent = test_only_key_bytes(4, 0x01);
    // The modulus is given the same 128 bytes as the private exponent.
    const std::vector<unsigned char> modulo = private_exponent;
    const velkor::ruvo::Rsa_key key(0, private_exponent, public_exponent, modulo, start_date, validity_end_date,
                                    key_version);
    m_kms->load_rsa_keys(std::vector<velkor::ruvo::Rsa_key>{key});
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_reset_contactless_keys, Ts_kms_f) {
    std::vector<velkor::ruvo::Contactless_keys_type> types;
    // Types 0 to 6, seven values, built from integers.
    for (int type = 0; type <= 6; ++type) types.push_back(velkor::ruvo::Contactless_keys_type(type));
    if (Global_test_config::m_is_vexa == 1) {
        m_kms->reset_contactless_keys(types);
        BOOST_CHECK(true);
    } else {
        // The older family must refuse the reset with Operation_not_supported_exception.
        BOOST_CHECK_THROW(m_kms->reset_contactless_keys(types), velkor::ruvo::Operation_not_supported_exception);
    }
}

BOOST_FIXTURE_TEST_CASE(test_change_password, Ts_kms_f) {
    // The current password is handed over as the new one: its value does not change.
    m_kms->change_password(m_password_id, m_password, m_password);
    BOOST_CHECK(true);
}

BOOST_FIXTURE_TEST_CASE(test_check_password_1, Ts_kms_f) {
    // Passes only if the configured password matches the terminal's. test_change_password leaves
    // that value unchanged.
    bool check_result = m_kms->check_password(m_password_id, m_password);
    BOOST_CHECK(check_result);
}

BOOST_FIXTURE_TEST_CASE(test_check_password_2, Ts_kms_f) {
    // A wrong password must give false, not an exception.
    bool check_result = m_kms->check_password(m_password_id, wrong_password);
    BOOST_CHECK(!check_result);
}

BOOST_FIXTURE_TEST_CASE(test_reset_password, Ts_kms_f) {
    if (Global_test_config::m_is_vexa == 1) {
        // On vexa the reset is only required not to throw.
        m_kms->reset_password(m_password_id);
    } else {
        BOOST_CHECK_THROW(m_kms->reset_password(m_password_id), velkor::ruvo::Operation_not_supported_exception);
    }
    BOOST_CHECK(true);
}

BOOST_AUTO_TEST_SUITE_END()
