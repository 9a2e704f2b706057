// The encoder on DESFire and MIFARE Classic cards in the simulated field: what is written is read
// back as a profile of the card's technology, the set's order picks the card, and the card's
// layout (applications and files, data blocks and sector trailers) is kept.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim_devices.h"
#include "velkor/ruvo/desfire.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/mifare_profile.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/card_field.h"
#include "velkor/ruvo/sim/registry.h"

namespace {

using namespace velkor::ruvo;
using Bytes = std::vector<unsigned char>;

// One application id used across the tests, so write, read and erase requests all name the same
// application.
constexpr unsigned int application_id = 0x42494F;

// Consecutive byte values from first, wrapping past 255. For example, counting(3, 9) is {9, 10,
// 11}.
Bytes counting(std::size_t length, unsigned char first) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(first + i);
    return bytes;
}

// Builds a one-application, one-file DESFire profile. With data it is a write request. With a null
// pointer the file carries no data, and the profile serves as a read or erase request that names
// the application.
Desfire_profile desfire(unsigned int application, const Bytes* data) {
    Desfire_application app(application, 11, CONTACTLESS_CIPHER_3DES, CONTACTLESS_DIVERSIFY_NONE);
    app.add_access_key(CONTACTLESS_DESFIRE_APP_KEY_0, 0x20104);
    app.add_access_key(CONTACTLESS_DESFIRE_APP_KEY_1, 0x20106);
    // Turns a plain number into a key-number enumerator for the file's access rights.
    const auto k = [](int n) { return Contactless_desfire_app_key_number(n); };
    app.add_file(data ? Desfire_file(0, CONTACTLESS_DESFIRE_FILE_ENCIPHERED, k(1), k(2), k(2), k(2), *data)
                      : Desfire_file(0, CONTACTLESS_DESFIRE_FILE_ENCIPHERED, k(1), k(2), k(2), k(2)));
    Desfire_profile profile;
    profile.set_card_master_key_id(0x20102);
    profile.add_application(app);
    return profile;
}

// With empty data set_data is never called. The tests write with zero blocks and data, and read or
// erase with a block count and no data.
Mifare_profile mifare(unsigned int start, unsigned int blocks, const Bytes& data = {}) {
    Mifare_profile profile;
    profile.set_starting_block(start);
    profile.set_number_of_blocks(blocks);
    if (!data.empty()) profile.set_data(data);
    return profile;
}

// Adds the profiles in argument order; TheSetsOrderPicksTheCard shows that this order decides
// which card is used.
template <class... Profiles>
Card_profile_set set_of(const Profiles&... profiles) {
    Card_profile_set set;
    (set.add(profiles), ...);
    return set;
}

class CardEncoderTest : public ::testing::Test {
protected:
    // Each test starts from a fresh device with the scenario's cards in the field, and TearDown
    // forgets every device so no state carries into the next test.
    void SetUp() override {
        device = sim_test::fresh_device();
        sim::present_scenario_cards(*device);
    }
    void TearDown() override { sim::forget_all_devices(); }

    // Made from a terminal that is gone again: the encoder works on its own.
    Encoder encoder() { return sim_test::connected().create_card_encoder(10); }

    // Returns a copy of the first card of that technology in the device's field, taken inside the
    // device's locked call. It throws logic_error when no such card is present.
    sim::Card_field::Card card(sim::Card_field::Technology technology) {
        return device->locked([&](sim::Device& d) {
            for (const auto& c : d.area<sim::Card_field>().cards)
                if (c.technology == technology) return c;
            throw std::logic_error("no such card");
        });
    }

    // Fails the test if call returns normally, and compares the message and status code if an
    // Encoder_exception is thrown. Other exception types are not caught, so they fail the test.
    void expect_refused(const std::function<void()>& call, const std::string& message, Status_value code) {
        try {
            call();
            ADD_FAILURE() << "not refused: " << message;
        } catch (Encoder_exception& e) {
            EXPECT_EQ(message, e.get_message());
            EXPECT_EQ(code, e.GetErrorCode());
        }
    }

    std::shared_ptr<sim::Device> device;
    // 31 bytes valued 1 to 31, one short of two 16-byte blocks, so a read of two blocks pads it
    // with one zero.
    const Bytes payload = counting(31, 1);
};

