// Encoder: erases, writes and reads the cards in the device's card field, and reports what card is
// there. A card of any technology takes the rows of every profile of the set; a DESFire or MIFARE
// card is worked on through the first profile of its own technology in the set, the way a reader
// picks the profile that fits the card held to it.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "velkor/ruvo/desfire.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/mifare_profile.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/card_field.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/services.h"

namespace velkor::ruvo {

namespace {

using sim::Card_field;
using Technology = Card_field::Technology;

// A profile and a card description of kinds that only the simulator knows.
class Unlisted_card_profile : public Card_profile {
    // A profile of this kind has no rows and compares unequal to every profile, including another
    // Unlisted_card_profile.
    Card_profile_type get_profile_type_impl() const override { return CARD_PROFILE_UNKNOWN; }
    Card_rows get_read_data_impl() const override { return {}; }
    bool is_equal_impl(const Card_profile&) const override { return false; }
    Instance_count live_{"Unlisted_card_profile"};
};

class Unlisted_card_information : public Card_information {
    // Always reports an ISO14443 card, whatever card the field holds.
    Card_type get_card_type_impl() const override { return CARD_TYPE_ISO14443; }
    Instance_count live_{"Unlisted_card_information"};
};

// Every refusal carries the device's serial number with the status code. [[noreturn]] lets a
// function such as target end on a refuse call without a return.
[[noreturn]] void refuse(const sim::Device& device, const std::string& message, Status_value code) {
    throw Encoder_exception(message, device.settings().identity.serial_number, code);
}

// Formats at least six uppercase hex digits after "0x": 0x1234 becomes "0x001234". The 16-byte
// buffer holds "0x", up to eight digits for a 32-bit value, and the terminator.
std::string hex_id(unsigned int id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", id);
    return text;
}

// DESFire and MIFARE depend on the device's card settings. Any other technology is always
// accepted.
bool reader_supports(const sim::Device& device, Technology technology) {
    switch (technology) {
        case Technology::desfire:
            return device.settings().cards.desfire;
        case Technology::mifare:
            return device.settings().cards.mifare;
        default:
            return true;
    }
}

// A card of any technology fits every entry. DESFire and MIFARE cards also need a layout, because
// desfire_layout and mifare_layout later dereference and cast it without checking.
bool fits(const Card_field::Card& card, const Card_profile_set::Entry& entry) {
    switch (card.technology) {
        case Technology::any:
            return true;
        case Technology::desfire:
            return entry.type == CARD_PROFILE_DESFIRE && entry.layout != nullptr;
        case Technology::mifare:
            return entry.type == CARD_PROFILE_MIFARE && entry.layout != nullptr;
    }
    // Reached only for a technology value outside the three enumerators.
    return false;
}

// The card an operation works on and the profile that fits it (null for a card of any
// technology, which takes the whole set).
struct Target {
    // Points into the field's card list, so it is valid only while the device stays locked.
    Card_field::Card* card;
    const Card_profile_set::Entry* entry;
};

// With the device locked: the field must hold a card, the set a profile, and some card must fit
// some profile, tried in the set's order.
Target target(sim::Device& device, const Card_profile_set& profiles) {
    // Presence is checked before the profile set, so an empty field reports OPERATION_NOT_FOUND
    // even when the set is empty too.
    Card_field& field = device.area<Card_field>();
    if (!field.present()) refuse(device, "no card presented to the encoder", OPERATION_NOT_FOUND);
    if (profiles.entries().empty()) refuse(device, "no card profile given", OPERATION_INVALID_ARGUMENT);
    // Profiles are the outer loop, so set order wins over card order. With profiles [MIFARE,
    // DESFire] and cards [DESFire, MIFARE], the MIFARE card is chosen with the first profile.
    for (const auto& entry : profiles.entries())
        for (auto& card : field.cards)
            if (fits(card, entry) && reader_supports(device, card.technology))
                return {&card, card.technology == Technology::any ? nullptr : &entry};
    refuse(device, "the card presented fits no profile of the set", OPERATION_NOT_SUPPORTED);
}

// --- MIFARE Classic ------------------------------------------------------------------------------

// The data blocks of a profile's range: `count` blocks from `start`, past the manufacturer block
// and the sector trailers, which the encoder never touches.
std::vector<unsigned int> data_blocks(const sim::Device& device, const Card_field::Card& card, unsigned int start,
                                      unsigned int count) {
    // The whole list is built before any caller touches a block. A range that runs past the card
    // is therefore refused before anything is erased or written, and a count of zero gives an
    // empty list without looking at the start.
    std::vector<unsigned int> blocks;
    for (unsigned int block = start; blocks.size() < count; ++block) {
        if (block >= card.blocks.size())
            refuse(device, "the block range runs past the card", OPERATION_INVALID_ARGUMENT);
        // Blocks that sim::is_mifare_data_block rejects are skipped without counting, so `count`
        // data blocks can span more physical blocks than that.
        if (sim::is_mifare_data_block(block)) blocks.push_back(block);
    }
    return blocks;
}

// Rounds up to whole 16-byte blocks: 0 bytes need 0 blocks, 16 need 1, and 17 need 2.
unsigned int blocks_for(std::size_t bytes) {
    return static_cast<unsigned int>((bytes + 15) / 16);
}

// Zero-fills the profile's data blocks. A profile with zero blocks erases nothing.
void erase_mifare(const sim::Device& device, Card_field::Card& card, const Mifare_profile& profile) {
    for (unsigned int block : data_blocks(device, card, profile.get_starting_block(), profile.get_number_of_blocks()))
        card.blocks[block].fill(0);
}

void write_mifare(const sim::Device& device, Card_field::Card& card, const Mifare_profile& profile) {
    const std::vector<unsigned char> data = profile.get_data();
    // A block count of zero means "as many as the data needs": 40 bytes give 3 blocks.
    const unsigned int count =
        profile.get_number_of_blocks() != 0 ? profile.get_number_of_blocks() : blocks_for(data.size());
    // Data larger than the given blocks is refused before any block changes. For example, 40 bytes
    // against a profile of 2 blocks fail, since they need 3.
    if (blocks_for(data.size()) > count)
        refuse(device, "the data does not fit the blocks of the profile", OPERATION_INVALID_ARGUMENT);
    std::size_t at = 0;
    for (unsigned int block : data_blocks(device, card, profile.get_starting_block(), count)) {
        Card_field::Block& bytes = card.blocks[block];
        // Each block is cleared before filling, so the tail past the data is zero. With 40 bytes
        // in 3 blocks, the last block gets 8 data bytes and 8 zeros, and any further blocks of the
        // range end up all zero.
        bytes.fill(0);
        for (std::size_t i = 0; i < bytes.size() && at < data.size(); ++i) bytes[i] = data[at++];
    }
}

// Whole blocks are concatenated, so the result holds the padding zeros left by write_mifare along
// with the data.
std::vector<unsigned char> read_mifare(const sim::Device& device, const Card_field::Card& card,
                                       const Mifare_profile& profile) {
    std::vector<unsigned char> data;
    for (unsigned int block : data_blocks(device, card, profile.get_starting_block(), profile.get_number_of_blocks()))
        data.insert(data.end(), card.blocks[block].begin(), card.blocks[block].end());
    return data;
}

// --- DESFire -------------------------------------------------------------------------------------

// Erasing with applications named removes those; with none named, the card is formatted.
void erase_desfire(Card_field::Card& card, const Desfire_profile& profile) {
    // Removing an id that is not on the card does nothing, since erase by key on the application
    // map just finds no match.
    const std::vector<Desfire_application> applications = profile.get_applications();
    if (applications.empty()) {
        card.applications.clear();
        return;
    }
    for (const auto& application : applications) card.applications.erase(application.get_application_id());
}

// Writing creates the applications and files the profile names, or replaces what they hold.
void write_desfire(Card_field::Card& card, const Desfire_profile& profile) {
    // operator[] creates a missing application. Applications on the card that the profile does not
    // name are left as they are.
    for (const auto& application : profile.get_applications()) {
        Card_field::Desfire_application& stored = card.applications[application.get_application_id()];
        stored.key_settings = application.get_application_key_settings();
        stored.cipher_algo = application.get_cipher_algo();
        stored.diversify_algo = application.get_diversify_algo();
        // Keys are merged by number: keys already on the card that the profile does not name are
        // kept.
        for (const auto& [number, key_id] : application.get_access_keys()) stored.access_keys[number] = key_id;
        for (const auto& file : application.get_files()) {
            // Files are likewise created or overwritten by identifier. Files the profile does not
            // name are kept.
            Card_field::Desfire_file& target = stored.files[file.get_identifier()];
            target.communication_settings = file.get_communication_settings();
            // The four access-right kinds are taken by casting indexes 0 to 3 to the enum.
            // desfire_result reads them back in the same order.
            for (int kind = 0; kind < 4; ++kind)
                target.access_rights[kind] =
                    file.get_access_rights(static_cast<Contactless_desfire_file_access_right_type>(kind));
            target.data = file.get_data();
        }
    }
}

// What a DESFire read found: the applications as they are on the card, restricted to those (and
// to the files) the profile names; every application of the card when it names none.
std::map<unsigned int, Card_field::Desfire_application> read_desfire(const sim::Device& device,
                                                                     const Card_field::Card& card,
                                                                     const Desfire_profile& profile) {
    const std::vector<Desfire_application> wanted = profile.get_applications();
    // A profile that names no applications gets a copy of every application on the card, with all
    // their files.
    if (wanted.empty()) return card.applications;
    std::map<unsigned int, Card_field::Desfire_application> found;
    for (const auto& application : wanted) {
        const unsigned int id = application.get_application_id();
        auto stored = card.applications.find(id);
        // Any named application or file missing from the card refuses the whole read, so no
        // partial result is returned.
        if (stored == card.applications.end())
            refuse(device, "application " + hex_id(id) + " is not on the card", OPERATION_NOT_FOUND);
        Card_field::Desfire_application copy = stored->second;
        // Only the named files are copied back. An application named with no files therefore comes
        // back with none of its files.
        copy.files.clear();
        for (const auto& file : application.get_files()) {
            auto held = stored->second.files.find(file.get_identifier());
            if (held == stored->second.files.end())
                refuse(device,
                       "file " + std::to_string(file.get_identifier()) + " of application " + hex_id(id) +
                           " is not on the card",
                       OPERATION_NOT_FOUND);
            copy.files.insert(*held);
        }
        found[id] = std::move(copy);
    }
    return found;
}

// Card-level settings such as the master key id and cipher come from the asked profile, not from
// the card. Only the applications and files come from what was read.
std::shared_ptr<Desfire_profile> desfire_result(const Desfire_profile& asked,
                                                const std::map<unsigned int, Card_field::Desfire_application>& read) {
    auto result = std::make_shared<Desfire_profile>();
    result->set_card_master_key_id(asked.get_card_master_key_id());
    result->set_special_parameters(asked.get_special_parameters());
    result->set_card_key_settings(asked.get_card_key_settings());
    result->set_cipher_algo(asked.get_cipher_algo());
    result->set_diversify_algo(asked.get_diversify_algo());
    for (const auto& [id, stored] : read) {
        Desfire_application application(id, stored.key_settings,
                                        static_cast<Contactless_cipher_algo>(stored.cipher_algo),
                                        static_cast<Contactless_diversify_algo>(stored.diversify_algo));
        for (const auto& [number, key_id] : stored.access_keys)
            application.add_access_key(static_cast<Contactless_desfire_app_key_number>(number), key_id);
        for (const auto& [file_id, file] : stored.files) {
            // Index kind is one of 0 to 3, the same order in which write_desfire stored the access
            // rights.
            auto right = [&](int kind) {
                return static_cast<Contactless_desfire_app_key_number>(file.access_rights[kind]);
            };
            application.add_file(
                Desfire_file(file_id, static_cast<Contactless_desfire_file_security>(file.communication_settings),
                             right(0), right(1), right(2), right(3), file.data));
        }
        result->add_application(application);
    }
    return result;
}

// Unchecked cast: it is valid only because fits matched the entry type to the card's technology
// and required a non-null layout.
const Desfire_profile& desfire_layout(const Card_profile_set::Entry& entry) {
    return static_cast<const Desfire_profile&>(*entry.layout);
}

const Mifare_profile& mifare_layout(const Card_profile_set::Entry& entry) {
    return static_cast<const Mifare_profile&>(*entry.layout);
}

}  // namespace

// The whole operation runs under the device lock, so target's checks and the change to the card
// cannot interleave with another operation on the device.
void Encoder::erase_card(Card_profile_set& profiles) {
    sim::operation("Encoder::erase_card");
    device_->locked([&](sim::Device& d) {
        const Target t = target(d, profiles);
        switch (t.card->technology) {
            case Technology::any:
                // A card of any technology loses all its rows, whichever profiles the set holds.
                t.card->rows.clear();
                break;
            case Technology::desfire:
                erase_desfire(*t.card, desfire_layout(*t.entry));
                break;
            case Technology::mifare:
                erase_mifare(d, *t.card, mifare_layout(*t.entry));
                break;
        }
    });
}

void Encoder::write_card(Card_profile_set& profiles) {
    sim::operation("Encoder::write_card");
    device_->locked([&](sim::Device& d) {
        const Target t = target(d, profiles);
        switch (t.card->technology) {
            case Technology::any: {
                // Rows of every entry are concatenated in set order and replace what the card
                // held. Entries with rows [a] and [b, c] leave the card with [a, b, c].
                Card_rows rows;
                for (const auto& entry : profiles.entries())
                    rows.insert(rows.end(), entry.rows.begin(), entry.rows.end());
                t.card->rows = std::move(rows);
                break;
            }
            case Technology::desfire:
                write_desfire(*t.card, desfire_layout(*t.entry));
                break;
            case Technology::mifare:
                write_mifare(d, *t.card, mifare_layout(*t.entry));
                break;
        }
    });
}

std::shared_ptr<Card_profile> Encoder::read_card(Card_profile_set& profiles) {
    sim::operation("Encoder::read_card");
    // What was read is gathered with the device locked; the result is built after.
    struct Read {
        // These are copies of the field's settings, which steer the result built after the lock is
        // released.
        Card_field::Results results = Card_field::Results::normal;
        std::shared_ptr<Card_profile> read_result;
        Technology technology = Technology::any;
        const Card_profile_set::Entry* entry = nullptr;
        Card_rows rows;
        std::map<unsigned int, Card_field::Desfire_application> applications;
        std::vector<unsigned char> blocks;
    };
    const Read read = device_->locked([&](sim::Device& d) {
        const Target t = target(d, profiles);
        Read r;
        r.results = d.area<Card_field>().results;
        r.read_result = d.area<Card_field>().read_result;
        r.technology = t.card->technology;
        r.entry = t.entry;
        switch (t.card->technology) {
            case Technology::any:
                r.rows = t.card->rows;
                break;
            case Technology::desfire:
                r.applications = read_desfire(d, *t.card, desfire_layout(*t.entry));
                break;
            case Technology::mifare:
                r.blocks = read_mifare(d, *t.card, mifare_layout(*t.entry));
                break;
        }
        return r;
    });
    // These outcomes are decided after target ran, so a missing card or unfitting profile is still
    // refused first. An empty result yields a null profile rather than an exception.
    switch (read.results) {
        case Card_field::Results::unlisted_class:
            return std::make_shared<Unlisted_card_profile>();
        case Card_field::Results::empty:
            return nullptr;
        default:
            break;
    }
    // A result preset on the field replaces what was read, but only once the results setting is
    // normal.
    if (read.read_result) return read.read_result;
    switch (read.technology) {
        case Technology::desfire:
            return desfire_result(desfire_layout(*read.entry), read.applications);
        case Technology::mifare: {
            const Mifare_profile& asked = mifare_layout(*read.entry);
            // The read MIFARE profile keeps the asked range and security settings and carries the
            // bytes read, padding included.
            return std::make_shared<Mifare_profile>(asked.get_starting_block(), asked.get_number_of_blocks(),
                                                    asked.get_security_policy(), asked.get_cipher_algo(),
                                                    asked.get_diversify_algo(), read.blocks);
        }
        default:
            // Reached for a card of any technology; its rows are returned unchanged.
            return std::make_shared<Unknown_card_profile>(read.rows);
    }
}

std::shared_ptr<Card_information> Encoder::retrieve_card_information() {
    sim::operation("Encoder::retrieve_card_information");
    // Unlike the other operations, no profile is matched: the first card in the field is
    // described.
    return device_->locked([](sim::Device& d) -> std::shared_ptr<Card_information> {
        Card_field& field = d.area<Card_field>();
        if (!field.present()) refuse(d, "no card presented to the encoder", OPERATION_NOT_FOUND);
        const Card_field::Card& card = field.cards.front();
        // These results settings are checked only after presence, so an empty field still throws
        // rather than returning a placeholder or null.
        if (field.results == Card_field::Results::unlisted_class) return std::make_shared<Unlisted_card_information>();
        if (field.results == Card_field::Results::empty) return nullptr;
        if (card.card_type == CARD_TYPE_PROX) {
            Prox_card_information::Values values;
            values.serial_number = card.serial_number;
            values.wiegand_string = card.wiegand_string;
            values.user_id = card.user_id;
            values.port_id = card.port_id;
            // The stored protocol is cast back to the Wiegand enum unchecked.
            values.protocol = static_cast<Wiegand_interface_protocol_type>(card.wiegand_protocol);
            return std::make_shared<Prox_card_information>(std::move(values));
        }
        // Any card that is not prox is reported as ISO14443 with just its serial number and user
        // id.
        return std::make_shared<Iso14443_card_information>(card.serial_number, card.user_id);
    });
}

void Encoder::process_special_card(Special_card_type type) {
    sim::operation("Encoder::process_special_card");
    sim::record_argument("Encoder::process_special_card", std::to_string(static_cast<int>(type)));
    device_->locked([](sim::Device& d) {
        // Inside the lock only the card's presence is checked, and nothing on the card changes.
        // The type is recorded as its integer value beforehand.
        if (!d.area<Card_field>().present()) refuse(d, "no card presented to the encoder", OPERATION_NOT_FOUND);
    });
}

}  // namespace velkor::ruvo
