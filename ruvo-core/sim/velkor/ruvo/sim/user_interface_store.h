// What a device keeps of its user interface and external links: the keys pressed on its keypad
// and not read yet, what its screen shows, its language files (named by the device, keys of this
// store only), and what its external links received. Kept on the device as an area; with its
// mutex held.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velkor::ruvo::sim {

struct User_interface_store {
    // Pressed and not read yet, in order.
    std::string pending_keys;
    // The last screen or text shown, as "kind|values|text".
    std::string shown;
    // Name and content, in the order of upload; a new upload of a name replaces its content.
    std::vector<std::pair<std::string, std::vector<unsigned char>>> language_files = {
        {"English", {'E', 'n', 'g', 'l', 'i', 's', 'h', '\n', 'O', 'K', '=', 'O', 'K', '\n'}}};
    // Images captured so far, so that each capture differs from the last.
    unsigned long captures = 0;

    // External links.
    std::vector<std::pair<int, unsigned int>> grants;
    std::vector<std::vector<unsigned char>> data_sent;
    unsigned long accesses_managed = 0;
};

}  // namespace velkor::ruvo::sim
