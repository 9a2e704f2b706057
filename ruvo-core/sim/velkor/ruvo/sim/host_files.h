// Files of the host that a caller names for the device to take in (certificate material). Reading
// them is the operation's job; their content is never shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkor::ruvo::sim {

// The whole content of the file at `path`, read once; nothing when there is no path or the file
// cannot be opened or read (a folder, say).
std::optional<std::vector<unsigned char>> read_host_file(const std::string& path);

}  // namespace velkor::ruvo::sim
