#include "velkor/ruvo/sim/card_field.h"

namespace velkor::ruvo::sim {

// Sectors 0 to 31 have 4 blocks (128 blocks), sectors 32 to 39 have 16.
bool is_mifare_sector_trailer(unsigned int block) {
    if (block < 128) return block % 4 == 3;
    return (block - 128) % 16 == 15;
}

}  // namespace velkor::ruvo::sim
