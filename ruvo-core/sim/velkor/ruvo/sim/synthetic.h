// Deterministic bytes for what a device makes up: key-log secrets that are none, authentication
// answers, generated files. The same seed gives the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velkor::ruvo::sim {

std::vector<unsigned char> synthetic_bytes(std::uint64_t seed, std::size_t count);

// FNV-1a of the bytes, continuing from `hash`.
std::uint64_t fingerprint(const void* data, std::size_t size, std::uint64_t hash = 0xCBF29CE484222325ULL);

// Lower-case hexadecimal digits of the bytes.
std::string hex(const std::vector<unsigned char>& bytes);

}  // namespace velkor::ruvo::sim