// A dataless read profile comes back filled in from the card: the same keys, rights and file data,
// with the data also as the single row of get_read_data.
TEST_F(CardEncoderTest, WrittenDesfireFileIsReadBackInADesfireProfile) {
    Encoder e = encoder();
    auto write = set_of(desfire(application_id, &payload));
    e.write_card(write);
    auto read = set_of(desfire(application_id, nullptr));
    auto profile = std::dynamic_pointer_cast<Desfire_profile>(e.read_card(read));
    ASSERT_NE(nullptr, profile);
    EXPECT_EQ(0x20102u, profile->get_card_master_key_id());
    const auto apps = profile->get_applications();
    ASSERT_EQ(1u, apps.size());
    EXPECT_EQ(application_id, apps[0].get_application_id());
    EXPECT_EQ(11u, apps[0].get_application_key_settings());
    EXPECT_EQ(0x20106u, apps[0].get_access_keys().at(CONTACTLESS_DESFIRE_APP_KEY_1));
    const auto files = apps[0].get_files();
    ASSERT_EQ(1u, files.size());
    EXPECT_EQ(CONTACTLESS_DESFIRE_FILE_ENCIPHERED, files[0].get_communication_settings());
    EXPECT_EQ(CONTACTLESS_DESFIRE_APP_KEY_1, files[0].get_access_rights(CONTACTLESS_DESFIRE_ACCESS_READ));
    EXPECT_EQ(payload, files[0].get_data());
    EXPECT_EQ(Card_rows{payload}, profile->get_read_data());
}

// Erasing with a named application removes only that application, leaving the other one readable.
// A profile with no applications instead formats the card.
TEST_F(CardEncoderTest, ErasingNamedApplicationsRemovesThemAndErasingWithoutFormatsTheCard) {
    Encoder e = encoder();
    const Bytes other = counting(5, 0x70);
    auto first = set_of(desfire(application_id, &payload));
    auto second = set_of(desfire(0x111111, &other));
    e.write_card(first);
    e.write_card(second);
    auto erase_first = set_of(desfire(application_id, nullptr));
    e.erase_card(erase_first);
    auto read_first = set_of(desfire(application_id, nullptr));
    expect_refused([&] { e.read_card(read_first); }, "application 0x42494F is not on the card", OPERATION_NOT_FOUND);
    auto read_second = set_of(desfire(0x111111, nullptr));
    auto kept = std::dynamic_pointer_cast<Desfire_profile>(e.read_card(read_second));
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(other, kept->get_applications().at(0).get_files().at(0).get_data());

    Desfire_profile format;
    format.set_card_master_key_id(0x20102);
    auto erase_all = set_of(format);
    e.erase_card(erase_all);
    EXPECT_TRUE(card(sim::Card_field::Technology::desfire).applications.empty());
}

// The write starts at block 4 with a block count of 0 and stores the 31 bytes. Reading blocks 4
// and 5 returns 32 bytes, the payload plus one zero.
TEST_F(CardEncoderTest, MifareDataIsReadBackInWholeBlocks) {
    Encoder e = encoder();
    auto write = set_of(mifare(4, 0, payload));
    e.write_card(write);
    auto read = set_of(mifare(4, 2));
    auto profile = std::dynamic_pointer_cast<Mifare_profile>(e.read_card(read));
    ASSERT_NE(nullptr, profile);
    Bytes expected = payload;
    expected.push_back(0);  // the rest of the second block
    EXPECT_EQ(expected, profile->get_data());
    EXPECT_EQ(Card_rows{expected}, profile->get_read_data());
    EXPECT_EQ(4u, profile->get_starting_block());
    EXPECT_EQ(2u, profile->get_number_of_blocks());
}

// Writing 40 bytes from block 6 puts 16 bytes in block 6, skips trailer block 7, and continues at
// block 8 with data[16], so the data spans blocks 6, 8 and 9. Reading three data blocks from 6
// gives 48 bytes. Erasing from block 0 restores the blank card's blocks exactly.
TEST_F(CardEncoderTest, MifareDataPassesOverSectorTrailersAndEraseLeavesThemAndTheManufacturerBlock) {
    Encoder e = encoder();
    const Bytes data = counting(40, 0x80);
    auto write = set_of(mifare(6, 0, data));
    e.write_card(write);
    const auto written = card(sim::Card_field::Technology::mifare);
    const auto blank = sim::blank_card(sim::Card_kind::mifare);
    EXPECT_EQ(blank.blocks[7], written.blocks[7]);  // trailer of sector 1
    EXPECT_EQ(data[16], written.blocks[8][0]);
    auto read = set_of(mifare(6, 3));
    auto profile = std::dynamic_pointer_cast<Mifare_profile>(e.read_card(read));
    ASSERT_NE(nullptr, profile);
    const Bytes back = profile->get_data();
    ASSERT_EQ(48u, back.size());
    EXPECT_EQ(data, Bytes(back.begin(), back.begin() + 40));

    auto erase = set_of(mifare(0, 48));
    e.erase_card(erase);
    const auto erased = card(sim::Card_field::Technology::mifare);
    EXPECT_EQ(blank.blocks, erased.blocks);
}

