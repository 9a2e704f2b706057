// The key management system: passwords and passphrases kept on the device. Values are secrets:
// they are compared and stored, never written to a text; only their lengths are recorded.
#include <string>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/device.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/key_store.h"
#include "velkor/ruvo/sim/services.h"

namespace velkor::ruvo {

namespace {

using sim::Key_store;

// Runs f under the device lock, passing the key store area and the device family. decltype(auto)
// hands back whatever f returns, so the same helper serves both void and value-returning
// operations.
template <class F>
decltype(auto) with_keys(const Key_management_system& kms, F&& f) {
    return sim::Service_access::device(kms).locked(
        [&](sim::Device& d) { return f(d.area<Key_store>(), d.settings().family); });
}

// Returns a reference into the map so callers can read or assign the stored value in place. An
// unknown id throws Invalid_entry_exception with a message such as "unknown password 7" and
// OPERATION_INVALID_ARGUMENT.
template <class Id, class Value>
Value& held(std::map<Id, Value>& values, Id id, const char* what, const char* operation) {
    auto found = values.find(id);
    if (found == values.end())
        throw Invalid_entry_exception(std::string("unknown ") + what + " " + std::to_string(id), operation,
                                      OPERATION_INVALID_ARGUMENT);
    return found->second;
}

// Current values start as the initial ones.
void fill(Key_store& store) {
    // emplace never overwrites an existing key, so fill only adds ids still missing from the
    // current maps. Values already changed keep their new contents, and repeated calls are
    // harmless.
    for (const auto& [id, value] : store.initial_passwords) store.passwords.emplace(id, value);
    for (const auto& [id, value] : store.initial_passphrases) store.passphrases.emplace(id, value);
}

// Only the tolm family is refused; every other family passes through without effect.
void refuse_reset_on_older_family(sim::Family family, const char* operation) {
    if (family == sim::Family::tolm)
        throw Operation_not_supported_exception("this terminal family cannot reset it", operation,
                                                OPERATION_NOT_SUPPORTED);
}

}  // namespace

void Key_management_system::change_password(unsigned int password_id, const std::string& current,
                                            const std::string& replacement) {
    sim::operation("Key_management_system::change_password");
    // Only the id and the two lengths are recorded, for example "3 8 12", so neither value appears
    // in the text.
    sim::record_argument(
        "Key_management_system::change_password",
        std::to_string(password_id) + " " + std::to_string(current.size()) + " " + std::to_string(replacement.size()));
    with_keys(*this, [&](Key_store& store, sim::Family) {
        // Filling first makes every initially known id present before the lookup, so only ids
        // outside the initial set are rejected as unknown.
        fill(store);
        std::string& value = held(store.passwords, password_id, "password", "change_password");
        // A mismatch throws before the assignment, leaving the stored password unchanged.
        if (value != current) throw Security_exception("wrong password", "change_password", OPERATION_INVALID_ARGUMENT);
        value = replacement;
    });
}

bool Key_management_system::check_password(unsigned int password_id, const std::string& password) {
    sim::operation("Key_management_system::check_password");
    sim::record_argument("Key_management_system::check_password",
                         std::to_string(password_id) + " " + std::to_string(password.size()));
    return with_keys(*this, [&](Key_store& store, sim::Family) {
        fill(store);
        // An unknown id throws rather than returning false; only a known id yields a true or false
        // answer.
        return held(store.passwords, password_id, "password", "check_password") == password;
    });
}

void Key_management_system::reset_password(unsigned int password_id) {
    sim::operation("Key_management_system::reset_password");
    sim::record_argument("Key_management_system::reset_password", std::to_string(password_id));
    with_keys(*this, [&](Key_store& store, sim::Family family) {
        fill(store);
        std::string& value = held(store.passwords, password_id, "password", "reset_password");
        // The lookup comes before the family check, so an unknown id is reported as an invalid
        // entry even on the tolm family.
        refuse_reset_on_older_family(family, "reset_password");
        // at() throws std::out_of_range if the id is absent from the initial passwords.
        value = store.initial_passwords.at(password_id);
    });
}

void Key_management_system::change_passphrase(Passphrase_id passphrase_id, const std::string& passphrase) {
    sim::operation("Key_management_system::change_passphrase");
    sim::record_argument("Key_management_system::change_passphrase",
                         std::to_string(static_cast<int>(passphrase_id)) + " " + std::to_string(passphrase.size()));
    with_keys(*this, [&](Key_store& store, sim::Family) {
        fill(store);
        // Unlike change_password, no current value is asked for; a known passphrase id is simply
        // overwritten. The enum is cast to int to key the map.
        held(store.passphrases, static_cast<int>(passphrase_id), "passphrase", "change_passphrase") = passphrase;
    });
}

void Key_management_system::reset_passphrase(Passphrase_id passphrase_id) {
    sim::operation("Key_management_system::reset_passphrase");
    sim::record_argument("Key_management_system::reset_passphrase", std::to_string(static_cast<int>(passphrase_id)));
    with_keys(*this, [&](Key_store& store, sim::Family family) {
        fill(store);
        // As with passwords, an unknown passphrase id is reported before the family refusal.
        std::string& value = held(store.passphrases, static_cast<int>(passphrase_id), "passphrase", "reset_passphrase");
        refuse_reset_on_older_family(family, "reset_passphrase");
        value = store.initial_passphrases.at(static_cast<int>(passphrase_id));
    });
}

namespace {

// What a loaded key is recorded as: its plain fields and only the lengths of its key bytes.
std::string n(unsigned int value) {
    return std::to_string(value);
}
// A key's bytes appear only as "#" and their count, for example 16 bytes give "#16".
std::string len(const Key_bytes& bytes) {
    return "#" + std::to_string(bytes.size());
}
// A validity period is written as "start..end", with both dates as given.
std::string dates(const std::string& start, const std::string& end) {
    return start + ".." + end;
}

std::string describe(const Contactless_desfire_key& k) {
    // Fields are joined by "/", in the order cipher, key id, key length, validity, version, for
    // example "2/5/#16/a..b/1".
    return n(k.get_cipher_algo()) + "/" + n(k.get_key_id()) + "/" + len(k.get_key_value()) + "/" +
           dates(k.get_validity_start_date(), k.get_validity_end_date()) + "/" + n(k.get_version());
}
std::string describe(const Contactless_mifare_key& k) {
    return n(k.get_sector_number()) + "/" + n(k.get_cipher_algo()) + "/" + len(k.get_key_a()) + "/" +
           len(k.get_key_b()) + "/" + dates(k.get_validity_start_date(), k.get_validity_end_date()) + "/" +
           n(k.get_version());
}
std::string describe(const Contactless_iclass_key& k) {
    return n(k.get_page_index()) + "/" + len(k.get_key_1()) + "/" + len(k.get_key_2()) + "/" +
           dates(k.get_validity_start_date(), k.get_validity_end_date()) + "/" + n(k.get_version());
}
std::string describe(const Contactless_q3_key& k) {
    // A q3 key records its key length and sector index only, with no validity or version.
    return len(k.get_key()) + "/" + n(k.get_sector_index());
}
std::string describe(const Rsa_key& k) {
    return n(k.get_index()) + "/" + len(k.get_private_exponent()) + "/" + len(k.get_public_exponent()) + "/" +
           len(k.get_modulo()) + "/" + dates(k.get_validity_start_date(), k.get_validity_end_date()) + "/" +
           n(k.get_version());
}
std::string describe(const Usb_script_key& k) {
    return len(k.get_key());
}
std::string describe(const Aes_key& k) {
    return n(k.get_key_id()) + "/" + len(k.get_key_value()) + "/" +
           dates(k.get_validity_start_date(), k.get_validity_end_date()) + "/" + n(k.get_version());
}
// A seos key records only the word "seos", whatever it holds.
std::string describe(const Contactless_seos_key&) {
    return "seos";
}

// Whether the device's reader and key store support a technology's keys; kinds that no setting
// names are always supported.
bool supports(const sim::Card_support& cards, const std::string& technology) {
    // Technologies with no setting of their own, such as "usb_script", "aes" and "seos", fall
    // through to true.
    if (technology == "desfire") return cards.desfire;
    if (technology == "mifare") return cards.mifare;
    if (technology == "iclass") return cards.iclass;
    if (technology == "q3") return cards.q3_cards;
    if (technology == "rsa") return cards.rsa_keys;
    return true;
}

template <class Key>
void load(const Key_management_system& kms, const char* operation, const char* technology,
          const std::vector<Key>& keys) {
    sim::operation(operation);
    // Records the key count followed by each key's description, space-separated, for example "2
    // 2/5/#16/a..b/1 2/6/#16/a..b/1". An empty vector records "0".
    std::string recorded = std::to_string(keys.size());
    for (const auto& key : keys) recorded += " " + describe(key);
    sim::record_argument(operation, recorded);
    sim::Service_access::device(kms).locked([&](sim::Device& d) {
        // The support check runs under the device lock, so an unsupported technology throws before
        // the store is touched.
        if (!supports(d.settings().cards, technology))
            throw Operation_not_supported_exception(
                std::string("this terminal does not support ") + technology + " keys", operation,
                OPERATION_NOT_SUPPORTED);
        // Only the number of keys is kept, keyed by technology name; a later load of the same
        // technology replaces the count, and an empty load stores 0.
        d.area<Key_store>().loaded[technology] = keys.size();
    });
}

}  // namespace

void Key_management_system::set_terminal_key(const std::vector<unsigned char>& key) {
    sim::operation("Key_management_system::set_terminal_key");
    sim::record_argument("Key_management_system::set_terminal_key", std::to_string(key.size()));
    // Only the key's length is stored; its bytes are not kept.
    with_keys(*this, [&](Key_store& store, sim::Family) { store.terminal_key_length = key.size(); });
}

void Key_management_system::load_desfire_keys(const std::vector<Contactless_desfire_key>& keys) {
    load(*this, "Key_management_system::load_desfire_keys", "desfire", keys);
}

void Key_management_system::load_mifare_keys(const std::vector<Contactless_mifare_key>& keys) {
    load(*this, "Key_management_system::load_mifare_keys", "mifare", keys);
}

void Key_management_system::load_iclass_keys(const std::vector<Contactless_iclass_key>& keys) {
    load(*this, "Key_management_system::load_iclass_keys", "iclass", keys);
}

void Key_management_system::load_q3_keys(const std::vector<Contactless_q3_key>& keys) {
    load(*this, "Key_management_system::load_q3_keys", "q3", keys);
}

void Key_management_system::load_rsa_keys(const std::vector<Rsa_key>& keys) {
    load(*this, "Key_management_system::load_rsa_keys", "rsa", keys);
}

void Key_management_system::load_usb_script_keys(const std::vector<Usb_script_key>& keys) {
    load(*this, "Key_management_system::load_usb_script_keys", "usb_script", keys);
}

void Key_management_system::load_aes_keys(const std::vector<Aes_key>& keys) {
    load(*this, "Key_management_system::load_aes_keys", "aes", keys);
}

void Key_management_system::load_seos_keys(const std::vector<Contactless_seos_key>& keys) const {
    load(*this, "Key_management_system::load_seos_keys", "seos", keys);
}

void Key_management_system::reset_contactless_keys(const std::vector<Contactless_keys_type>& types) {
    sim::operation("Key_management_system::reset_contactless_keys");
    std::string kinds;
    // Kinds are recorded as their integer values separated by spaces, for example "0 2".
    for (auto type : types) kinds += (kinds.empty() ? "" : " ") + std::to_string(static_cast<int>(type));
    sim::record_argument("Key_management_system::reset_contactless_keys", kinds);
    with_keys(*this, [&](Key_store& store, sim::Family family) {
        // The refusal comes before the loop, so on the tolm family nothing is erased, even for
        // kinds that would otherwise be cleared.
        refuse_reset_on_older_family(family, "reset_contactless_keys");
        // Kinds the device does not know are passed over.
        for (auto type : types) {
            // Erasing a technology that was never loaded does nothing, so repeated or duplicate
            // kinds are harmless.
            switch (type) {
                case CONTACTLESS_KEYS_DESFIRE:
                    store.loaded.erase("desfire");
                    break;
                case CONTACTLESS_KEYS_MIFARE:
                    store.loaded.erase("mifare");
                    break;
                case CONTACTLESS_KEYS_ICLASS:
                    store.loaded.erase("iclass");
                    break;
                case CONTACTLESS_KEYS_SEOS:
                    store.loaded.erase("seos");
                    break;
                default:
                    break;
            }
        }
    });
}

Status_set Key_management_system::send_crypto_objects(const Crypto_object_set& objects) {
    sim::operation("Key_management_system::send_crypto_objects");
    sim::record_argument("Key_management_system::send_crypto_objects", std::to_string(objects.objects().size()));
    return with_keys(*this, [&](Key_store& store, sim::Family) {
        // The set starts as OPERATION_OK and stays so, since each object is stored without a
        // check; an empty set gives an OK status with no entries.
        Status_set statuses(OPERATION_OK);
        for (const auto& object : objects.objects()) {
            // Objects are keyed by identifier; a later object with the same identifier replaces an
            // earlier one, including one within the same call.
            store.crypto_objects[object.get_identifier()] = object;
            statuses.add(Status(std::to_string(object.get_identifier()), OPERATION_OK));
        }
        return statuses;
    });
}

Crypto_object Key_management_system::retrieve_crypto_object(unsigned int identifier) {
    sim::operation("Key_management_system::retrieve_crypto_object");
    sim::record_argument("Key_management_system::retrieve_crypto_object", std::to_string(identifier));
    return with_keys(*this, [&](Key_store& store, sim::Family) {
        // The object is returned by value from the store; an unknown identifier throws through
        // held() with OPERATION_INVALID_ARGUMENT.
        return held(store.crypto_objects, identifier, "crypto object", "retrieve_crypto_object");
    });
}

// The simulated device answers with the data's bytes in reverse order.
std::vector<unsigned char> Key_management_system::perform_crypto_operation(Cryptographic_operation_type type,
                                                                           Cryptographic_algorithm algorithm,
                                                                           unsigned int key_identifier,
                                                                           const std::vector<unsigned char>& data) {
    sim::operation("Key_management_system::perform_crypto_operation");
    sim::record_argument("Key_management_system::perform_crypto_operation",
                         std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(algorithm)) +
                             " " + std::to_string(key_identifier) + " " + std::to_string(data.size()));
    // For example data {1,2,3} gives {3,2,1}. The key identifier is only recorded and never looked
    // up, so an unknown key does not throw.
    return std::vector<unsigned char>(data.rbegin(), data.rend());
}

}  // namespace velkor::ruvo
