// The core headers whose enumerators share names with macros of <windows.h>, read after it: the
// headers compile, Windows code after them still sees the macros, and the enumerators keep their
// values under their own names.
#include <windows.h>

#include <type_traits>

#include "velkor/ruvo/connection_parameters.h"
#include "velkor/ruvo/file_details.h"

#if !defined(FILE_TYPE_UNKNOWN) || !defined(PARITY_NONE) || !defined(PARITY_ODD) || !defined(PARITY_EVEN)
#error "a core header left a macro of <windows.h> undefined"
#endif
static_assert(PARITY_NONE == 0x100 && PARITY_ODD == 0x200 && PARITY_EVEN == 0x400,
              "the <windows.h> macros keep their values after the core headers");
static_assert(std::is_same_v<decltype(FILE_TYPE_UNKNOWN), int>, "FILE_TYPE_UNKNOWN is the <windows.h> macro again");

// A caller that includes <windows.h> reaches the enumerators with the macros set aside.
#pragma push_macro("FILE_TYPE_UNKNOWN")
#pragma push_macro("PARITY_NONE")
#pragma push_macro("PARITY_ODD")
#pragma push_macro("PARITY_EVEN")
#undef FILE_TYPE_UNKNOWN
#undef PARITY_NONE
#undef PARITY_ODD
#undef PARITY_EVEN

namespace core = velkor::ruvo;
static_assert(std::is_same_v<decltype(core::FILE_TYPE_UNKNOWN), core::File_type>);
static_assert(core::FILE_TYPE_UNKNOWN == 0);
static_assert(std::is_same_v<decltype(core::PARITY_NONE), core::Serial_port_parity>);
static_assert(core::PARITY_NONE == 0 && core::PARITY_ODD == 1 && core::PARITY_EVEN == 2);

#pragma pop_macro("FILE_TYPE_UNKNOWN")
#pragma pop_macro("PARITY_NONE")
#pragma pop_macro("PARITY_ODD")
#pragma pop_macro("PARITY_EVEN")
