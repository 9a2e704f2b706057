// The iCLASS card profile: plain values; each public operation is a core operation of its own.
#include "velkor/ruvo/iclass_profile.h"

#include <string>

#include "velkor/ruvo/sim/hooks.h"

namespace velkor::ruvo {

Iclass_profile::Iclass_profile() {
    sim::operation("Iclass_profile::Iclass_profile");
}

// Each setter stores the value and marks it set. This lets is_page_offset_set tell an explicit 0
// apart from the default.
void Iclass_profile::set_page_offset(unsigned int value) {
    sim::operation("Iclass_profile::set_page_offset");
    sim::record_argument("Iclass_profile::set_page_offset", std::to_string(value));
    page_offset_ = value;
    page_offset_set_ = true;
}

// Returns the stored value whether or not it was set. Only is_page_offset_set shows which case
// applies.
unsigned int Iclass_profile::get_page_offset() const {
    sim::operation("Iclass_profile::get_page_offset");
    return page_offset_;
}

bool Iclass_profile::is_page_offset_set() const {
    sim::operation("Iclass_profile::is_page_offset_set");
    return page_offset_set_;
}

void Iclass_profile::set_book_number(unsigned int value) {
    sim::operation("Iclass_profile::set_book_number");
    sim::record_argument("Iclass_profile::set_book_number", std::to_string(value));
    // Same pattern as the page offset: the value and its set flag change together.
    book_number_ = value;
    book_number_set_ = true;
}

unsigned int Iclass_profile::get_book_number() const {
    sim::operation("Iclass_profile::get_book_number");
    return book_number_;
}

bool Iclass_profile::is_book_number_set() const {
    sim::operation("Iclass_profile::is_book_number_set");
    return book_number_set_;
}

void Iclass_profile::set_book_layout(unsigned int value) {
    sim::operation("Iclass_profile::set_book_layout");
    sim::record_argument("Iclass_profile::set_book_layout", std::to_string(value));
    // Same pattern as the other setters: the value and its set flag change together.
    book_layout_ = value;
    book_layout_set_ = true;
}

unsigned int Iclass_profile::get_book_layout() const {
    sim::operation("Iclass_profile::get_book_layout");
    return book_layout_;
}

bool Iclass_profile::is_book_layout_set() const {
    sim::operation("Iclass_profile::is_book_layout_set");
    return book_layout_set_;
}

void Iclass_profile::set_diversify_algo(Contactless_diversify_algo value) {
    sim::operation("Iclass_profile::set_diversify_algo");
    sim::record_argument("Iclass_profile::set_diversify_algo", std::to_string(static_cast<int>(value)));
    // The algorithm is recorded as its integer value and marked set.
    diversify_algo_ = value;
    diversify_algo_set_ = true;
}

Contactless_diversify_algo Iclass_profile::get_diversify_algo() const {
    sim::operation("Iclass_profile::get_diversify_algo");
    return diversify_algo_;
}

bool Iclass_profile::is_diversify_algo_set() const {
    sim::operation("Iclass_profile::is_diversify_algo_set");
    return diversify_algo_set_;
}

// The data has no set flag, and only its size is recorded: 24 bytes give "24".
void Iclass_profile::set_data(const std::vector<unsigned char>& data) {
    sim::operation("Iclass_profile::set_data");
    sim::record_argument("Iclass_profile::set_data", std::to_string(data.size()));
    data_ = data;
}

std::vector<unsigned char> Iclass_profile::get_data() const {
    sim::operation("Iclass_profile::get_data");
    return data_;
}

// Returns the profile to its unset state. Afterwards every is_*_set call is false and
// get_read_data yields one empty row.
void Iclass_profile::reset() {
    sim::operation("Iclass_profile::reset");
    page_offset_ = book_number_ = book_layout_ = 0;
    page_offset_set_ = book_number_set_ = book_layout_set_ = diversify_algo_set_ = false;
    diversify_algo_ = CONTACTLESS_DIVERSIFY_NONE;
    data_.clear();
}

// Unlike the public members, the implementation hooks trace nothing.
Card_profile_type Iclass_profile::get_profile_type_impl() const {
    return CARD_PROFILE_ICLASS;
}

// What the encoder works with: the data, as one row.
Card_rows Iclass_profile::get_read_data_impl() const {
    // Always exactly one row, even when the data is empty.
    return {data_};
}

// Equality looks only at type and data. Two iCLASS profiles with equal data but different page
// offsets, books or diversification compare equal.
bool Iclass_profile::is_equal_impl(const Card_profile& other) const {
    return other.get_profile_type() == CARD_PROFILE_ICLASS && other.get_read_data() == get_read_data_impl();
}

}  // namespace velkor::ruvo
