// How a contactless key is diversified for one card: the algorithm's number, kept as it is given.
#pragma once

namespace velkor::ruvo {

enum Contactless_diversify_algo : int {
    CONTACTLESS_DIVERSIFY_NONE = 0,
    CONTACTLESS_DIVERSIFY_STANDARD = 1,
    // The terminal's own diversification, beside the standard one.
    CONTACTLESS_DIVERSIFY_PROPRIETARY = 2,
};

}  // namespace velkor::ruvo
