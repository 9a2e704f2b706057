// Card profiles, profile sets and card information: plain values; each public operation is a core
// operation of its own.
#include "velkor/ruvo/cards.h"

#include <algorithm>
#include <utility>

#include "velkor/ruvo/desfire.h"
#include "velkor/ruvo/mifare_profile.h"
#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

// Each public call records itself as an operation and then defers to the subclass's _impl method;
// get_read_data and is_equal below follow the same pattern.
Card_profile_type Card_profile::get_profile_type() const {
    sim::operation("Card_profile::get_profile_type");
    return get_profile_type_impl();
}

Card_rows Card_profile::get_read_data() const {
    sim::operation("Card_profile::get_read_data");
    return get_read_data_impl();
}

bool Card_profile::is_equal(const Card_profile& other) const {
    sim::operation("Card_profile::is_equal");
    return is_equal_impl(other);
}

// Only the default constructor records an operation; it leaves the rows empty, while the
// constructor taking rows records nothing.
Unknown_card_profile::Unknown_card_profile() {
    sim::operation("Unknown_card_profile::Unknown_card_profile");
}

Unknown_card_profile::Unknown_card_profile(Card_rows read_data) : read_data_(std::move(read_data)) {}

Card_profile_type Unknown_card_profile::get_profile_type_impl() const {
    return CARD_PROFILE_UNKNOWN;
}

Card_rows Unknown_card_profile::get_read_data_impl() const {
    return read_data_;
}

// Profiles are equal when they are of one type and carry the same rows.
bool Unknown_card_profile::is_equal_impl(const Card_profile& other) const {
    // Reads the other profile through its public getters, so one comparison records two more
    // operations. Any profile that reports the unknown type with equal rows matches, whatever its
    // class.
    return other.get_profile_type() == CARD_PROFILE_UNKNOWN && other.get_read_data() == read_data_;
}

namespace {
// The layout starts out null; add attaches one only after it knows the entry is new, so lookups
// never build a copy of the profile.
Card_profile_set::Entry entry_of(const Card_profile& profile) {
    return {profile.get_profile_type(), profile.get_read_data(), nullptr};
}

// A copy of a profile whose layout an encoder needs to place its rows on a card.
std::shared_ptr<const Card_profile> layout_of(const Card_profile& profile) {
    // Desfire is tested before Mifare. A matching profile is copied into a new shared object, so
    // the set owns its layout apart from the caller's profile. Any other profile kind gives null,
    // and its entry carries no layout.
    if (auto* desfire = dynamic_cast<const Desfire_profile*>(&profile))
        return std::make_shared<Desfire_profile>(*desfire);
    if (auto* mifare = dynamic_cast<const Mifare_profile*>(&profile)) return std::make_shared<Mifare_profile>(*mifare);
    return nullptr;
}

// The layout is left out, so two profiles with the same type and rows count as one entry even if
// their layouts differ.
bool same(const Card_profile_set::Entry& a, const Card_profile_set::Entry& b) {
    return a.type == b.type && a.rows == b.rows;
}
}  // namespace

Card_profile_set::Card_profile_set() {
    sim::operation("Card_profile_set::Card_profile_set");
}

// A duplicate is dropped without error, and the entry added first keeps its layout. Because of
// this check the set holds at most one entry per type and rows.
void Card_profile_set::add(const Card_profile& profile) {
    sim::operation("Card_profile_set::add");
    Entry entry = entry_of(profile);
    if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return same(e, entry); })) {
        entry.layout = layout_of(profile);
        entries_.push_back(std::move(entry));
    }
}

// Erases the first matching entry and returns false when there is none; since add never admits
// duplicates, at most one entry can match.
bool Card_profile_set::remove(const Card_profile& profile) {
    sim::operation("Card_profile_set::remove");
    const Entry entry = entry_of(profile);
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return same(e, entry); });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
}

// Matches by type and rows only, as remove does, so a profile with another layout but the same
// rows is found.
bool Card_profile_set::contains(const Card_profile& profile) {
    sim::operation("Card_profile_set::contains");
    const Entry entry = entry_of(profile);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return same(e, entry); });
}

std::uint64_t Card_profile_set::count() {
    sim::operation("Card_profile_set::count");
    return entries_.size();
}

// Drops every entry together with its layout copy.
void Card_profile_set::clear() {
    sim::operation("Card_profile_set::clear");
    entries_.clear();
}

// Records the operation and then asks the subclass for its fixed card type.
Card_type Card_information::get_card_type() const {
    sim::operation("Card_information::get_card_type");
    return get_card_type_impl();
}

Iso14443_card_information::Iso14443_card_information() {
    sim::operation("Iso14443_card_information::Iso14443_card_information");
}

// This constructor records no operation; only the default one does.
Iso14443_card_information::Iso14443_card_information(std::vector<unsigned char> serial_number, std::string user_id)
    : serial_number_(std::move(serial_number)), user_id_(std::move(user_id)) {}

std::vector<unsigned char> Iso14443_card_information::get_serial_number() const {
    sim::operation("Iso14443_card_information::get_serial_number");
    return serial_number_;
}

std::string Iso14443_card_information::get_user_id() const {
    sim::operation("Iso14443_card_information::get_user_id");
    return user_id_;
}

Card_type Iso14443_card_information::get_card_type_impl() const {
    return CARD_TYPE_ISO14443;
}

Prox_card_information::Prox_card_information() {
    sim::operation("Prox_card_information::Prox_card_information");
}

// The values arrive whole and are moved in; each getter below returns a copy of one field.
Prox_card_information::Prox_card_information(Values values) : values_(std::move(values)) {}

std::vector<unsigned char> Prox_card_information::get_serial_number() const {
    sim::operation("Prox_card_information::get_serial_number");
    return values_.serial_number;
}

std::vector<unsigned char> Prox_card_information::get_wiegand_string() const {
    sim::operation("Prox_card_information::get_wiegand_string");
    return values_.wiegand_string;
}

std::string Prox_card_information::get_user_id() const {
    sim::operation("Prox_card_information::get_user_id");
    return values_.user_id;
}

unsigned int Prox_card_information::get_port_id() const {
    sim::operation("Prox_card_information::get_port_id");
    return values_.port_id;
}

Wiegand_interface_protocol_type Prox_card_information::get_wiegand_protocol_type() const {
    sim::operation("Prox_card_information::get_wiegand_protocol_type");
    return values_.protocol;
}

Card_type Prox_card_information::get_card_type_impl() const {
    return CARD_TYPE_PROX;
}

}  // namespace velkor::ruvo
