// Key loads honour the card technologies and key kinds the device supports, and every device has
// its passphrase slots from the start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim_devices.h"
#include "velkor/ruvo/contactless_keys.h"
#include "velkor/ruvo/exceptions.h"
#include "velkor/ruvo/services.h"
#include "velkor/ruvo/sim/registry.h"

namespace {

using namespace velkor::ruvo;
using Bytes = std::vector<unsigned char>;

// Ties a name to a pointer-to-member for that technology's flag in sim::Card_support and to a
// callable that loads one key of it. The pointer lets a test clear exactly that flag and tell
// technologies apart by flag rather than by name.
struct Technology {
    const char* name;
    bool sim::Card_support::*flag;
    std::function<void(Key_management_system&)> load;
};

// One load per technology, with test-only key bytes.
std::vector<Technology> technologies() {
    // The lambdas capture these vectors by copy ([=]), so the returned callables still hold valid
    // key bytes after technologies() returns.
    const Bytes k16(16, 0x11), k6(6, 0x22), k8(8, 0x33);
    return {
        {"desfire", &sim::Card_support::desfire,
         [=](Key_management_system& kms) {
             kms.load_desfire_keys({Contactless_desfire_key(CONTACTLESS_CIPHER_3DES, 1, k16, "", "", 0)});
         }},
        {"mifare", &sim::Card_support::mifare,
         [=](Key_management_system& kms) {
             kms.load_mifare_keys({Contactless_mifare_key(0, CONTACTLESS_CIPHER_DES, k6, k6, "", "", 0)});
         }},
        {"iclass", &sim::Card_support::iclass,
         [=](Key_management_system& kms) { kms.load_iclass_keys({Contactless_iclass_key(0, k8, k8, "", "", 0)}); }},
        {"q3", &sim::Card_support::q3_cards,
         [=](Key_management_system& kms) { kms.load_q3_keys({Contactless_q3_key(k16, 0)}); }},
        {"rsa", &sim::Card_support::rsa_keys,
         [=](Key_management_system& kms) {
             kms.load_rsa_keys({Rsa_key(0, Bytes(128, 0x44), Bytes(4, 0x01), Bytes(128, 0x44), "", "", 0)});
         }},
    };
}

class KeyLoadingTest : public ::testing::Test {
protected:
    // Forgetting every simulated device after each test keeps a device from one test from
    // answering in the next.
    void TearDown() override { sim::forget_all_devices(); }
};

TEST_F(KeyLoadingTest, AllTechnologiesLoadOnADeviceThatSupportsThem) {
    sim_test::fresh_device();
    Key_management_system kms = sim_test::connected().create_key_management_system();
    // All technologies load in turn into the same key management system. SCOPED_TRACE puts the
    // technology's name on any failure inside the loop.
    for (const Technology& t : technologies()) {
        SCOPED_TRACE(t.name);
        EXPECT_NO_THROW(t.load(kms));
    }
}

TEST_F(KeyLoadingTest, AnUnsupportedTechnologysKeysAreRefusedAndOnlyThose) {
    // Each pass makes a fresh device with one flag cleared. The inner loop then expects the other
    // technologies to load and only that one to be refused.
    for (const Technology& unsupported : technologies()) {
        SCOPED_TRACE(unsupported.name);
        sim::Device_settings settings;
        // The .* operator clears only the chosen flag in default settings. Every other flag keeps
        // its default, which the first test shows accepts every load.
        settings.cards.*unsupported.flag = false;
        sim_test::fresh_device(settings);
        Key_management_system kms = sim_test::connected().create_key_management_system();
        for (const Technology& t : technologies()) {
            // Entries are matched by flag pointer. Each entry has its own flag, so exactly one
            // entry per pass takes the refusal path.
            if (t.flag != unsupported.flag) {
                EXPECT_NO_THROW(t.load(kms)) << t.name;
                continue;
            }
            try {
                t.load(kms);
                // Reached only when the load returned without throwing.
                ADD_FAILURE() << "accepted";
            } catch (Operation_not_supported_exception& e) {
                // The expected text is built from the entry's name. For mifare it reads "this
                // terminal does not support mifare keys".
                EXPECT_EQ(std::string("this terminal does not support ") + t.name + " keys", e.get_message());
                EXPECT_EQ(OPERATION_NOT_SUPPORTED, e.GetErrorCode());
            }
        }
    }
}

TEST_F(KeyLoadingTest, BothPassphraseSlotsExistFromTheStartAndNoOther) {
    sim_test::fresh_device();
    Key_management_system kms = sim_test::connected().create_key_management_system();
    EXPECT_NO_THROW(kms.change_passphrase(PASSPHRASE_TLS_CLIENT, "test-only-1"));
    EXPECT_NO_THROW(kms.change_passphrase(PASSPHRASE_TLS_SERVER, "test-only-2"));
    // An id other than the two named slots is refused with Invalid_entry_exception, not ignored.
    EXPECT_THROW(kms.change_passphrase(Passphrase_id(7), "test-only-3"), Invalid_entry_exception);
}

TEST_F(KeyLoadingTest, TheNewerFamilyResetsContactlessKeysOfEveryKindAndTheOlderRefuses) {
    std::vector<Contactless_keys_type> types;
    // Builds the seven values 0 to 6 and passes them together in one call to each family.
    for (int type = 0; type <= 6; ++type) types.push_back(Contactless_keys_type(type));
    sim_test::fresh_device();
    Key_management_system newer = sim_test::connected().create_key_management_system();
    EXPECT_NO_THROW(newer.reset_contactless_keys(types));
    sim::Device_settings older;
    older.family = sim::Family::tolm;
    sim_test::fresh_device(older);
    // The family is given again here because connected picks its protocol from this argument, not
    // from the device.
    Key_management_system kms = sim_test::connected(sim::Family::tolm).create_key_management_system();
    EXPECT_THROW(kms.reset_contactless_keys(types), Operation_not_supported_exception);
}

}  // namespace
