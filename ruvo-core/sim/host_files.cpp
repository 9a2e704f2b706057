#include "velkor/ruvo/sim/host_files.h"

#include <fstream>
#include <ios>
#include <iterator>

namespace velkor::ruvo::sim {

std::optional<std::vector<unsigned char>> read_host_file(const std::string& path) {
    if (path.empty()) return std::nullopt;
    // A folder opens as a stream on some systems and then fails its first read with an exception of
    // the stream buffer, whatever the stream's exception mask says.
    try {
        std::ifstream file(path, std::ios::binary);
        if (!file) return std::nullopt;
        std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (file.bad()) return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

}  // namespace velkor::ruvo::sim
