/*
 * Makes deterministic test data: a byte stream derived from a seed, a running hash over bytes, and
 * a lowercase hex rendering.
 */
#include "velkor/ruvo/sim/synthetic.h"

#include <cstdio>

namespace velkor::ruvo::sim {

std::vector<unsigned char> synthetic_bytes(std::uint64_t seed, std::size_t count) {
    std::vector<unsigned char> bytes;
    bytes.reserve(count);
    while (bytes.size() < count) {
        seed += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // Each 64-bit step gives up to eight bytes, lowest first, so a count of 10 uses two steps
        // and keeps two bytes of the second.
        for (int i = 0; i < 8 && bytes.size() < count; ++i) bytes.push_back(static_cast<unsigned char>(z >> (8 * i)));
    }
    return bytes;
}

std::uint64_t fingerprint(const void* data, std::size_t size, std::uint64_t hash) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // The caller supplies the starting hash, so buffers can be hashed in sequence by feeding
        // one result into the next call. A size of zero returns it unchanged.
        hash ^= bytes[i];
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

std::string hex(const std::vector<unsigned char>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    char two[3];
    for (unsigned char b : bytes) {
        // Three chars hold the two digits and the terminator, so 0x0a becomes "0a".
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

}  // namespace velkor::ruvo::sim
