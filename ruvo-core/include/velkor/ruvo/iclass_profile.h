// The card profile of an iCLASS card: optional page offset, book number, book layout and
// diversification algorithm, and the data to write.
#pragma once

#include <vector>

#include "velkor/ruvo/cards.h"
#include "velkor/ruvo/contactless_diversify.h"
#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// Each optional value has a paired flag, read by its is_..._set method, that tells whether it was
// set; a new profile starts with every flag false, values 0, no diversification and no data.
class Iclass_profile : public Card_profile {
public:
    Iclass_profile();
    ~Iclass_profile() override = default;

    void set_page_offset(unsigned int value);
    unsigned int get_page_offset() const;
    bool is_page_offset_set() const;
    void set_book_number(unsigned int value);
    unsigned int get_book_number() const;
    bool is_book_number_set() const;
    void set_book_layout(unsigned int value);
    unsigned int get_book_layout() const;
    bool is_book_layout_set() const;
    void set_diversify_algo(Contactless_diversify_algo value);
    Contactless_diversify_algo get_diversify_algo() const;
    bool is_diversify_algo_set() const;
    void set_data(const std::vector<unsigned char>& data);
    std::vector<unsigned char> get_data() const;
    // Clears every field: none set, no data.
    void reset();

private:
    // Private overrides of Card_profile's virtual hooks; outside code cannot call them through an
    // Iclass_profile.
    Card_profile_type get_profile_type_impl() const override;
    Card_rows get_read_data_impl() const override;
    bool is_equal_impl(const Card_profile& other) const override;

    unsigned int page_offset_ = 0;
    bool page_offset_set_ = false;
    unsigned int book_number_ = 0;
    bool book_number_set_ = false;
    unsigned int book_layout_ = 0;
    bool book_layout_set_ = false;
    Contactless_diversify_algo diversify_algo_ = CONTACTLESS_DIVERSIFY_NONE;
    bool diversify_algo_set_ = false;
    // The bytes to write, held apart from the flags; reset empties them as well.
    std::vector<unsigned char> data_;
    // Copying a profile raises the shared "Iclass_profile" count through Instance_count's copy
    // constructor; assignment leaves the count unchanged.
    Instance_count live_{"Iclass_profile"};
};

}  // namespace velkor::ruvo
