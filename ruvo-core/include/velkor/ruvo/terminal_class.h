// The two terminal families.
#pragma once

namespace velkor::ruvo {

enum Terminal_class : int {
    TERMINAL_CLASS_TOLM = 1,  // the older family
    TERMINAL_CLASS_VEXA = 2,  // the newer family
};

}  // namespace velkor::ruvo
