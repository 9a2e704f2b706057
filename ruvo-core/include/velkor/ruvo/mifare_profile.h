// The card profile of a MIFARE card: a range of blocks, the security policy and algorithms that
// apply to it, and the data to write.
#pragma once

#include <vector>

#include "velkor/ruvo/cards.h"
#include "velkor/ruvo/contactless_diversify.h"
#include "velkor/ruvo/contactless_keys.h"
#include "velkor/ruvo/instance_count.h"

namespace velkor::ruvo {

// Which key the profile uses for its block range; SECURITY_POLICY_NONE names neither.
enum Security_policy : int {
    SECURITY_POLICY_NONE = 0,
    SECURITY_POLICY_KEY_A = 1,
    SECURITY_POLICY_KEY_B = 2,
};

// Covers number_of_blocks blocks from starting_block onward; for example, start 4 and count 3
// cover blocks 4, 5 and 6. The policy, cipher and diversification apply to that range.
class Mifare_profile : public Card_profile {
public:
    // A default profile has block 0, no blocks, no security policy, the CRYPTO1 cipher, no
    // diversification and no data.
    Mifare_profile();
    Mifare_profile(unsigned int starting_block, unsigned int number_of_blocks, Security_policy security_policy,
                   Contactless_cipher_algo cipher_algo, Contactless_diversify_algo diversify_algo);
    Mifare_profile(unsigned int starting_block, unsigned int number_of_blocks, Security_policy security_policy,
                   Contactless_cipher_algo cipher_algo, Contactless_diversify_algo diversify_algo,
                   const std::vector<unsigned char>& data);
    ~Mifare_profile() override = default;

    void set_starting_block(unsigned int value);
    unsigned int get_starting_block() const;
    void set_number_of_blocks(unsigned int value);
    unsigned int get_number_of_blocks() const;
    void set_security_policy(Security_policy value);
    Security_policy get_security_policy() const;
    void set_cipher_algo(Contactless_cipher_algo value);
    Contactless_cipher_algo get_cipher_algo() const;
    void set_diversify_algo(Contactless_diversify_algo value);
    Contactless_diversify_algo get_diversify_algo() const;
    void set_data(const std::vector<unsigned char>& data);
    std::vector<unsigned char> get_data() const;

private:
    // Private overrides of Card_profile's virtual hooks; outside code cannot call them through a
    // Mifare_profile.
    Card_profile_type get_profile_type_impl() const override;
    Card_rows get_read_data_impl() const override;
    bool is_equal_impl(const Card_profile& other) const override;

    unsigned int starting_block_ = 0;
    unsigned int number_of_blocks_ = 0;
    Security_policy security_policy_ = SECURITY_POLICY_NONE;
    Contactless_cipher_algo cipher_algo_ = CONTACTLESS_CIPHER_CRYPTO1;
    Contactless_diversify_algo diversify_algo_ = CONTACTLESS_DIVERSIFY_NONE;
    // The bytes to write to the block range.
    std::vector<unsigned char> data_;
    // Copying a profile raises the shared "Mifare_profile" count; assignment leaves the count
    // unchanged.
    Instance_count live_{"Mifare_profile"};
};

}  // namespace velkor::ruvo
