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

template <class F>
decltype(auto) with_keys(const Key_management_system& kms, F&& f) {
    return sim::Service_access::device(kms).locked(
        [&](sim::Device& d) { return f(d.area<Key_store>(), d.settings().family); });
}

template <class Id>
std::string& held(std::map<Id, std::string>& values, Id id, const char* what, const char* operation) {
    auto found = values.find(id);
    if (found == values.end())
        throw Invalid_entry_exception(std::string("unknown ") + what + " " + std::to_string(id), operation,
                                      OPERATION_INVALID_ARGUMENT);
    return found->second;
}

// Current values start as the initial ones.
void fill(Key_store& store) {
    for (const auto& [id, value] : store.initial_passwords) store.passwords.emplace(id, value);
    for (const auto& [id, value] : store.initial_passphrases) store.passphrases.emplace(id, value);
}

void refuse_reset_on_older_family(sim::Family family, const char* operation) {
    if (family == sim::Family::tolm)
        throw Operation_not_supported_exception("this terminal family cannot reset it", operation,
                                                OPERATION_NOT_SUPPORTED);
}

}  // namespace

void Key_management_system::change_password(unsigned int password_id, const std::string& current,
                                            const std::string& replacement) {
    sim::operation("Key_management_system::change_password");
    sim::record_argument(
        "Key_management_system::change_password",
        std::to_string(password_id) + " " + std::to_string(current.size()) + " " + std::to_string(replacement.size()));
    with_keys(*this, [&](Key_store& store, sim::Family) {
        fill(store);
        std::string& value = held(store.passwords, password_id, "password", "change_password");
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
        return held(store.passwords, password_id, "password", "check_password") == password;
    });
}

void Key_management_system::reset_password(unsigned int password_id) {
    sim::operation("Key_management_system::reset_password");
    sim::record_argument("Key_management_system::reset_password", std::to_string(password_id));
    with_keys(*this, [&](Key_store& store, sim::Family family) {
        fill(store);
        std::string& value = held(store.passwords, password_id, "password", "reset_password");
        refuse_reset_on_older_family(family, "reset_password");
        value = store.initial_passwords.at(password_id);
    });
}

void Key_management_system::change_passphrase(Passphrase_id passphrase_id, const std::string& passphrase) {
    sim::operation("Key_management_system::change_passphrase");
    sim::record_argument("Key_management_system::change_passphrase",
                         std::to_string(static_cast<int>(passphrase_id)) + " " + std::to_string(passphrase.size()));
    with_keys(*this, [&](Key_store& store, sim::Family) {
        fill(store);
        held(store.passphrases, static_cast<int>(passphrase_id), "passphrase", "change_passphrase") = passphrase;
    });
}

void Key_management_system::reset_passphrase(Passphrase_id passphrase_id) {
    sim::operation("Key_management_system::reset_passphrase");
    sim::record_argument("Key_management_system::reset_passphrase", std::to_string(static_cast<int>(passphrase_id)));
    with_keys(*this, [&](Key_store& store, sim::Family family) {
        fill(store);
        std::string& value = held(store.passphrases, static_cast<int>(passphrase_id), "passphrase", "reset_passphrase");
        refuse_reset_on_older_family(family, "reset_passphrase");
        value = store.initial_passphrases.at(static_cast<int>(passphrase_id));
    });
}

}  // namespace velkor::ruvo
