/*
 * Prepares a simulated device for tests. Under the device lock it stores passwords, its family's
 * key-management password and TLS passphrases, and places blank DESFire and MIFARE cards in its
 * card field when the settings support them.
 */
#include "velkor/ruvo/sim/provisioning.h"

#include <utility>

#include "velkor/ruvo/cards.h"
#include "velkor/ruvo/sim/card_field.h"
#include "velkor/ruvo/sim/key_store.h"

namespace velkor::ruvo::sim {

unsigned int key_management_password_id(Family family) {
    // Any family other than tolm gets id 0.
    return family == Family::tolm ? 0xC0100u : 0u;
}

void provision_password(Device& device, unsigned int password_id, const std::string& value) {
    device.locked([&](Device& d) {
        Key_store& store = d.area<Key_store>();
        // Both the starting and the current value are set, so they agree until the password is
        // changed.
        store.initial_passwords[password_id] = value;
        store.passwords[password_id] = value;
    });
}

void provision_key_management_password(Device& device, const std::string& value) {
    // The family is read in its own locked call, and provision_password then takes the lock again.
    const Family family = device.locked([](Device& d) { return d.settings().family; });
    provision_password(device, key_management_password_id(family), value);
}

void provision_tls(Device& device, const std::string& bundle_passphrase, const std::string& client_passphrase) {
    device.locked([&](Device& d) {
        d.settings().tls.bundle_passphrase = bundle_passphrase;
        d.settings().tls.client_passphrase = client_passphrase;
    });
}

namespace {

Card_field::Card blank_desfire_card() {
    Card_field::Card card;
    card.technology = Card_field::Technology::desfire;
    card.card_type = CARD_TYPE_ISO14443;
    card.serial_number = {0x04, 0x52, 0x7A, 0x1A, 0xC3, 0x5E, 0x80};
    return card;
}

Card_field::Card blank_mifare_card() {
    Card_field::Card card;
    card.technology = Card_field::Technology::mifare;
    card.card_type = CARD_TYPE_ISO14443;
    card.serial_number = {0x5A, 0x3C, 0x91, 0xE2};
    // All blocks start at zero, and only the manufacturer block and every sector trailer are
    // written afterwards.
    card.blocks.resize(mifare_classic_4k_blocks);
    // Manufacturer block: the serial number, its check byte, then the manufacturer's data.
    Card_field::Block& first = card.blocks[0];
    unsigned char check = 0;
    for (std::size_t i = 0; i < card.serial_number.size(); ++i) {
        first[i] = card.serial_number[i];
        // The check byte is the XOR of the four serial bytes.
        check ^= card.serial_number[i];
    }
    first[4] = check;
    first[5] = 0x18;  // a 4K card
    // Trailers: key A, access bits of a card as shipped, key B, both keys the transport value.
    for (unsigned int block = 0; block < mifare_classic_4k_blocks; ++block) {
        // Trailers are block 3 of each 4-block sector below 128 and block 15 of each 16-block
        // sector from 128 on, for example blocks 3, 7 and 143.
        if (!is_mifare_sector_trailer(block)) continue;
        Card_field::Block& trailer = card.blocks[block];
        trailer.fill(0xFF);
        trailer[6] = 0xFF;
        trailer[7] = 0x07;
        trailer[8] = 0x80;
        trailer[9] = 0x69;
    }
    return card;
}

}  // namespace

bool present_card(Device& device, Card_kind kind) {
    return device.locked([&](Device& d) {
        const Card_support& support = d.settings().cards;
        // A kind the settings don't support is refused with false, and nothing is added.
        if (kind == Card_kind::desfire ? !support.desfire : !support.mifare) return false;
        d.area<Card_field>().cards.push_back(kind == Card_kind::desfire ? blank_desfire_card() : blank_mifare_card());
        return true;
    });
}

void present_scenario_cards(Device& device) {
    // The results are ignored, so only the supported kinds end up in the field.
    present_card(device, Card_kind::desfire);
    present_card(device, Card_kind::mifare);
}

void clear_card_field(Device& device) {
    device.locked([](Device& d) { d.area<Card_field>().cards.clear(); });
}

}  // namespace velkor::ruvo::sim
