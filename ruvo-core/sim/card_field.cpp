#include "velkor/ruvo/sim/card_field.h"

#include <utility>

#include "velkor/ruvo/cards.h"
#include "velkor/ruvo/sim/device.h"

namespace velkor::ruvo::sim {

// Sectors 0 to 31 have 4 blocks (128 blocks), sectors 32 to 39 have 16.
bool is_mifare_sector_trailer(unsigned int block) {
    if (block < 128) return block % 4 == 3;
    return (block - 128) % 16 == 15;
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
    card.blocks.resize(mifare_classic_4k_blocks);
    // Manufacturer block: the serial number and its check byte first.
    Card_field::Block& first = card.blocks[0];
    unsigned char check = 0;
    for (std::size_t i = 0; i < card.serial_number.size(); ++i) {
        first[i] = card.serial_number[i];
        check ^= card.serial_number[i];
    }
    first[4] = check;
    // Trailers: key A, the access bits of a card as shipped, key B; both keys the transport value.
    for (unsigned int block = 0; block < mifare_classic_4k_blocks; ++block) {
        if (!is_mifare_sector_trailer(block)) continue;
        Card_field::Block& trailer = card.blocks[block];
        trailer.fill(0xFF);
        trailer[7] = 0x07;
        trailer[8] = 0x80;
        trailer[9] = 0x69;
    }
    return card;
}

}  // namespace

Card_field::Card blank_card(Card_kind kind) {
    return kind == Card_kind::desfire ? blank_desfire_card() : blank_mifare_card();
}

void present_card(Device& device, Card_kind kind) {
    Card_field::Card card = blank_card(kind);
    device.locked([&](Device& d) { d.area<Card_field>().cards.push_back(std::move(card)); });
}

void present_scenario_cards(Device& device) {
    present_card(device, Card_kind::desfire);
    present_card(device, Card_kind::mifare);
}

}  // namespace velkor::ruvo::sim