// Only the first profile in the set whose card is present is written. Mifare first leaves the
// DESFire card empty. DESFire first writes the application but leaves MIFARE block 4 holding
// payload[0], not the 9 from counting(3, 9).
TEST_F(CardEncoderTest, TheSetsOrderPicksTheCard) {
    Encoder e = encoder();
    const Bytes other = counting(9, 0x40);
    auto mifare_first = set_of(mifare(4, 0, payload), desfire(application_id, &other));
    e.write_card(mifare_first);
    EXPECT_TRUE(card(sim::Card_field::Technology::desfire).applications.empty());
    EXPECT_EQ(payload[0], card(sim::Card_field::Technology::mifare).blocks[4][0]);

    auto desfire_first = set_of(desfire(application_id, &other), mifare(4, 0, counting(3, 9)));
    e.write_card(desfire_first);
    EXPECT_EQ(other, card(sim::Card_field::Technology::desfire).applications.at(application_id).files.at(0).data);
    EXPECT_EQ(payload[0], card(sim::Card_field::Technology::mifare).blocks[4][0]);

    auto read = set_of(desfire(application_id, nullptr), mifare(4, 2));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Desfire_profile>(e.read_card(read)));
}

// 40 bytes need three 16-byte blocks, so two blocks are too few. Comparing the blocks before and
// after shows that every refused call left the card unchanged.
TEST_F(CardEncoderTest, RangesOutsideTheCardOrTooSmallForTheDataAreRefusedAndChangeNothing) {
    Encoder e = encoder();
    struct Case {
        const char* name;
        Mifare_profile profile;
        bool write;
        const char* message;
    };
    const Case cases[] = {
        {"read past the last block", mifare(250, 10), false, "the block range runs past the card"},
        {"write past the last block", mifare(254, 0, counting(40, 1)), true, "the block range runs past the card"},
        {"more data than blocks", mifare(4, 2, counting(40, 1)), true,
         "the data does not fit the blocks of the profile"},
    };
    const auto before = card(sim::Card_field::Technology::mifare).blocks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto set = set_of(c.profile);
        // The cast makes both branches of the conditional void, so the write and read calls can
        // share one lambda.
        expect_refused([&] { c.write ? e.write_card(set) : (void)e.read_card(set); }, c.message,
                       OPERATION_INVALID_ARGUMENT);
    }
    EXPECT_EQ(before, card(sim::Card_field::Technology::mifare).blocks);
}

// The DESFire scenario card comes first in the field, so the reported serial number is that of a
// blank DESFire card.
TEST_F(CardEncoderTest, CardInformationIsThatOfTheFirstCard) {
    auto information = std::dynamic_pointer_cast<Iso14443_card_information>(encoder().retrieve_card_information());
    ASSERT_NE(nullptr, information);
    EXPECT_EQ(sim::blank_card(sim::Card_kind::desfire).serial_number, information->get_serial_number());
}

// With DESFire turned off in the reader settings, a set holding only a DESFire profile is refused
// as not supported, and a mixed set falls through to the MIFARE card.
TEST(CardEncoderSupport, CardsOfATechnologyTheReaderDoesNotSupportAreNotUsed) {
    sim::Device_settings settings;
    settings.cards.desfire = false;
    auto device = sim_test::fresh_device(settings);
    sim::present_scenario_cards(*device);
    Encoder e = sim_test::connected().create_card_encoder(10);
    const Bytes data = counting(31, 1);
    auto only_desfire = set_of(desfire(application_id, &data));
    try {
        e.write_card(only_desfire);
        ADD_FAILURE() << "a DESFire card was written by a reader without DESFire";
    } catch (Encoder_exception& x) {
        EXPECT_EQ("the card presented fits no profile of the set", x.get_message());
        EXPECT_EQ(OPERATION_NOT_SUPPORTED, x.GetErrorCode());
    }
    auto both = set_of(desfire(application_id, nullptr), mifare(4, 2));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Mifare_profile>(e.read_card(both)));
    // A plain TEST has no TearDown, so the devices are forgotten here by hand.
    sim::forget_all_devices();
}

}  // namespace
