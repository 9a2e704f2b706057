// Encoder: erases, writes and reads the card in the device's card field, and reports what card
// is there.
#include <memory>
#include <string>
#include <utility>

#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/card_field.h"
#include "velkor/ruvo/sim/hooks.h"
#include "velkor/ruvo/sim/services.h"

namespace velkor::ruvo {

namespace {

using sim::Card_field;

// A profile and a card description of kinds that only the simulator knows.
class Unlisted_card_profile : public Card_profile {
    Card_profile_type get_profile_type_impl() const override { return CARD_PROFILE_UNKNOWN; }
    Card_rows get_read_data_impl() const override { return {}; }
    bool is_equal_impl(const Card_profile&) const override { return false; }
    Instance_count live_{"Unlisted_card_profile"};
};

class Unlisted_card_information : public Card_information {
    Card_type get_card_type_impl() const override { return CARD_TYPE_ISO14443; }
    Instance_count live_{"Unlisted_card_information"};
};

// Runs `f(field)` on the card field with the device locked; with no card there, fails at once.
template <class F>
decltype(auto) with_card(sim::Device& device, F&& f) {
    return device.locked([&](sim::Device& d) -> decltype(auto) {
        Card_field& field = d.area<Card_field>();
        if (!field.present)
            throw Encoder_exception("no card presented to the encoder", d.settings().identity.serial_number,
                                    OPERATION_NOT_FOUND);
        return std::forward<F>(f)(field);
    });
}

void require_profiles(const Card_profile_set& profiles, sim::Device& device) {
    if (profiles.entries().empty())
        throw Encoder_exception("no card profile given",
                                device.locked([](sim::Device& d) { return d.settings().identity.serial_number; }),
                                OPERATION_INVALID_ARGUMENT);
}

}  // namespace

void Encoder::erase_card(Card_profile_set& profiles) {
    sim::operation("Encoder::erase_card");
    with_card(*device_, [](Card_field&) {});
    require_profiles(profiles, *device_);
    with_card(*device_, [](Card_field& field) { field.card.rows.clear(); });
}

void Encoder::write_card(Card_profile_set& profiles) {
    sim::operation("Encoder::write_card");
    with_card(*device_, [](Card_field&) {});
    require_profiles(profiles, *device_);
    Card_rows rows;
    for (const auto& entry : profiles.entries()) rows.insert(rows.end(), entry.rows.begin(), entry.rows.end());
    with_card(*device_, [&](Card_field& field) { field.card.rows = std::move(rows); });
}

std::shared_ptr<Card_profile> Encoder::read_card(Card_profile_set& profiles) {
    sim::operation("Encoder::read_card");
    with_card(*device_, [](Card_field&) {});
    require_profiles(profiles, *device_);
    return with_card(*device_, [](Card_field& field) -> std::shared_ptr<Card_profile> {
        switch (field.results) {
            case Card_field::Results::unlisted_class:
                return std::make_shared<Unlisted_card_profile>();
            case Card_field::Results::empty:
                return nullptr;
            default:
                if (field.read_result) return field.read_result;
                return std::make_shared<Unknown_card_profile>(field.card.rows);
        }
    });
}

std::shared_ptr<Card_information> Encoder::retrieve_card_information() {
    sim::operation("Encoder::retrieve_card_information");
    return with_card(*device_, [](Card_field& field) -> std::shared_ptr<Card_information> {
        const Card_field::Card& card = field.card;
        if (field.results == Card_field::Results::unlisted_class) return std::make_shared<Unlisted_card_information>();
        if (field.results == Card_field::Results::empty) return nullptr;
        if (card.card_type == CARD_TYPE_PROX) {
            Prox_card_information::Values values;
            values.serial_number = card.serial_number;
            values.wiegand_string = card.wiegand_string;
            values.user_id = card.user_id;
            values.port_id = card.port_id;
            values.protocol = static_cast<Wiegand_interface_protocol_type>(card.wiegand_protocol);
            return std::make_shared<Prox_card_information>(std::move(values));
        }
        return std::make_shared<Iso14443_card_information>(card.serial_number, card.user_id);
    });
}

void Encoder::process_special_card(Special_card_type type) {
    sim::operation("Encoder::process_special_card");
    sim::record_argument("Encoder::process_special_card", std::to_string(static_cast<int>(type)));
    with_card(*device_, [](Card_field&) {});
}

}  // namespace velkor::ruvo
