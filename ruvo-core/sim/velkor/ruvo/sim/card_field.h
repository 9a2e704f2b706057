// The simulated card field of a device: the card presented to its encoders, if any. A card stays
// in the field, with what was written to it, until a test takes it away. Kept on the device as an
// area; with its mutex held.
#pragma once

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

    struct Card {
        int card_type = 1;  // a Card_type value
        std::vector<unsigned char> serial_number;
        std::string user_id;
        std::vector<unsigned char> wiegand_string;
        unsigned int port_id = 0;
        int wiegand_protocol = 0;  // a Wiegand_interface_protocol_type value
        std::vector<std::vector<unsigned char>> rows;
    };

    bool present = false;
    Card card;
    Results results = Results::normal;
    // When set, what a read hands back with normal results, in place of the card's rows: lets
    // tests hand the binding profiles of any class.
    std::shared_ptr<Card_profile> read_result;
};

}  // namespace velkor::ruvo::sim
