// What a device keeps of its passwords and passphrases: the current values by id, and the
// initial values set with the device (a reset goes back to them). Kept on the device as an area;
// with its mutex held. Every value is a secret.
#pragma once

#include <map>
#include <string>

#include "velkor/ruvo/crypto_objects.h"
#include "velkor/ruvo/services.h"

namespace velkor::ruvo::sim {

struct Key_store {
    std::map<unsigned int, std::string> initial_passwords;
    std::map<unsigned int, std::string> passwords;
    // One slot per Passphrase_id, empty from the factory until a site sets it up.
    std::map<int, std::string> initial_passphrases{{PASSPHRASE_TLS_CLIENT, ""}, {PASSPHRASE_TLS_SERVER, ""}};
    std::map<int, std::string> passphrases;
    // Loaded contactless and terminal keys: how many keys per technology (the bytes are not kept).
    std::map<std::string, std::size_t> loaded;
    std::size_t terminal_key_length = 0;
    std::map<unsigned int, Crypto_object> crypto_objects;
};

}  // namespace velkor::ruvo::sim
