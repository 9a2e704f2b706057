// The simulated card field of a device: the cards presented to its encoders. A card stays in the
// field, with what was written to it, until a test takes it away. Kept on the device as an area;
// with its mutex held.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velkor::ruvo {
class Card_profile;
}

namespace velkor::ruvo::sim {

struct Card_field {
    // What a read or a card-information query hands back, so that tests can reach the binding's
    // handling of classes it does not know and of empty results.
    enum class Results { normal = 0, unlisted_class = 1, empty = 2 };

    // How the encoder reaches a card's content. A card of any technology is a plain list of rows
    // that every profile writes and reads as rows; the other two are laid out as real cards are.
    enum class Technology { any = 0, desfire = 1, mifare = 2 };

    struct Desfire_file {
        int communication_settings = 0;
        int access_rights[4] = {};
        std::vector<unsigned char> data;
    };

    struct Desfire_application {
        unsigned int key_settings = 0;
        int cipher_algo = 0;
        int diversify_algo = 0;
        std::map<int, unsigned int> access_keys;     // application key number -> key identifier
        std::map<unsigned int, Desfire_file> files;  // by file identifier
    };

    using Block = std::array<unsigned char, 16>;

    struct Card {
        Technology technology = Technology::any;
        int card_type = 1;  // a Card_type value
        std::vector<unsigned char> serial_number;
        std::string user_id;
        std::vector<unsigned char> wiegand_string;
        unsigned int port_id = 0;
        int wiegand_protocol = 0;  // a Wiegand_interface_protocol_type value
        // A card of any technology.
        std::vector<std::vector<unsigned char>> rows;
        // A DESFire card: its applications by identifier.
        std::map<unsigned int, Desfire_application> applications;
        // A MIFARE Classic card: its blocks, the manufacturer block and the sector trailers included.
        std::vector<Block> blocks;
    };

    // The cards in the field, in the order they were presented. An encoder works on the first
    // card that fits a profile of the set it is given.
    std::vector<Card> cards;
    Results results = Results::normal;
    // When set, what a read hands back with normal results, in place of what the card holds: lets
    // tests hand the binding profiles of any class.
    std::shared_ptr<Card_profile> read_result;

    bool present() const { return !cards.empty(); }
};

class Device;

// Blank cards as they come from their maker: a DESFire card without applications, and a MIFARE
// Classic 4K card whose data blocks hold zeros and whose sector trailers hold transport keys.
enum class Card_kind { desfire, mifare };
Card_field::Card blank_card(Card_kind kind);

// Puts a blank card of that kind in the device's field, after the cards already there. The reader
// works only on cards of the technologies the device supports; others stay unused in the field.
void present_card(Device& device, Card_kind kind);
// A DESFire card and a MIFARE card: what the card encoder's scenarios need in the field when no
// operator holds cards to the reader.
void present_scenario_cards(Device& device);

// MIFARE Classic 4K layout: 32 sectors of 4 blocks, then 8 sectors of 16 blocks; the last block of
// each sector is its trailer (keys and access bits), and block 0 holds the manufacturer's data.
constexpr unsigned int mifare_classic_4k_blocks = 256;
bool is_mifare_sector_trailer(unsigned int block);
// Whether a block holds application data: neither the manufacturer block nor a trailer.
inline bool is_mifare_data_block(unsigned int block) {
    return block != 0 && !is_mifare_sector_trailer(block);
}

}  // namespace velkor::ruvo::sim
