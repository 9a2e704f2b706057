// How a site sets a device up before it is used: the credentials it is given and the cards held
// to its reader. Not part of the core API: the scenario program's bring-up and tests call these.
// Each locks the device itself.
#pragma once

#include <string>

#include "velkor/ruvo/sim/device.h"

namespace velkor::ruvo::sim {

// The identifier under which a family keeps its key-management password.
unsigned int key_management_password_id(Family family);

// Sets a password. Its factory value becomes the same, so a reset gives it back and runs that
// reset it can be repeated.
void provision_password(Device& device, unsigned int password_id, const std::string& value);
// The same for the key-management password of the device's family.
void provision_key_management_password(Device& device, const std::string& value);

// What the certificate bundle loaded into the device and the key of the TLS client certificate are
// protected with. The device's passphrase slot is left as it is: a site sets it through the key
// management system.
void provision_tls(Device& device, const std::string& bundle_passphrase, const std::string& client_passphrase);

// Cards for the card field: a blank DESFire card (no application) and a blank MIFARE Classic 4K
// card (data blocks at 0, sector trailers with transport keys).
enum class Card_kind { desfire, mifare };

// Adds a blank card of that kind to the field, after those already there; a kind the device's
// reader does not support is not added. Returns whether the card was added.
bool present_card(Device& device, Card_kind kind);
// A DESFire and a MIFARE card, as the device supports them: what a run of the card encoder's
// scenarios needs in the field when no operator holds cards to the reader.
void present_scenario_cards(Device& device);
// Takes every card away.
void clear_card_field(Device& device);

}  // namespace velkor::ruvo::sim
